/*
 * Runs the round of guesses on the cards view. playGame sends the bet out with a pair of signals,
 * the answer waits in pending_ while the card turns, and the prize is shown when the view reports
 * the card open. current_ is the index of the card in play and advances only at that report. After
 * the last card a delayed call closes the row and has it gathered, and the report of the new deal
 * resets the round. The opened cards and the colour are kept in the bets service, so an unfinished
 * round can be resumed when the view is opened again.
 */
#include "miniGames/view/cards/MiniGameCardsViewMediator.h"

#include "platform/motion/Juggler.h"
#include "rewards/model/bonus/BonusEvent.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::miniGames {

MiniGameCardsViewMediator::MiniGameCardsViewMediator(inject::Injector& injector)
    : MiniGameViewMediator(injector, injector.getInstance<MiniGameCardsView>()),
      view_(injector.getInstance<MiniGameCardsView>()) {}

// The record is created on first use, so a plain call to this method makes cardsRound non-null.
CardsStoredGameData& MiniGameCardsViewMediator::round() const {
    auto& bets = *services().bets;
    if (!bets.cardsRound) {
        bets.cardsRound = std::make_shared<CardsStoredGameData>();
    }
    return *bets.cardsRound;
}

void MiniGameCardsViewMediator::initialize() {
    // Read before round() is called below, because that call creates the record and the test would
    // then be true even for a fresh round.
    const bool known = services().bets->cardsRound != nullptr;
    MiniGameViewMediator::initialize();
    addViewListener(*view_, GamesMiddlePanel::BUTTON_CHANGE,
                    [this](events::Event&) { updatePanelLabelText(); });
    addViewListener(*view_, GroupCards::ON_OPEN_CARD_COMPLETE, [this](events::Event&) { onCardOpened(); });
    addViewListener(*view_, GroupCards::ON_DISTRIBUTE_CARD_COMPLETE,
                    [this](events::Event&) { onCardsDistributed(); });
    addViewListener(*view_, GroupCards::ON_TRIGGER_CURRENT_CARD, [this](events::Event&) {
        // Switched off first, so a second tap cannot start another bet; the handler switches it on
        // again when no colour is chosen or the currency is short.
        view_->cards().disableTrigger(current_);
        playButtonTriggeredHandler();
    });
    auto& cards = view_->cards();
    cards.addCards(CARDS_COUNT);
    auto& stored = round();
    if (known) {
        // Stored cards are shown without a flip. With two stored, cards 0 and 1 are opened and
        // current_ becomes 2, the next one to play.
        for (std::size_t i = 0; i < stored.cardsLength(); ++i) {
            cards.setCardValue(i, stored.getCardByIndex(i));
            cards.fastOpenCard(i);
        }
        current_ = stored.cardsLength();
        view_->setCurrentSuite(stored.suite);
    } else {
        view_->setCurrentSuite(CardsMiddlePanel::NONE_SUITE);
    }
    cards.animateCard(current_);
    updatePanelLabelText();
}

void MiniGameCardsViewMediator::updatePanelLabelText() {
    frame().setPanelShowCurrencyContainer(false);
    if (isCurrentCurrencyAvailable()) {
        frame().setPanelLabelText(text(view_->currentSuite() == CardsMiddlePanel::NONE_SUITE
                                           ? "popups.bonus.cards.selectSuiteTip"
                                           : "popups.bonus.automate.playGameCaption"));
    } else {
        frame().setPanelLabelText(text(isChipsSelected() ? "popups.bonus.automate.notEnoughChips"
                                                         : "popups.bonus.automate.notEnoughCoins"));
    }
}

void MiniGameCardsViewMediator::playButtonTriggeredHandler() {
    if (isWaiting()) {
        return;
    }
    pending_.reset();
    // A missing colour stops the bet and pulses the two buttons instead. The currency is part of
    // the test so that a player who is short of it goes on to the base handler rather than being
    // asked for a colour.
    if (view_->currentSuite() == CardsMiddlePanel::NONE_SUITE && isCurrentCurrencyAvailable()) {
        view_->cards().enableTrigger(current_);
        view_->animateChooseSuite();
        return;
    }
    if (!isCurrentCurrencyAvailable()) {
        view_->cards().enableTrigger(current_);
    }
    MiniGameViewMediator::playButtonTriggeredHandler();
}

