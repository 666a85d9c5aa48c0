/*
 * Runs one slot play from the tap to the prize. playGame() starts the reels and sends the launch
 * event, and one of two signals answers it. Both answers lead to scheduleStop(), which holds the
 * reels back until the minimum spin time has passed. When the view reports that they have stopped,
 * onRotationStop() shows the held failure or the prize. The symbols and the prize are read from
 * the games service's last slot game, not from the signal's payload.
 */
#include "miniGames/view/slot/MiniGameSlotViewMediator.h"

#include <algorithm>
#include <cmath>

#include "miniGames/service/GamesService.h"
#include "rewards/model/bonus/BonusEvent.h"

namespace qx::miniGames {

MiniGameSlotViewMediator::MiniGameSlotViewMediator(inject::Injector& injector)
    : MiniGameViewMediator(injector, injector.getInstance<MiniGameSlotView>()),
      view_(injector.getInstance<MiniGameSlotView>()) {}

// Works in place and returns the same list: {1, 2, 3, 4, 5, 6} with count 2 becomes {3, 4, 5, 6,
// 1, 2}. Lists of one element or none are left alone, and a count of zero or less changes nothing.
std::vector<std::int32_t>& MiniGameSlotViewMediator::shiftLeft(std::vector<std::int32_t>& list, int count) {
    if (list.size() > 1) {
        for (int i = 0; i < count; ++i) {
            std::rotate(list.begin(), list.begin() + 1, list.end());
        }
    }
    return list;
}

void MiniGameSlotViewMediator::initialize() {
    MiniGameViewMediator::initialize();
    addViewListener(*view_, GroupReels::ON_ROTATION_STOP, [this](events::Event&) { onRotationStop(); });
    addViewListener(*view_, MiniGameSlotView::ON_TRIGGER_REELS,
                    [this](events::Event&) { playButtonTriggeredHandler(); });
    buildValues();
    view_->setReelsTriggerEnable(true);
}

// The reels share one random offset and each starts one symbol further on: with s = 4 they begin
// with 5, 6 and 1. Without a random source s is 0.
void MiniGameSlotViewMediator::buildValues() {
    const int s = services().randomInt ? services().randomInt(0, 10) : 0;
    const auto& last = services().games->lastSlotGame();
    std::vector<std::vector<std::int32_t>> values;
    for (int i = 0; i < 3; ++i) {
        std::vector<std::int32_t> reel{1, 2, 3, 4, 5, 6};
        shiftLeft(reel, s + i);
        if (last && static_cast<std::size_t>(i) < last->combination.size()) {
            const std::int32_t symbol = last->combination[static_cast<std::size_t>(i)];
            // Moves the last game's symbol to the front without duplicating it: {5, 6, 1, 2, 3, 4}
            // with symbol 2 becomes {2, 5, 6, 1, 3, 4}. A symbol that the reel lacks leaves it as
            // it is.
            if (auto at = std::find(reel.begin(), reel.end(), symbol); at != reel.end()) {
                reel.erase(at);
                reel.insert(reel.begin(), symbol);
            }
        }
        values.push_back(std::move(reel));
    }
    view_->setValues(std::move(values));
}

void MiniGameSlotViewMediator::destroy() {
    services().stop("Sound_JackpotMoveRoll");
    // The timer callbacks capture this, so they are cancelled before the mediator is torn down,
    // and so are the signal connections below.
    cancelTimers();
    view_->clear();
    result_.disconnect();
    failure_.disconnect();
    signals_.reset();
    MiniGameViewMediator::destroy();
}

void MiniGameSlotViewMediator::cancelTimers() {
    for (auto* timer : {&stopTimer_, &rollTimer_}) {
        if (*timer) {
            clearTimer(*timer);
            *timer = 0;
        }
    }
}

void MiniGameSlotViewMediator::playGame() {
    services().sound("Sound_JackpotPushLever");
    view_->turnUp();
    rollTimer_ = setTimeout(ROLL_SOUND_DELAY_MS, [this] {
        // Zero means that no timer is pending, so cancelTimers() will not clear one that has
        // already fired.
        rollTimer_ = 0;
        services().sound("Sound_JackpotMoveRoll");
    });
    if (!signals_) {
        signals_ = std::make_shared<PlaySignals<SlotGameLaunchData>>();
    }
    // Both signals are connected before the event is dispatched, so an answer that comes during
    // the dispatch is not missed. Whichever fires first disconnects the pair, so a play is
    // answered once.
    result_ = signals_->resultSignal.connect([this](const SlotGameLaunchData&) {
        result_.disconnect();
        failure_.disconnect();
        scheduleStop(services().games->lastSlotGame()
                         ? std::optional(services().games->lastSlotGame()->combination)
                         : std::nullopt);
    });
    failure_ = signals_->failSignal.connect([this](PlayFailure failure) {
        result_.disconnect();
        failure_.disconnect();
        holdFailure(failure);
        scheduleStop(std::nullopt);
    });
    if (services().bus) {
        services().bus->dispatchEventClassWith<rewards::BonusEvent>(
            rewards::BonusEvent::LAUNCH_AUTOMATE,
            LaunchAutomateData{static_cast<double>(currentBetValue()), currentCurrencyId(), signals_});
    }
}

void MiniGameSlotViewMediator::scheduleStop(std::optional<std::vector<std::int32_t>> result) {
    const double now = static_cast<double>(runtime().millisecondsSinceStart());
    const double elapsed = (now - timeStartLaunch()) / 1000;
    auto stop = [this, result] {
        stopTimer_ = 0;
        if (const auto& last = services().games->lastSlotGame(); last && !holdsFailure()) {
            services().log->debug("Combination result: {0}, winPrize: {1}, currency: {2}",
                                  static_cast<int>(last->combination.size()), last->winPrize, last->currency);
        }
        view_->turnDown(result);
    };
    // An elapsed time that is not a number stops the reels at once, since no delay can be computed
    // from it. Otherwise the rest of the minimum is waited out, rounded up to a whole millisecond:
    // 1.5 s elapsed leaves 1000 ms.
    if (std::isnan(elapsed) || elapsed >= MIN_SPIN_SECONDS) {
        stop();
    } else {
        stopTimer_ =
            setTimeout(static_cast<std::int64_t>(std::ceil((MIN_SPIN_SECONDS - elapsed) * 1000)), stop);
    }
}

void MiniGameSlotViewMediator::onRotationStop() {
    services().stop("Sound_JackpotMoveRoll");
    if (!isWaiting()) {
        return;
    }
    // showHeldFailure() is asked first and excludes the prize when it returns true.
    if (auto& last = services().games->lastSlotGame(); !showHeldFailure() && last) {
        const auto game = *last;
        showWinPrize(game.winPrize, game.currency);
        // Cleared once shown, so the same prize is not presented again by showLastGameResult().
        last.reset();
    }
    view_->setReelsTriggerEnable(true);
}

void MiniGameSlotViewMediator::showLastGameResult() {
    const auto& last = services().games->lastSlotGame();
    if (last) {
        const auto game = *last;
        showWinPrize(game.winPrize, game.currency);
    } else {
        updatePanelLabelText();
    }
}

bool MiniGameSlotViewMediator::showsOwnResult() const {
    return static_cast<bool>(services().games->lastSlotGame());
}

void MiniGameSlotViewMediator::enableOwnTrigger(bool enabled) {
    view_->setReelsTriggerEnable(enabled);
}

}  // namespace qx::miniGames
