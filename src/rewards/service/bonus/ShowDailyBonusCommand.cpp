/*
 * Checks that a daily bonus can be collected and opens its popup after the pictures are loaded.
 * The guard answers from the bonus service alone. The command loads the lobby set, on a wheel day
 * the mini-games set after it, and both routes meet in open(), which tests the sign-in, hooks the
 * push set-up to the popup's close and shows the popup. Completion is true for a shown popup or a
 * day without a prize, and false for a failed load or an unauthorised player.
 */
#include "rewards/service/bonus/ShowDailyBonusCommand.h"

#include "core/utils/SystemUtil.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/inject/Injector.h"
#include "platform/runtime/IRuntime.h"
#include "resources/AssetUtil.h"
#include "rewards/RewardsNeighbours.h"
#include "rewards/service/bonus/BonusService.h"
#include "rewards/view/bonus/PopupDailyBonusView.h"
#include "server/session/Neighbours.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/ViewEvents.h"

namespace qx::rewards {

DailyBonusAvailableGuard::DailyBonusAvailableGuard(inject::Injector& injector)
    : bonuses_(injector.getInstance<BonusService>()) {}

// A missing daily bonus gives false, and a std::exception thrown while asking counts as a refusal
// instead of reaching the caller.
bool DailyBonusAvailableGuard::approve() {
    const auto daily = bonuses_->dailyBonus();
    try {
        return daily && daily->isBonusAvailable();
    } catch (const std::exception&) {
        return false;  // the server clock is not set yet
    }
}

// Services taken with tryGetInstance may be null, and each is tested before use: without assets_
// or direct_ the loading is skipped, without social_ the sign-in test, without runtime_ or pushes_
// the push set-up.
ShowDailyBonusCommand::ShowDailyBonusCommand(inject::Injector& injector)
    : bonuses_(injector.getInstance<BonusService>()),
      popups_(injector.getInstance<theme::PopupManager>()),
      social_(injector.tryGetInstance<server::ISocialService>()),
      assets_(injector.tryGetInstance<resources::AssetUtil>()),
      direct_(injector.tryGetInstance<inject::DirectCommandMap>()),
      runtime_(injector.tryGetInstance<runtime::IRuntime>()),
      pushes_(injector.tryGetInstance<IPushNotificationsService>()),
      log_(injector.getInstance<logging::ILogger>()) {}

void ShowDailyBonusCommand::execute() {
    const auto daily = bonuses_->dailyBonus();
    if (!daily || !daily->getCurrentBonus()) {
        log_->debug("no prize today");
        dispatchComplete(true);
        return;
    }
    if (!assets_ || !direct_) {
        open();
        return;
    }
    // Read before loading and captured by value, so a bonus that changes meanwhile does not alter
    // which sets this run loads.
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
        // The second load needs its own failure handler, since the one below is attached to the
        // lobby load.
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
    // Tested after the loads, so the sign-in state is the one at the moment of opening.
    if (social_ && !social_->isAuthorized()) {
        dispatchComplete(false);
        return;
    }
    const int day = bonuses_->dailyBonus()->currentDay();
    log_->debug("current day: {0}", day);
    if (day >= 2 && runtime_ && pushes_ && SystemUtil(*runtime_).isIOS()) {
        setUpPushesOnClose();
    }
    popups_->showPopup(theme::PopupClass::of<PopupDailyBonusView>());
    dispatchComplete(true);
}

void ShowDailyBonusCommand::setUpPushesOnClose() {
    // The command ends as the popup opens: the listener outlives it and goes at the
    // daily popup's close; the closes of other popups pass by.
    auto id = std::make_shared<events::ListenerId>();
    // The manager holds the listener, so a strong pointer back to it would form a cycle. The id is
    // shared because it is known only once addEventListener has returned, after the lambda was
    // made.
    std::weak_ptr<theme::PopupManager> manager = popups_;
    *id = popups_->addEventListener(
        theme::PopupManager::CLOSE, [manager, id, pushes = pushes_, log = log_](events::Event& e) {
            const auto* closed = dynamic_cast<const theme::PopupManagerEvent*>(&e);
            if (!closed || !(closed->popupClass() == theme::PopupClass::of<PopupDailyBonusView>())) {
                return;
            }
            // Removing the listener may destroy this lambda with its captures, so the service is
            // copied to a local that is still valid for init().
            const auto setUp = pushes;
            log->debug("close popup");
            if (const auto popups = manager.lock()) {
                popups->removeEventListener(theme::PopupManager::CLOSE, *id);
            }
            setUp->init();
        });
}

}  // namespace qx::rewards
