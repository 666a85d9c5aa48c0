/*
 * Routes the runtime's activated and deactivated signals to two private handlers that switch
 * vibration and sound together.
 */
#include "device/DeviceActivation.h"

#include "device/SoundService.h"
#include "device/VibrationManager.h"

namespace qx::device {

DeviceActivation::DeviceActivation(runtime::IRuntime& runtime, SoundService& sound,
                                   VibrationManager& vibration, PromoVideoShowing promoVideoShowing)
    : sound_(sound), vibration_(vibration), promoVideoShowing_(std::move(promoVideoShowing)) {
    vibration_.setActiveApplication(true);
    activated_ = runtime.activated().connect([this] { onActivated(); });
    deactivated_ = runtime.deactivated().connect([this] { onDeactivated(); });
}

void DeviceActivation::onActivated() {
    vibration_.setActiveApplication(true);
    // An unset predicate counts as no video showing. Testing it first also avoids calling an empty
    // std::function, which would throw std::bad_function_call.
    if (!promoVideoShowing_ || !promoVideoShowing_()) {
        sound_.setMute(false);
    }
}

void DeviceActivation::onDeactivated() {
    vibration_.setActiveApplication(false);
    sound_.setMute(true);
}

}  // namespace qx::device
