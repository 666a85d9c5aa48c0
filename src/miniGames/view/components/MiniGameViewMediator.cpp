/*
 * Runs the betting side of a game page: it turns stepper, currency and play events from the frame
 * into remembered bets, refreshed captions and a call to the game's playGame. The remembered
 * ladder indexes live in the services' bets object, and nearly every refresh step reads them
 * through currentBetValue. A play drops the balance listener, shows the balance less the bet and
 * holds the player's currency updates; showWinPrize, showPlayFailure or destroy ends that state.
 * Outside a play, currency notices refresh the display and may lower the bet until the balance
 * covers it.
 */
#include "miniGames/view/components/MiniGameViewMediator.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>

#include "core/format/NumberFormatter.h"
#include "miniGames/model/BetUtil.h"
#include "miniGames/service/IMiniGamesMarket.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::miniGames {

namespace {

constexpr const char* kGreen = "style_name_mini_games_goodluck_button_green";
constexpr const char* kRed = "style_name_mini_games_goodluck_button_red";
constexpr const char* kMessageStyle = "theme_style_name_label_large_centered";

// Upper-cases by the rules of the formatter's locale, which plain ASCII conversion would miss: in
// Turkish "i" becomes a dotted capital.
std::string upperCase(const std::string& text, const format::NumberFormatter& numbers) {
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), text.size()));
    unicode.toUpper(icu::Locale(numbers.localeId().c_str()));
    std::string out;
    unicode.toUTF8String(out);
    return out;
}

const char* iconOf(std::int32_t currencyId) {
    return currencyId == CurrencyType::CHIPS ? "chip_currency" : "coins_currency";
}

}  // namespace

MiniGameViewMediator::MiniGameViewMediator(inject::Injector& injector, std::shared_ptr<MiniGameView> view)
    : inject::Mediator(injector), frame_(std::move(view)), s_(*injector.getInstance<MiniGamesServices>()) {}

MiniGameViewMediator::~MiniGameViewMediator() = default;

// Order matters here: updateStartingBetValues settles the currency and the index that the refresh
// steps after it read, and showLastGameResult follows updatePanelLabelText so that a game can
// replace the default label.
void MiniGameViewMediator::initialize() {
    addViewListener(*frame_, MiniGameView::BET_VALUE_CHANGE, [this](events::Event&) { onBetChange(); });
    addViewListener(*frame_, BottomPanel::BET_CURRENCY_CHANGE,
                    [this](events::Event&) { onCurrencyChange(); });
    addViewListener(*frame_, BottomPanel::PLAY_BUTTON_TRIGGERED,
                    [this](events::Event&) { playButtonTriggeredHandler(); });
    addBalanceListener();
    updateStartingBetValues();
    updateBetData();
    updateBetValue();
    updateBalanceValue();
    updatePlayButton();
    updatePanelLabelText();
    showLastGameResult();
    frame_->setBetStepperLabels(
        upperCase(text("popups.bonus.automate.balanceCaption"), *s_.formatters.numbers),
        upperCase(text("popups.bonus.automate.betCaption"), *s_.formatters.numbers));
    frame_->setButtonPlayIsEnabled(true);
}

void MiniGameViewMediator::destroy() {
    timeStartLaunch_ = NAN;
    heldFailure_.reset();
    removeBalanceListener();
    // A page left while its play is out gives the player's balances back to the application.
    if (waiting_) {
        waiting_ = false;
        releaseHold();
    }
}

// Returns a reference into the shared bets, so an assignment through it changes the remembered
// choice itself. Any id other than CHIPS maps to the coins index.
std::uint32_t& MiniGameViewMediator::rememberedIndex(std::int32_t currencyId) const {
    return currencyId == CurrencyType::CHIPS ? s_.bets->lastChipsBetIndex : s_.bets->lastCoinsBetIndex;
}

std::uint32_t MiniGameViewMediator::lastBetIdByCurrency() const {
    return rememberedIndex(currentCurrencyId());
}

// An index past the end takes the top bet: 12 on a ladder of 10 reads bets[9]. The ladder must
// hold at least one bet for size() - 1 to make sense.
std::uint32_t MiniGameViewMediator::currentBetValue() const {
    const auto& bets = BetUtil::getBetsByCurrencyId(currentCurrencyId());
    return bets[std::min<std::size_t>(lastBetIdByCurrency(), bets.size() - 1)];
}

double MiniGameViewMediator::balanceOf(std::int32_t currencyId) const {
    return s_.me ? s_.me->getCurrencyAmountById(currencyId) : 0;
}

// A balance equal to the bet covers it; a NaN balance covers nothing. Without a player the balance
// counts as 0.
bool MiniGameViewMediator::isCurrentCurrencyAvailable() const {
    const double balance = balanceOf(currentCurrencyId());
    return !std::isnan(balance) && balance >= currentBetValue();
}

std::string MiniGameViewMediator::amountText(double amount, int digits) const {
    return s_.formatters.numbers->format(amount, digits);
}

