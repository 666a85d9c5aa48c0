/*
 * Picks the vibration back-end for the platform and passes requests on to it when the application
 * state and the player's setting allow.
 */
#include "device/VibrationManager.h"

#include <ostream>

#include "core/utils/SystemUtil.h"
#include "device/SettingName.h"
#include "device/SettingsManager.h"

namespace qx::device {

void DevVibe::vibrate(int durationMs) {
    out_ << "vibrate: " << durationMs << std::endl;
}

std::unique_ptr<IVibe> createVibe(const SystemUtil& system, std::ostream& debugOutput) {
    if (system.isDesktop()) {
        return std::make_unique<DevVibe>(debugOutput);
    }
    return std::make_unique<MobileVibe>();
}

void VibrationManager::vibrate(int durationMs) {
    if (settings_ == nullptr || !active_) {
        return;
    }
    const SettingValue& allowed = settings_->getSettingValue(SettingName::VIBRATION_ON);
    // A value that is not a Boolean counts as off here, whereas SoundService takes it as on.
    if (allowed.isBool() && allowed.asBool()) {
        backend_->vibrate(durationMs);
    }
}

}  // namespace qx::device
