#pragma once

#include <sigc++/connection.h>

#include <optional>

#include "video/stream/ExtendedCamera.h"
#include "video/stream/StreamActiveChecker.h"
#include "video/stream/VideoStream.h"

namespace qx::video {

// The own camera, published. A watchdog tests every second whether the camera
// delivers: a start phase (three misses make a camera problem), then a running phase
// (four misses do; its first pass reports "stream_play").
class PublishStream : public VideoStream {
public:
    static constexpr int NULL_CAMERA = -1;
    static constexpr int NULL_STREAM_CONNECTION = -2;
    static constexpr int NULL_STREAM_SETTINGS = -3;

    PublishStream(runtime::IRuntime& runtime, int index, std::string name, std::string guid);
    ~PublishStream() override;

    void play() override;
    void stop() override;
    void dispose() override;
    StreamRawData streamRawData() const override;
    bool isPublish() const override { return true; }

    // Throws "Camera must not be null" without one.
    void setCamera(std::optional<ExtendedCamera> camera);
    void setVideoStreamSettings(std::optional<VideoStreamSettings> settings) {
        settings_ = std::move(settings);
    }
    // The record sent first on the stream; refreshed at every read.
    Amf0Value metaData() const;
    const StreamActiveChecker& watchdog() const { return checker_; }

private:
    void onStatus(const Amf0Value& info);
    void checkUsable() const;
    void releaseRuntimeStream();
    void startPhase();
    void runningPhase();
    bool startTest();
    bool runningTest();
    void onStartChange(bool active);
    void onRunningChange(bool active);

    std::optional<ExtendedCamera> camera_;
    std::optional<VideoStreamSettings> settings_;
    std::unique_ptr<IRuntimeStream> runtimeStream_;
    sigc::connection status_;
    StreamActiveChecker checker_;
    double lastPassCount_ = 0;
};

}  // namespace qx::video