// A blind given by the opener switches to chips and can raise the remembered index, never lower
// it, before decreaseToBalance is applied: a start index of 4 against a remembered 6 keeps 6.
// Clearing minBlind makes this happen once, so the next page to initialize keeps the player's own
// choice.
void MiniGameViewMediator::updateStartingBetValues() {
    auto& bets = *s_.bets;
    if (bets.minBlind > 0) {
        bets.isChipsLastBetCurrency = true;
        bets.lastChipsBetIndex =
            std::max(BetUtil::getStartBetIdByMinBlind(bets.minBlind), bets.lastChipsBetIndex);
        bets.lastChipsBetIndex = BetUtil::decreaseToBalance(CurrencyType::CHIPS, bets.lastChipsBetIndex,
                                                            balanceOf(CurrencyType::CHIPS));
    }
    bets.minBlind = 0;
    frame_->setIsChipsSelected(bets.isChipsLastBetCurrency);
}

void MiniGameViewMediator::updateBetData() {
    const auto count = BetUtil::getBetsCountByCurrencyId(currentCurrencyId());
    // Ladder positions serve as stepper values: 8 bets give 0 to 7 in steps of 1. If the value
    // changes, the frame announces it and onBetChange stores it back.
    frame_->setStepper(0, static_cast<double>(count - 1), 1, lastBetIdByCurrency());
}

void MiniGameViewMediator::updateBetValue() {
    frame_->setBetCurrency(amountText(currentBetValue(), 4), iconOf(currentCurrencyId()));
}

void MiniGameViewMediator::updateBalanceValue() {
    frame_->setBalanceCurrency(amountText(balanceOf(currentCurrencyId()), 4), iconOf(currentCurrencyId()));
}

void MiniGameViewMediator::updatePlayButton() {
    const bool available = isCurrentCurrencyAvailable();
    frame_->setButtonPlayStyleName(available ? kGreen : kRed);
    frame_->setButtonPlayLabel(
        text(available ? "popups.bonus.automate.launchCaption" : "popups.bonus.automate.marketCaption"));
}

void MiniGameViewMediator::updatePanelLabelText() {
    frame_->setPanelShowCurrencyContainer(false);
    if (isCurrentCurrencyAvailable()) {
        frame_->setPanelLabelText(text("popups.bonus.automate.playGameCaption"));
    } else {
        frame_->setPanelLabelText(text(isChipsSelected() ? "popups.bonus.automate.notEnoughChips"
                                                         : "popups.bonus.automate.notEnoughCoins"));
    }
}

void MiniGameViewMediator::userCurrenciesUpdated() {
    updateBalanceValue();
    updatePlayButton();
    // With the bet covered the label is left alone, so a game's result survives a currency notice.
    if (!isCurrentCurrencyAvailable()) {
        updatePanelLabelText();
    }
}

void MiniGameViewMediator::saveLastBetIdByCurrencyId() {
    rememberedIndex(currentCurrencyId()) = frame_->valueBet();
}

// Changes the displayed text alone: with 1000 and a bet of 200 the frame shows 800, while the
// player's own amount stays as it is.
void MiniGameViewMediator::decreaseBalance() {
    frame_->setBalanceCurrency(amountText(balanceOf(currentCurrencyId()) - currentBetValue(), 4),
                               iconOf(currentCurrencyId()));
}

void MiniGameViewMediator::decreaseToBalanceIfNeed(std::int32_t currencyId) {
    auto& index = rememberedIndex(currencyId);
    index = BetUtil::decreaseToBalance(currencyId, index, balanceOf(currencyId));
    updateBetData();
}

void MiniGameViewMediator::onBetChange() {
    // Saved first, because the three refreshes below read the bet through the remembered index.
    saveLastBetIdByCurrencyId();
    updateBetValue();
    updatePlayButton();
    updatePanelLabelText();
}

void MiniGameViewMediator::onCurrencyChange() {
    s_.bets->isChipsLastBetCurrency = isChipsSelected();
    updateBetData();
    updateBetValue();
    updateBalanceValue();
    updatePlayButton();
}

void MiniGameViewMediator::playButtonTriggeredHandler() {
    if (isWaiting()) {
        return;
    }
    startPlay();
    // Read after startPlay, since the button is off during a play but still on if the tap led to
    // the market or the play has already failed.
    enableOwnTrigger(frame_->buttonPlayIsEnabled());
}

void MiniGameViewMediator::startPlay() {
    frame_->setPanelShowCurrencyContainer(false);
    frame_->setPanelLabelText("");
    // An uncovered bet opens the market on the matching currency and returns before any waiting
    // begins, so there is nothing to release.
    if (!isCurrentCurrencyAvailable()) {
        if (s_.market) {
            s_.market->show(isChipsSelected() ? "chips" : "coins");
        }
        return;
    }
    timeStartLaunch_ = s_.runtime ? static_cast<double>(s_.runtime->millisecondsSinceStart())
                                  : static_cast<double>(runtime().millisecondsSinceStart());
    frame_->setButtonPlayIsEnabled(false);
    // The listener goes before the lowered balance is shown; otherwise a notice could write the
    // full amount back over it.
    removeBalanceListener();
    decreaseBalance();
    // Held before the request: a play that fails at once (no connection) releases it again.
    waiting_ = true;
    if (s_.me) {
        s_.me->setIsCurrencyUpdateEnabled(false);
    }
    // A failure left from an earlier play is dropped before the request, so one that playGame
    // holds at once is kept.
    heldFailure_.reset();
    playGame();
}

