#pragma once

#include <sigc++/signal.h>
#include <sigc++/trackable.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/media/CodecWorker.h"
#include "platform/media/H264Decoder.h"
#include "platform/media/VideoPicture.h"
#include "platform/rtmp/Avc.h"
#include "platform/rtmp/RtmpStream.h"

namespace qx::media {

// A played live stream: the RTMP stream, with its H.264 pictures decoded on a worker.
// decodedFrames counts the pictures decoded since the play began, back to 0 when the
// server reports that the publisher left ("NetStream.Play.UnpublishNotify").
//
// Pictures that come faster than they decode, or decode faster than frames show
// them, cost pictures, never memory: the samples waiting for the decoder are bounded
// (the oldest frames that are not key frames go first, with the frames that need
// them, up to the next key frame), and of the decoded pictures only the newest waits
// for the loop. droppedFrames counts both kinds of loss.
//
// A picture beyond kMaxLivePicturePixels is refused before the decoder allocates it:
// the stream reports "NetStream.Play.Failed" and shows nothing until a publisher
// sends a configuration it can take.
class LivePlayStream : public sigc::trackable {
public:
    // About two seconds of a camera at 15 pictures a second; a stream further behind
    // catches up at its next key frame.
    static constexpr std::size_t kMaxQueuedSamples = 30;
    // A handful of key frames of the largest picture a seat takes.
    static constexpr std::size_t kMaxQueuedBytes = 4 * 1024 * 1024;

    LivePlayStream(runtime::IRuntime& runtime, rtmp::RtmpConnection& connection,
                   CodecWorker::Mode mode = CodecWorker::Mode::Thread);
    ~LivePlayStream();

    void play(const std::string& name);
    void close();
    void setBufferTime(double seconds) { stream_.setBufferTime(seconds); }

    std::uint64_t decodedFrames() const { return decodedFrames_; }
    std::uint64_t droppedFrames() const;
    std::uint64_t bytesReceived() const { return stream_.bytesReceived(); }
    PicturePtr lastPicture() const { return last_; }
    // What waits for the decoder now.
    std::size_t queuedSamples() const;
    std::size_t queuedBytes() const;

    sigc::signal<void(const rtmp::Amf0Value&)>& status() { return status_; }
    // Data messages ("onMetaData", info).
    sigc::signal<void(const std::string&, const rtmp::Arguments&)>& data() { return stream_.data(); }
    sigc::signal<void()>& pictureChanged() { return pictureChanged_; }

    // Tests: waits for the decoding of what arrived so far (Manual mode: runs it).
    void waitIdle() { worker_.waitIdle(); }

private:
    struct Sample {
        rtmp::AvcPacket::Kind kind = rtmp::AvcPacket::Kind::Nalu;
        bool keyFrame = false;
        std::vector<std::uint8_t> data;
        std::uint32_t timestamp = 0;
        std::uint64_t generation = 0;
        bool isFrame() const { return kind == rtmp::AvcPacket::Kind::Nalu; }
    };
    // Shared by the loop and the worker, under its mutex.
    struct Pipeline {
        mutable std::mutex mutex;
        std::deque<Sample> samples;
        std::size_t bytes = 0;
        bool draining = false;  // a drain job is queued or running
        bool stopped = false;
        // The newest decoded picture the loop has not taken, and what it stands for.
        PicturePtr picture;
        std::uint64_t pictureGeneration = 0;
        std::uint64_t decoded = 0;
        std::string failure;  // a refusal the loop has not reported
        std::uint64_t failureGeneration = 0;
        bool delivering = false;  // a completion is on its way to the loop
        std::uint64_t dropped = 0;
    };

    void onStatus(const rtmp::Amf0Value& info);
    void onVideo(std::uint32_t timestamp, std::span<const std::uint8_t> body);
    void restart();
    // Under the pipeline's lock: makes room for one more sample of `bytes`.
    void makeRoom(std::size_t bytes);
    CodecWorker::Job drain();
    void takeDelivery();

    rtmp::RtmpStream stream_;
    // Used only by the worker's jobs, which the worker's end stops before this goes.
    std::shared_ptr<H264Decoder> decoder_ = std::make_shared<H264Decoder>();
    std::shared_ptr<Pipeline> pipeline_ = std::make_shared<Pipeline>();
    std::uint64_t generation_ = 0;  // pictures of an older play or publisher are dropped
    bool skipToKeyFrame_ = false;   // frames were dropped: the next ones lack their reference
    std::uint64_t decodedFrames_ = 0;
    PicturePtr last_;
    sigc::signal<void(const rtmp::Amf0Value&)> status_;
    sigc::signal<void()> pictureChanged_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    CodecWorker worker_;  // last: it goes first
};

}  // namespace qx::media
