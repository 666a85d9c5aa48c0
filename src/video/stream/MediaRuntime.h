#pragma once

#include <sigc++/signal.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/ICamera.h"
#include "platform/rtmp/Amf0.h"
#include "platform/rtmp/RtmpConnection.h"

namespace qx::video {

using rtmp::Amf0Value;
using rtmp::Arguments;

class IRuntimeStream;

// The live-media runtime's connection as the streaming layer drives it.
class IRuntimeConnection {
public:
    virtual ~IRuntimeConnection() = default;
    // Throws on an immediate failure (an address that cannot be used).
    virtual void connect(const std::string& url) = 0;
    virtual void close() = 0;
    virtual bool connected() const = 0;
    virtual void call(const std::string& command, std::function<void(const Amf0Value&)> result,
                      std::function<void(const Amf0Value&)> status, Arguments arguments) = 0;
    // The client object: the receiver of a call the server makes by name.
    virtual void setClientHandler(const std::string& name, std::function<void(const Arguments&)> handler) = 0;
    virtual sigc::signal<void(const Amf0Value&)>& status() = 0;
    virtual sigc::signal<void(const rtmp::ErrorReport&)>& error() = 0;
    virtual std::unique_ptr<IRuntimeStream> createStream() = 0;
};

// The live-media runtime's stream: played or published, one at a time.
class IRuntimeStream {
public:
    virtual ~IRuntimeStream() = default;
    virtual void setBufferTime(double seconds) = 0;
    virtual void play(const std::string& name) = 0;
    virtual void publish(const std::string& name) = 0;
    virtual void send(const std::string& handler, Arguments arguments) = 0;
    // Null detaches.
    virtual void attachCamera(media::ICamera* camera) = 0;
    virtual void close() = 0;
    // Throws when the runtime cannot let the stream go cleanly (callers ignore it).
    virtual void dispose() = 0;
    virtual double decodedFrames() const = 0;
    virtual double bytesLoaded() const = 0;
    // The latest decoded picture of a played stream, shared and never copied; none
    // before the first picture and for a published stream.
    virtual media::PicturePtr lastPicture() const = 0;
    virtual sigc::signal<void(const Amf0Value&)>& status() = 0;
    // The receiver of the stream's "onMetaData".
    virtual void setMetaDataHandler(std::function<void(const Amf0Value&)> handler) = 0;
};

using RuntimeConnectionFactory = std::function<std::unique_ptr<IRuntimeConnection>()>;
using RuntimeStreamFactory = std::function<std::unique_ptr<IRuntimeStream>(IRuntimeConnection&)>;

// The runtime over the RTMP client and the codecs.
std::unique_ptr<IRuntimeConnection> createMediaRuntimeConnection(runtime::IRuntime& runtime,
                                                                 net::ITcpSocketFactory& sockets);

}  // namespace qx::video
