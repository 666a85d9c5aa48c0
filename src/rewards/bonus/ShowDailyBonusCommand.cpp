/*
 * Decides whether the daily bonus popup may be shown and opens it once its pictures are loaded.
 * The guard answers from the daily model's availability. The command checks that today has a
 * prize, loads the lobby assets, adds the mini-games assets for a wheel spin, and then calls
 * open(). The outcome goes out through dispatchComplete: true when the popup was requested or
 * there is no prize, false on a failed load or an unauthorized user.
 */
#include "rewards/bonus/ShowDailyBonusCommand.h"

#include "platform/inject/DirectCommandMap.h"
#include "platform/inject/Injector.h"
#include "resources/AssetUtil.h"
#include "rewards/bonus/BonusService.h"
#include "rewards/bonus/PopupDailyBonusView.h"
#include "server/session/Neighbours.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"

namespace qx {

DailyBonusAvailableGuard::DailyBonusAvailableGuard(inject::Injector& injector)
    : bonuses_(injector.getInstance<BonusService>()) {}

bool DailyBonusAvailableGuard::approve() {
    const auto daily = bonuses_->dailyBonus();
    try {
        return daily && daily->isBonusAvailable();
    } catch (const std::exception&) {
        return false;  // the server clock is not set yet
    }
}

ShowDailyBonusCommand::ShowDailyBonusCommand(inject::Injector& injector)
    : bonuses_(injector.getInstance<BonusService>()),
      popups_(injector.getInstance<theme::PopupManager>()),
      social_(injector.tryGetInstance<server::ISocialService>()),
      assets_(injector.tryGetInstance<resources::AssetUtil>()),
      direct_(injector.tryGetInstance<inject::DirectCommandMap>()),
      log_(injector.getInstance<logging::ILogger>()) {}

void ShowDailyBonusCommand::execute() {
    const auto daily = bonuses_->dailyBonus();
    // The prize is also null when the list is shorter than the current day or its entry has an
    // unknown kind.
    if (!daily || !daily->getCurrentBonus()) {
        log_->debug("no prize today");
        dispatchComplete(true);
        return;
    }
    // Nothing can be loaded without both helpers, so the popup opens without waiting for pictures.
    if (!assets_ || !direct_) {
        open();
        return;
    }
    // Read before loading starts, so the callbacks keep to this prize kind even if the visit
    // counter changes meanwhile.
    const bool wheel = daily->isCurrentWheelSpinBonus();
    const auto loaded = assets_->lobbyAssetManager().load(*direct_);
    loaded.then(guarded([this, wheel] {
        if (!wheel) {
            log_->debug("assets load complete");
            open();
            return;
        }
        // The wheel's pictures are in the mini-games set.
        const auto games = assets_->miniGamesAssetManager().load(*direct_);
        games.then(guarded([this] {
            log_->debug("assets load complete");
            open();
        }));
        games.fail(guarded([this](const async::Error& error) {
            log_->error("assets load error: {0}", async::describe(error));
            dispatchComplete(false);
        }));
    }));
    loaded.fail(guarded([this](const async::Error& error) {
        log_->error("assets load error: {0}", async::describe(error));
        dispatchComplete(false);
    }));
}

void ShowDailyBonusCommand::open() {
    // Checked after loading, so the state at the moment of opening counts. Without a social
    // service the check is skipped.
    if (social_ && !social_->isAuthorized()) {
        dispatchComplete(false);
        return;
    }
    log_->debug("current day: {0}", bonuses_->dailyBonus()->currentDay());
    popups_->showPopup(theme::PopupClass::of<PopupDailyBonusView>());
    dispatchComplete(true);
}

}  // namespace qx
