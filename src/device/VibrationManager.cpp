#include "device/VibrationManager.h"

#include <ostream>

#include "device/SettingName.h"
#include "device/SettingsManager.h"

namespace qx::device {

void DevVibe::vibrate(int durationMs) {
    out_ << "vibrate: " << durationMs << std::endl;
}

void VibrationManager::vibrate(int durationMs) {
    if (settings_ == nullptr || !active_) {
        return;
    }
    const SettingValue& allowed = settings_->getSettingValue(SettingName::VIBRATION_ON);
    if (allowed.isBool() && allowed.asBool()) {
        backend_->vibrate(durationMs);
    }
}

}  // namespace qx::device
