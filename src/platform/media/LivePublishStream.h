#pragma once

#include <sigc++/signal.h>
#include <sigc++/trackable.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/media/CodecWorker.h"
#include "platform/media/H264Encoder.h"
#include "platform/media/ICamera.h"
#include "platform/rtmp/RtmpStream.h"

namespace qx::media {

// A published live stream: the attached camera's pictures encoded on a worker
// (H.264 Constrained Baseline 3.1 at the camera's mode) and sent once the server has
// accepted the publish. decodedFrames counts the pictures sent.
class LivePublishStream : public sigc::trackable {
public:
    LivePublishStream(runtime::IRuntime& runtime, rtmp::RtmpConnection& connection,
                      CodecWorker::Mode mode = CodecWorker::Mode::Thread);
    ~LivePublishStream();

    // Null detaches.
    void attachCamera(ICamera* camera);
    ICamera* camera() const { return camera_; }
    void publish(const std::string& name);
    void send(const std::string& handler, rtmp::Arguments arguments) {
        stream_.send(handler, std::move(arguments));
    }
    void close();
    void setBufferTime(double seconds) { stream_.setBufferTime(seconds); }

    std::uint64_t decodedFrames() const { return sent_; }
    std::uint64_t bytesReceived() const { return stream_.bytesReceived(); }

    sigc::signal<void(const rtmp::Amf0Value&)>& status() { return status_; }

    void waitIdle() { worker_.waitIdle(); }

private:
    void onStatus(const rtmp::Amf0Value& info);
    void onPicture(const PicturePtr& picture);

    struct EncoderState {
        H264Encoder encoder;
        bool failed = false;
    };

    runtime::IRuntime& runtime_;
    rtmp::RtmpStream stream_;
    ICamera* camera_ = nullptr;
    sigc::connection cameraSlot_;
    bool accepted_ = false;  // the server said Publish.Start
    bool headerSent_ = false;
    std::uint64_t generation_ = 0;
    std::int64_t index_ = 0;  // pictures handed to the encoder in this publish
    std::int64_t startMs_ = 0;
    std::uint64_t sent_ = 0;
    std::shared_ptr<EncoderState> encoder_;
    sigc::signal<void(const rtmp::Amf0Value&)> status_;
    CodecWorker worker_;
};

}  // namespace qx::media
