/*
 * Prepares two settings, then runs the first popups of the lobby as a sequence of steps. The
 * constructor does the preparation and queues the steps in the order they run, so the settings are
 * in place before execute() starts the first one. Each step passes a callback to its popup command
 * and completes with the success reported there. A step whose popup command is not mapped
 * completes with false at once, so the sequence is not left waiting for it.
 */
#include "lobby/service/ShowFirstLobbyPopupsCommand.h"

#include "base/RateUsData.h"
#include "core/time/CurrentDateTimeUtil.h"
#include "device/SettingName.h"
#include "device/SettingsManager.h"
#include "lobby/LobbyNeighbours.h"
#include "lobby/service/FirstPopupSteps.h"

namespace qx::lobby {

ShowFirstLobbyPopupsCommand::ShowFirstLobbyPopupsCommand(inject::Injector& injector)
    : SequenceCommand(injector, Mode::RunEveryStep), log_(injector.getInstance<logging::ILogger>()) {
    prepare(injector);
    addStep<ShowDailyBonusStep>().withGuards<DailyBonusAvailableGuard>();
    addStep<ShowPopupBenefitOfferWallStep>();
    addStep<ShowPopupBenefitStep>();
    // Captures a copy of the logger instead of this, so the callback reads no member of the
    // command when it runs.
    registerCompleteCallback([log = log_](const inject::CommandOutcome&) { log->debug("complete"); });
}

void ShowFirstLobbyPopupsCommand::execute() {
    log_->debug("execute");
    SequenceCommand::execute();
}

void ShowFirstLobbyPopupsCommand::prepare(inject::Injector& injector) {
    const auto settings = injector.getInstance<device::SettingsManager>();
    const auto& entry = settings->getSettingValue(device::SettingName::LAST_ENTRY_DATE);
    // Only a missing, non-numeric or zero value is filled in. A date already stored is left as it
    // is, so later runs do not move it.
    if (!entry.isNumber() || entry.asNumber() == 0) {
        const auto clock = injector.tryGetInstance<CurrentDateTimeUtil>();
        // Without a synchronized clock nothing is written; the value still fails the check above
        // on the next run, which then tries again.
        if (!clock || !clock->isSynchronized()) {
            log_->warn("no server time for {0}", std::string(device::SettingName::LAST_ENTRY_DATE));
        } else {
            settings->setSetting(device::SettingName::LAST_ENTRY_DATE,
                                 device::SettingValue(clock->getServerDateTime()));
        }
    }
    if (const auto rateUs = injector.tryGetInstance<RateUsData>()) {
        const auto& show = settings->getSettingValue(device::SettingName::SHOW_RATE_US);
        // Anything but a stored boolean counts as true, so only an explicit false turns the flag
        // off.
        rateUs->setSettingsShowRateUs(show.isBool() ? show.asBool() : true);
    }
}

DailyBonusAvailableGuard::DailyBonusAvailableGuard(inject::Injector& injector)
    : bonuses_(injector.tryGetInstance<IBonusService>()) {}

bool DailyBonusAvailableGuard::approve() {
    // With no bonus service mapped the guard refuses, and the daily bonus step is not run.
    return bonuses_ && bonuses_->isDailyBonusAvailable();
}

ShowDailyBonusStep::ShowDailyBonusStep(inject::Injector& injector)
    : command_(injector.tryGetInstance<IShowDailyBonusCommand>()) {}

void ShowDailyBonusStep::execute() {
    if (!command_) {
        dispatchComplete(false);
        return;
    }
    command_->showDailyBonus(guarded([this](bool success) { dispatchComplete(success); }));
}

ShowPopupBenefitOfferWallStep::ShowPopupBenefitOfferWallStep(inject::Injector& injector)
    : command_(injector.tryGetInstance<IShowPopupBenefitOfferWallCommand>()) {}

void ShowPopupBenefitOfferWallStep::execute() {
    if (!command_) {
        dispatchComplete(false);
        return;
    }
    command_->showPopupBenefitOfferWall(guarded([this](bool success) { dispatchComplete(success); }));
}

ShowPopupBenefitStep::ShowPopupBenefitStep(inject::Injector& injector)
    : command_(injector.tryGetInstance<IShowPopupBenefitCommand>()) {}

void ShowPopupBenefitStep::execute() {
    if (!command_) {
        dispatchComplete(false);
        return;
    }
    command_->showPopupBenefit(guarded([this](bool success) { dispatchComplete(success); }));
}

}  // namespace qx::lobby