void MiniGameCardsViewMediator::playGame() {
    view_->cards().disableTrigger(current_);
    if (!signals_) {
        signals_ = std::make_shared<PlaySignals<CardsLaunchData>>();
    }
    // Both connections are made before the event is dispatched, so an answer that arrives during
    // the dispatch is not missed. Either answer drops both.
    result_ = signals_->resultSignal.connect([this](const CardsLaunchData& r) { onResult(r); });
    failure_ = signals_->failSignal.connect([this](PlayFailure failure) {
        result_.disconnect();
        failure_.disconnect();
        showPlayFailure(failure);
    });
    if (services().bus) {
        services().bus->dispatchEventClassWith<rewards::BonusEvent>(
            rewards::BonusEvent::GUESS_SUITE,
            GuessSuiteData{static_cast<std::int32_t>(currentBetValue()), currentCurrencyId(),
                           view_->currentSuite(), signals_});
    }
}

void MiniGameCardsViewMediator::onResult(const CardsLaunchData& result) {
    result_.disconnect();
    failure_.disconnect();
    pending_ = result;
    auto& stored = round();
    const std::int32_t received = result.card;
    // Without a random source the received card is shown as it is, even if the round has it
    // already.
    const std::int32_t card =
        services().randomInt ? CardsUtil::unseenCard(received, stored, services().randomInt) : received;
    if (card != received) {
        services().log->warn("!!!, replace existing card. old: {0}, new: {1}", received, card);
        pending_->card = card;
    }
    // Stored when the answer arrives, before the flip ends, so until onCardOpened runs the record
    // holds one card more than current_ counts.
    stored.addCard(card);
    services().log->debug("Guess suite result: card: {0}, winPrize: {1}, currencyId: {2}", card,
                          result.winPrize, result.currency);
    view_->cards().setCardValue(current_, card);
    view_->cards().openCard(current_);
}

void MiniGameCardsViewMediator::showWinPrize(double winPrize, std::int32_t currencyId) {
    MiniGameViewMediator::showWinPrize(winPrize, currencyId);
    // After the fourth card the button stays off until onCardsDistributed turns it on for the new
    // round.
    frame().setButtonPlayIsEnabled(round().cardsLength() < CARDS_COUNT);
}

void MiniGameCardsViewMediator::showPlayFailure(PlayFailure failure) {
    MiniGameViewMediator::showPlayFailure(failure);
    // The card is offered again.
    view_->cards().animateCard(current_);
}

void MiniGameCardsViewMediator::onCardOpened() {
    if (!pending_) {
        return;
    }
    const auto result = *pending_;
    // pending_ is cleared only after this call, so showsOwnResult() is still true while the prize
    // is shown.
    showWinPrize(result.winPrize, result.currency);
    pending_.reset();
    view_->cards().disableTrigger(current_);
    ++current_;
    if (current_ < CARDS_COUNT) {
        view_->cards().animateCard(current_);
        return;
    }
    if (services().juggler) {
        turnDown_ = services().juggler->delayedCall(TURN_DOWN_DELAY, [this] {
            // Dropped once it has fired, so destroy() removes only a call that is still waiting.
            turnDown_.reset();
            for (std::size_t i = 0; i < CARDS_COUNT; ++i) {
                view_->cards().closeCard(i);
            }
            view_->cards().animateCollectCards();
        });
    }
}

void MiniGameCardsViewMediator::onCardsDistributed() {
    current_ = 0;
    round().clearCards();
    view_->cards().animateCard(0);
    frame().setButtonPlayIsEnabled(true);
    if (services().me) {
        services().me->setIsCurrencyUpdateEnabled(true);
    }
}

bool MiniGameCardsViewMediator::showsOwnResult() const {
    return static_cast<bool>(pending_);
}

void MiniGameCardsViewMediator::destroy() {
    auto& stored = round();
    // A finished round is not kept. Closing during the fourth flip leaves current_ at 3 with four
    // cards stored, which is why the record is checked as well. This must come before current_ is
    // reset.
    if (current_ == CARDS_COUNT) {
        stored.clearCards();
    } else {
        stored.suite = view_->currentSuite();
        if (stored.allCardsOpened()) {
            stored.clearCards();
        }
    }
    current_ = 0;
    pending_.reset();
    view_->cards().clear();
    // The callback captures this, so a waiting call must leave the juggler before the mediator
    // goes away.
    if (turnDown_ && services().juggler) {
        services().juggler->remove(*turnDown_);
        turnDown_.reset();
    }
    result_.disconnect();
    failure_.disconnect();
    signals_.reset();
    MiniGameViewMediator::destroy();
}

}  // namespace qx::miniGames