bool MiniGameViewMediator::showHeldFailure() {
    if (!heldFailure_) {
        return false;
    }
    // Copied and cleared before the virtual call, so the failure is shown once and an override may
    // hold a new one.
    const PlayFailure failure = *heldFailure_;
    heldFailure_.reset();
    showPlayFailure(failure);
    return true;
}

void MiniGameViewMediator::playSoundWin() {
    s_.sound("Sound_JackpotWin");
}

// Ends a play for a win or a loss; a prize of 0 or less counts as a loss, which also fits the
// remembered bet to the balance.
void MiniGameViewMediator::showWinPrize(double winPrize, std::int32_t currencyId) {
    frame_->setPanelLabelStyleName(kMessageStyle);
    if (winPrize > 0) {
        playSoundWin();
        frame_->setPanelLabelText(text("popups.bonus.automate.winPrizeCaption"));
        frame_->setPanelCurrency(amountText(winPrize, 5), currencyId == CurrencyType::CHIPS
                                                              ? "market_chips_4_small"
                                                              : "market_coins_4_small");
        frame_->setPanelShowCurrencyContainer(true);
    } else {
        frame_->setPanelLabelText(text("popups.bonus.automate.loseCaption"));
        frame_->setPanelShowCurrencyContainer(false);
        decreaseToBalanceIfNeed(currentCurrencyId());
        updateBetValue();
        updatePlayButton();
    }
    frame_->setButtonPlayIsEnabled(true);
    // Listening resumes and waiting_ clears before the hold is released, so a notice arriving on
    // release is handled as in an idle game. updateBalanceValue then replaces the lowered figure.
    addBalanceListener();
    waiting_ = false;
    releaseHold();
    updateBalanceValue();
}

void MiniGameViewMediator::showPlayFailure(PlayFailure) {
    frame_->setPanelLabelStyleName(kMessageStyle);
    frame_->setPanelShowCurrencyContainer(false);
    frame_->setButtonPlayIsEnabled(true);
    addBalanceListener();
    waiting_ = false;
    releaseHold();
    updateBalanceValue();
    updatePlayButton();
    // Set last, so that no label written by the steps above, such as an invitation to play, covers
    // the error message.
    frame_->setPanelLabelText(text(PLAY_ERROR));
}

void MiniGameViewMediator::invitePlay(bool ownShown) {
    if (!ownShown && !isWaiting() && isCurrentCurrencyAvailable()) {
        frame_->setPanelLabelText(text("popups.bonus.automate.playGameCaption"));
    }
}

void MiniGameViewMediator::onUserCurrenciesUpdateHandler(const Currency& currency) {
    // Comes before the invitation because it may lower the bet to one the balance covers, which
    // invitePlay then checks.
    followCurrency(currency);
    invitePlay(showsOwnResult());
}

void MiniGameViewMediator::followCurrency(const Currency& currency) {
    if (currency.id != CurrencyType::CHIPS && currency.id != CurrencyType::COINS) {
        return;
    }
    if (isCurrentCurrencyAvailable()) {
        userCurrenciesUpdated();
        return;
    }
    if (currency.id == currentCurrencyId()) {
        auto& index = rememberedIndex(currency.id);
        if (index > 0) {
            // The index refers to the shared bets, so each decrement changes what the check sees.
            // With bets 100, 200, 500 and a balance of 250, index 2 drops to 1 and stops. At 0 the
            // loop ends even if the bet is still uncovered.
            while (index > 0 && !isCurrentCurrencyAvailable()) {
                --index;
                updateBetData();
            }
            frame_->setPanelLabelText(text("popups.bonus.automate.decreaseBet"));
        }
    }
    // A notice about the other currency moves none of its remembered bet: the display only.
    userCurrenciesUpdated();
}

void MiniGameViewMediator::addBalanceListener() {
    // Called at start and after each play; the connected() check prevents a second subscription,
    // which would handle each notice twice.
    if (s_.me && !balance_.connected()) {
        balance_ = s_.me->addUpdateCurrencyListener([this](const std::shared_ptr<Currency>& c) {
            if (c) {
                onUserCurrenciesUpdateHandler(*c);
            }
        });
    }
}

void MiniGameViewMediator::removeBalanceListener() {
    balance_.disconnect();
}

// Counterpart of the switch-off in startPlay. A new way out of waiting must call it too, or the
// player's currency updates stay disabled after the page is gone.
void MiniGameViewMediator::releaseHold() {
    if (s_.me) {
        s_.me->setIsCurrencyUpdateEnabled(true);
    }
}

}  // namespace qx::miniGames
