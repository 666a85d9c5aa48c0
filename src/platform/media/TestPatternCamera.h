#pragma once

#include <cstdint>

#include "platform/media/KeptSettingsCamera.h"
#include "platform/runtime/IRuntime.h"

namespace qx::media {

// The desktop camera: moving colour bars with a frame counter, at the camera's
// mode (320x240 at 15 fps unless changed). Activity comes from the difference
// between consecutive pictures, as a real camera's does.
class TestPatternCamera final : public KeptSettingsCamera {
public:
    explicit TestPatternCamera(runtime::IRuntime& runtime);
    ~TestPatternCamera() override;

    std::string name() const override { return "Test pattern"; }
    void setMode(int width, int height, double fps) override;

    void attach() override;
    void detach() override;

    // Holds the picture still (a frozen camera: activity falls to 0).
    void setFrozen(bool frozen) { frozen_ = frozen; }
    std::uint64_t frameCount() const { return count_; }
    // Draws the next picture now (the timer does this by itself).
    void tick();

private:
    void restartTimer();
    void scheduleNext();

    runtime::IRuntime& runtime_;
    bool frozen_ = false;
    std::uint64_t count_ = 0;
    runtime::ScopedTimer timer_;
    std::int64_t startMs_ = 0;
    std::int64_t ticks_ = 0;  // since the timer started
};

}  // namespace qx::media
