#pragma once

#include <iosfwd>
#include <memory>

namespace qx {
class SystemUtil;
}

namespace qx::device {

class SettingsManager;

// The vibration lengths, in milliseconds.
struct VibrationSignal {
    static constexpr int TURN = 250;
    static constexpr int TIME_ALERT = 100;
    static constexpr int CLICK = 50;
};

class IVibe {
public:
    virtual ~IVibe() = default;
    virtual void vibrate(int durationMs) = 0;
};

// The device vibrator: nothing drives it in this build.
class MobileVibe final : public IVibe {
public:
    void vibrate(int) override {}
};

// The development desktop: prints the length on the debug output.
class DevVibe final : public IVibe {
public:
    explicit DevVibe(std::ostream& out) : out_(out) {}
    void vibrate(int durationMs) override;

private:
    std::ostream& out_;
};

// The back-end of the platform: DevVibe on the desktop (printing to debugOutput,
// which must outlive it), else MobileVibe.
std::unique_ptr<IVibe> createVibe(const SystemUtil& system, std::ostream& debugOutput);

// Lets a vibration through only while the application is active and the setting
// "vibration_on" is on (read at every request); nothing before initialize.
class VibrationManager {
public:
    explicit VibrationManager(std::unique_ptr<IVibe> backend) : backend_(std::move(backend)) {}

    void initialize(SettingsManager& settings) { settings_ = &settings; }
    void vibrate(int durationMs);
    void setActiveApplication(bool active) { active_ = active; }

private:
    std::unique_ptr<IVibe> backend_;
    SettingsManager* settings_ = nullptr;
    bool active_ = false;
};

}  // namespace qx::device
