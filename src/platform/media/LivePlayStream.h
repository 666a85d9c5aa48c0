#pragma once

#include <sigc++/signal.h>
#include <sigc++/trackable.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/media/CodecWorker.h"
#include "platform/media/H264Decoder.h"
#include "platform/media/VideoPicture.h"
#include "platform/rtmp/RtmpStream.h"

namespace qx::media {

// A played live stream: the RTMP stream, with its H.264 pictures decoded on a worker.
// decodedFrames counts the pictures decoded since the play began, back to 0 when the
// server reports that the publisher left ("NetStream.Play.UnpublishNotify").
class LivePlayStream : public sigc::trackable {
public:
    LivePlayStream(runtime::IRuntime& runtime, rtmp::RtmpConnection& connection,
                   CodecWorker::Mode mode = CodecWorker::Mode::Thread);
    ~LivePlayStream();

    void play(const std::string& name);
    void close();
    void setBufferTime(double seconds) { stream_.setBufferTime(seconds); }

    std::uint64_t decodedFrames() const { return decodedFrames_; }
    std::uint64_t bytesReceived() const { return stream_.bytesReceived(); }
    PicturePtr lastPicture() const { return last_; }

    sigc::signal<void(const rtmp::Amf0Value&)>& status() { return status_; }
    // Data messages ("onMetaData", info).
    sigc::signal<void(const std::string&, const rtmp::Arguments&)>& data() { return stream_.data(); }
    sigc::signal<void()>& pictureChanged() { return pictureChanged_; }

    // Tests: waits for the decoding of what arrived so far.
    void waitIdle() { worker_.waitIdle(); }

private:
    void onStatus(const rtmp::Amf0Value& info);
    void onVideo(std::uint32_t timestamp, std::span<const std::uint8_t> body);

    rtmp::RtmpStream stream_;
    // Used only by the worker's jobs, which the worker's end stops before this goes.
    std::shared_ptr<H264Decoder> decoder_ = std::make_shared<H264Decoder>();
    std::uint64_t generation_ = 0;  // pictures of an older play or publisher are dropped
    std::uint64_t decodedFrames_ = 0;
    PicturePtr last_;
    sigc::signal<void(const rtmp::Amf0Value&)> status_;
    sigc::signal<void()> pictureChanged_;
    CodecWorker worker_;  // last: it goes first
};

}  // namespace qx::media
