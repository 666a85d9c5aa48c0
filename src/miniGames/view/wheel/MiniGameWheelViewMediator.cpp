/*
 * Connects the wheel page to the spin request and its answers. Each spin gets an id, and
 * requestOut_ is true from the request until its answer; together they decide which answers count.
 * The wheel may come to rest before or after the answer, so onSlowDown() may run more than once in
 * a spin, and it shows an outcome only when one is available. The prize comes from the games
 * service's last wheel game, which showWinPrize() clears.
 */
#include "miniGames/view/wheel/MiniGameWheelViewMediator.h"

#include "core/events/EventDataOf.h"
#include "miniGames/model/wheel/WheelRules.h"
#include "miniGames/service/GameCommands.h"
#include "miniGames/service/GamesService.h"
#include "rewards/model/bonus/BonusEvent.h"

namespace qx::miniGames {

MiniGameWheelViewMediator::MiniGameWheelViewMediator(inject::Injector& injector)
    : MiniGameViewMediator(injector, injector.getInstance<MiniGameWheelView>()),
      view_(injector.getInstance<MiniGameWheelView>()) {}

// The order matters: the view gives the first multiplier to the first sector, and so on.
std::vector<MiniWheelBonus> MiniGameWheelViewMediator::getMiniWheelBonus() {
    std::vector<MiniWheelBonus> bonuses;
    for (std::int32_t multiplier : WheelRules::MULTIPLIERS) {
        bonuses.push_back(MiniWheelBonus{multiplier});
    }
    return bonuses;
}

void MiniGameWheelViewMediator::initialize() {
    MiniGameViewMediator::initialize();
    view_->setPrizes(getMiniWheelBonus());
    view_->setEnableWheelTriggeredListener(true);
    addViewListener(*view_, MiniGameWheelView::ON_WHEEL_SLOW_DOWN, [this](events::Event&) { onSlowDown(); });
    addViewListener(*view_, MiniGameWheelView::ON_TRIGGERED_WHEEL,
                    [this](events::Event&) { playButtonTriggeredHandler(); });
    addContextListener(rewards::BonusEvent::ON_MINI_WHEEL_SPIN_RESULT, [this](events::Event& e) {
        const auto* result = dataOf<MiniWheelSpinResultData>(e);
        // Drops answers to other spins: while spin 8 is out, a late answer to spin 7 changes
        // nothing.
        if (!result || !requestOut_ || result->spinId != spinId_) {
            return;
        }
        requestOut_ = false;
        if (!view_->hasPrizes() || !WheelRules::sectorOf(result->combination)) {
            services().log->warn("no sector carries x{0}: the wheel stays on its choice",
                                 result->combination);
        }
        // Called even when no sector matches, so the wheel still comes to rest and the prize can
        // be shown.
        view_->setResultCombination(result->combination);
    });
    addContextListener(MiniWheelSpinCommand::ON_MINI_WHEEL_SPIN_ERROR, [this](events::Event& e) {
        const auto* error = dataOf<MiniWheelSpinErrorData>(e);
        if (!error || !requestOut_ || error->spinId != spinId_) {
            return;
        }
        requestOut_ = false;
        holdFailure(error->failure);
        // The slowdown under way lands on the earlier choice; at rest, the error shows at once.
        if (view_->isSpinUpFinished() && !view_->isSlowingDown()) {
            onSlowDown();
        }
    });
}

void MiniGameWheelViewMediator::destroy() {
    view_->clear();
    // An answer that arrives after this is ignored.
    requestOut_ = false;
    MiniGameViewMediator::destroy();
}

void MiniGameWheelViewMediator::playGame() {
    services().sound("Sound_WheelSpin");
    view_->startDrumRotation([this] { services().sound("Sound_WheelSpin", true); });
    // The id and the flag are set before the dispatch, because an answer given during it would
    // otherwise be filtered out. Without the games service the ids simply count up.
    spinId_ = services().games ? services().games->nextSpinId() : spinId_ + 1;
    requestOut_ = true;
    if (services().bus) {
        services().bus->dispatchEventClassWith<rewards::BonusEvent>(
            rewards::BonusEvent::ON_MINI_WHEEL_SPIN,
            MiniWheelSpinData{static_cast<std::int32_t>(currentBetValue()), currentCurrencyId(), spinId_});
    }
}

void MiniGameWheelViewMediator::onSlowDown() {
    if (!isWaiting()) {
        return;
    }
    // Checked before the prize, so a failed spin never goes on to show a stored game.
    if (showHeldFailure()) {
        view_->setEnableWheelTriggeredListener(true);
        return;
    }
    auto& last = services().games->lastWheelGame();
    if (requestOut_ || !last) {
        // At rest before the answer: the answer starts a new slowdown.
        return;
    }
    // Copied because showWinPrize() resets the stored game.
    const auto game = *last;
    showWinPrize(game.winPrize, game.currency);
    view_->setEnableWheelTriggeredListener(true);
}

// Clearing the game after it is shown keeps a later showLastGameResult() from presenting the same
// prize twice.
void MiniGameWheelViewMediator::showWinPrize(double winPrize, std::int32_t currencyId) {
    MiniGameViewMediator::showWinPrize(winPrize, currencyId);
    if (services().games) {
        services().games->lastWheelGame().reset();
    }
}

void MiniGameWheelViewMediator::showLastGameResult() {
    if (!view_->hasPrizes()) {
        view_->setPrizes(getMiniWheelBonus());
    }
    const auto& last = services().games ? services().games->lastWheelGame() : std::nullopt;
    // While a wheel game is still being played its result is not revealed here; the panel text is
    // refreshed instead.
    if (last && !services().games->isPlaying(GamesService::Game::Wheel)) {
        const auto game = *last;
        view_->showLastGameWinPrize(game.combination);
        showWinPrize(game.winPrize, game.currency);
    } else {
        updatePanelLabelText();
    }
}

void MiniGameWheelViewMediator::playSoundWin() {
    services().sound("Sound_WheelWin");
}

bool MiniGameWheelViewMediator::showsOwnResult() const {
    return services().games && services().games->lastWheelGame();
}

void MiniGameWheelViewMediator::enableOwnTrigger(bool enabled) {
    view_->setEnableWheelTriggeredListener(enabled);
}

}  // namespace qx::miniGames
