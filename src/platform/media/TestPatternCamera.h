#pragma once

#include <cstdint>

#include "platform/media/ICamera.h"
#include "platform/runtime/IRuntime.h"

namespace qx::media {

// The desktop camera: moving colour bars with a frame counter, at the camera's
// mode (320x240 at 15 fps unless changed). Activity comes from the difference
// between consecutive pictures, as a real camera's does.
class TestPatternCamera final : public ICamera {
public:
    explicit TestPatternCamera(runtime::IRuntime& runtime);
    ~TestPatternCamera() override;

    std::string name() const override { return "Test pattern"; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    double fps() const override { return fps_; }
    int keyFrameInterval() const override { return keyFrameInterval_; }
    int bandwidth() const override { return bandwidth_; }
    int quality() const override { return quality_; }
    double activityLevel() const override { return activity_; }
    double currentFPS() const override { return attached_ > 0 ? fps_ : 0; }
    bool muted() const override { return false; }

    void setMode(int width, int height, double fps) override;
    void setQuality(int bandwidth, int quality) override;
    void setKeyFrameInterval(int interval) override { keyFrameInterval_ = interval; }

    void attach() override;
    void detach() override;
    PicturePtr lastPicture() const override { return last_; }

    // Holds the picture still (a frozen camera: activity falls to 0).
    void setFrozen(bool frozen) { frozen_ = frozen; }
    std::uint64_t frameCount() const { return count_; }
    // Draws the next picture now (the timer does this by itself).
    void tick();

private:
    void restartTimer();
    void scheduleNext();

    runtime::IRuntime& runtime_;
    int width_ = 320;
    int height_ = 240;
    double fps_ = 15;
    int keyFrameInterval_ = 15;
    int bandwidth_ = 16384;
    int quality_ = 0;
    double activity_ = -1;
    int attached_ = 0;
    bool frozen_ = false;
    std::uint64_t count_ = 0;
    PicturePtr last_;
    runtime::ScopedTimer timer_;
    std::int64_t startMs_ = 0;
    std::int64_t ticks_ = 0;  // since the timer started
};

}  // namespace qx::media
