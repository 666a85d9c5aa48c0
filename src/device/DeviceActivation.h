#pragma once

#include <functional>

#include "platform/inject/ScopedConnection.h"
#include "platform/runtime/IRuntime.h"

namespace qx::device {

class SoundService;
class VibrationManager;

// Ties the application's activation to sound and vibration: on deactivation sound is
// muted and vibrations stop passing; on activation vibrations pass again and sound is
// given back to its settings, unless a partner promo video is showing (that video
// unmutes when it closes). Vibrations pass from construction, the application's start.
class DeviceActivation {
public:
    using PromoVideoShowing = std::function<bool()>;

    DeviceActivation(runtime::IRuntime& runtime, SoundService& sound, VibrationManager& vibration,
                     PromoVideoShowing promoVideoShowing = {});

private:
    void onActivated();
    void onDeactivated();

    SoundService& sound_;
    VibrationManager& vibration_;
    PromoVideoShowing promoVideoShowing_;
    inject::ScopedConnection activated_;
    inject::ScopedConnection deactivated_;
};

}  // namespace qx::device
