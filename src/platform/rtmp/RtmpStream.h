#pragma once

#include <sigc++/signal.h>
#include <sigc++/trackable.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/rtmp/RtmpConnection.h"

namespace qx::rtmp {

// A message stream on an RtmpConnection. play, publish, send and sendVideo may be
// called at once: the stream asks the server for its id on first use and sends what
// was asked once the id is there. close() deletes the server's stream; the object can
// play or publish again afterwards (on a new server stream). Everything it reports
// comes on a later turn of the loop and never after close() or destruction.
class RtmpStream : public sigc::trackable {
public:
    explicit RtmpStream(RtmpConnection& connection);
    ~RtmpStream();
    RtmpStream(const RtmpStream&) = delete;
    RtmpStream& operator=(const RtmpStream&) = delete;

    void play(const std::string& name);
    void publish(const std::string& name);
    // A data message: the handler name, then the arguments ("@setDataFrame", "onMetaData", record).
    void send(const std::string& handler, Arguments arguments);
    // One video message body (an AVC packet); dropped unless publishing.
    void sendVideo(std::uint32_t timestampMs, std::span<const std::uint8_t> body);
    void setBufferTime(double seconds);
    void close();

    bool isPublishing() const { return publishing_; }
    // Whether the connection it was made on still exists.
    bool hasConnection() const { return connection_ != nullptr; }
    // Payload bytes the server sent on this stream.
    std::uint64_t bytesReceived() const { return bytesReceived_; }

    sigc::signal<void(const Amf0Value&)>& status() { return status_; }
    // Data messages of the server ("onMetaData", info).
    sigc::signal<void(const std::string&, const Arguments&)>& data() { return data_; }
    sigc::signal<void(std::uint32_t, std::span<const std::uint8_t>)>& video() { return video_; }

private:
    friend class RtmpConnection;

    void withId(std::function<void(std::uint32_t)> action);
    void onCreated(std::uint64_t request, const Amf0Value& result);
    void connectionGone();
    void receive(Message& message);
    void receiveStatus(Amf0Value info);
    void receiveData(std::string handler, Arguments args);
    void deliver(std::function<void()> fn);

    RtmpConnection* connection_;
    std::uint32_t id_ = 0;  // 0: none yet
    bool creating_ = false;
    std::uint64_t request_ = 0;  // changes at every close, so a late id is given back
    std::vector<std::function<void(std::uint32_t)>> queued_;
    bool publishing_ = false;
    double bufferTime_ = 0;
    std::uint64_t bytesReceived_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    sigc::signal<void(const Amf0Value&)> status_;
    sigc::signal<void(const std::string&, const Arguments&)> data_;
    sigc::signal<void(std::uint32_t, std::span<const std::uint8_t>)> video_;
};

}  // namespace qx::rtmp
