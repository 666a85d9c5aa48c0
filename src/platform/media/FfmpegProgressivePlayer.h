#pragma once

#include <sigc++/connection.h>
#include <sigc++/signal.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "platform/media/IProgressiveVideoPlayer.h"
#include "platform/runtime/IRuntime.h"

namespace qx::media {

// A progressive player on FFmpeg (the desktop build): fetches and decodes on a
// worker thread at the pace of the video's time stamps, and hands its events and
// the newest picture to the loop on the next frame.
//
// It plays FLV only, through an FlvPictureGate: a picture beyond
// kMaxPicturePixels is refused before any decoder allocates for it, and the stream
// fails with "NetStream.Play.Failed".
class FfmpegProgressivePlayer final : public IProgressiveVideoPlayer {
public:
    // One decoded picture, 8-bit RGBA rows without padding.
    struct Picture {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;
    };
    // Interleaved 16-bit stereo at 44.1 kHz, already scaled by the volume; called
    // on the worker thread.
    using AudioSink = std::function<void(std::span<const std::int16_t> samples)>;

    static constexpr int AUDIO_RATE = 44'100;
    static constexpr std::int64_t METADATA_WAIT_MS = 15'000;
    // A promo is scaled to fit the screen: beyond Full HD (in whole macroblocks) a
    // picture adds nothing a phone shows, and only costs memory.
    static constexpr std::uint64_t kMaxPicturePixels = 1920 * 1088;

    explicit FfmpegProgressivePlayer(runtime::IRuntime& runtime, AudioSink audio = {});
    ~FfmpegProgressivePlayer() override;
    FfmpegProgressivePlayer(const FfmpegProgressivePlayer&) = delete;
    FfmpegProgressivePlayer& operator=(const FfmpegProgressivePlayer&) = delete;

    void setListener(Listener listener) override { listener_ = std::move(listener); }
    void connect() override;
    void newStream() override;
    void play(const std::string& url) override;
    void pause() override;
    void resume() override;
    void closeStream() override;
    void close() override;
    double position() const override { return position_.load(); }
    void setVolume(double volume) override;

    // The newest picture, on the loop thread; changes after pictureChanged.
    const Picture& picture() const { return picture_; }
    sigc::signal<void()>& pictureChanged() { return pictureChanged_; }
    // Pictures decoded by the current stream.
    std::int64_t decodedFrames() const { return decoded_.load(); }

    // Decodes a whole file as fast as it can, for the benchmark: pictures decoded.
    static std::int64_t decodeAll(const std::string& url, bool convertPictures);

private:
    struct Stream;
    void stopWorker();
    void deliver();
    void postEvent(std::function<void()> event);

    runtime::IRuntime& runtime_;
    AudioSink audio_;
    Listener listener_;
    std::unique_ptr<Stream> stream_;
    std::thread worker_;
    std::atomic<double> position_{0};
    std::atomic<std::int64_t> decoded_{0};
    std::atomic<double> volume_{1};

    std::mutex mutex_;
    std::deque<std::function<void()>> events_;
    Picture pending_;
    bool pictureReady_ = false;

    Picture picture_;
    sigc::signal<void()> pictureChanged_;
    sigc::connection frame_;
};

}  // namespace qx::media
