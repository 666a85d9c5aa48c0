/*
 * Two commands that connect the sound service and the vibration manager to the settings. Each
 * constructor resolves its collaborators from the injector and holds them as shared pointers, so
 * the lookups happen when a command is built and execute() merely passes the objects on.
 */
#include "device/InitDeviceCommands.h"

#include "device/SettingsManager.h"
#include "device/SoundService.h"
#include "device/VibrationManager.h"
#include "platform/inject/Injector.h"

namespace qx::device {

InitSoundManagerCommand::InitSoundManagerCommand(inject::Injector& injector)
    : sound_(injector.getInstance<SoundService>()),
      dispatcher_(injector.getInstance<IQXEventDispatcher>()),
      settings_(injector.getInstance<SettingsManager>()) {}

void InitSoundManagerCommand::execute() {
    sound_->initialize(*dispatcher_, *settings_);
}

InitVibrationManagerCommand::InitVibrationManagerCommand(inject::Injector& injector)
    : vibration_(injector.getInstance<VibrationManager>()),
      settings_(injector.getInstance<SettingsManager>()) {}

void InitVibrationManagerCommand::execute() {
    vibration_->initialize(*settings_);
}

}  // namespace qx::device
