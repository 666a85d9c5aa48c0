#pragma once

#include <memory>

#include "core/events/IQXEventDispatcher.h"
#include "platform/inject/Command.h"
#include "platform/inject/InjectFwd.h"

namespace qx::device {

class SettingsManager;
class SoundService;
class VibrationManager;

// The last two steps of the resource preparation, in this order; each completes when
// execute() returns. They take SoundService, VibrationManager, SettingsManager and the
// application-wide dispatcher from the injector.
class InitSoundManagerCommand final : public inject::ICommand {
public:
    explicit InitSoundManagerCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<SoundService> sound_;
    std::shared_ptr<IQXEventDispatcher> dispatcher_;
    std::shared_ptr<SettingsManager> settings_;
};

class InitVibrationManagerCommand final : public inject::ICommand {
public:
    explicit InitVibrationManagerCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<VibrationManager> vibration_;
    std::shared_ptr<SettingsManager> settings_;
};

}  // namespace qx::device
