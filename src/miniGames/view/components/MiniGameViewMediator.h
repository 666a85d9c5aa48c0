#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "miniGames/model/PlaySignals.h"
#include "miniGames/service/MiniGamesServices.h"
#include "miniGames/view/components/MiniGameView.h"
#include "platform/inject/Mediator.h"
#include "platform/inject/ScopedConnection.h"
#include "users/currency/Currency.h"

namespace qx::miniGames {

// The frame's money: the ladders and the remembered choice, the start bet by the table's
// blind, whether the bet is covered, the tap up to the game's request, the balance shown
// less the bet while the player's currency notices are held, and the win, the loss or the
// failure that ends the waiting. Each game's mediator extends it.
class MiniGameViewMediator : public inject::Mediator {
public:
    static constexpr const char* PLAY_ERROR = "popups.bonus.automate.playError";

    MiniGameViewMediator(inject::Injector& injector, std::shared_ptr<MiniGameView> view);
    ~MiniGameViewMediator() override;

    void initialize() override;
    void destroy() override;

    bool isWaiting() const { return waiting_; }

protected:
    // Hooks.
    virtual void playGame() = 0;
    virtual void showWinPrize(double winPrize, std::int32_t currencyId);
    // Leaves the waiting as a result would, with the play-error message.
    virtual void showPlayFailure(PlayFailure failure);
    virtual void showLastGameResult() {}
    virtual void playSoundWin();
    virtual void updatePanelLabelText();
    // Ignored while waiting; after it the game's own trigger follows the play button.
    virtual void playButtonTriggeredHandler();
    // Whether the game shows something of its own (the last round, a pending choice)
    // that a currency notice's invitation to play leaves in place.
    virtual bool showsOwnResult() const = 0;
    // The game's own way to start a play (the reels, the wheel), if it has one.
    virtual void enableOwnTrigger(bool /*enabled*/) {}

    // Refresh steps.
    void updateBetData();
    void updateBetValue();
    void updateBalanceValue();
    void updatePlayButton();
    void userCurrenciesUpdated();
    void saveLastBetIdByCurrencyId();
    void decreaseBalance();
    void decreaseToBalanceIfNeed(std::int32_t currencyId);
    // A failure that came while the game was still turning, shown once it is at rest.
    // Each play and the page's end drop it.
    void holdFailure(PlayFailure failure) { heldFailure_ = failure; }
    bool holdsFailure() const { return heldFailure_.has_value(); }
    // Shows the held failure and lets it go; false when none is held.
    bool showHeldFailure();

    bool isChipsSelected() const { return frame_->isChipsSelected(); }
    std::int32_t currentCurrencyId() const {
        return isChipsSelected() ? CurrencyType::CHIPS : CurrencyType::COINS;
    }
    std::uint32_t lastBetIdByCurrency() const;
    std::uint32_t currentBetValue() const;
    bool isCurrentCurrencyAvailable() const;
    double balanceOf(std::int32_t currencyId) const;
    std::string amountText(double amount, int digits) const;
    std::string text(std::string_view key) const { return s_.phrase(key); }

    const MiniGamesServices& services() const { return s_; }
    MiniGameView& frame() const { return *frame_; }
    double timeStartLaunch() const { return timeStartLaunch_; }

private:
    void startPlay();
    void onUserCurrenciesUpdateHandler(const Currency& currency);
    void followCurrency(const Currency& currency);
    // After a currency notice: an idle game with nothing of its own on show and its bet
    // covered invites a play.
    void invitePlay(bool ownShown);
    void updateStartingBetValues();
    void addBalanceListener();
    void removeBalanceListener();
    void releaseHold();
    void onBetChange();
    void onCurrencyChange();
    std::uint32_t& rememberedIndex(std::int32_t currencyId) const;

    std::shared_ptr<MiniGameView> frame_;
    MiniGamesServices s_;
    double timeStartLaunch_ = NAN;
    bool waiting_ = false;
    std::optional<PlayFailure> heldFailure_;
    inject::ScopedConnection balance_;
};

}  // namespace qx::miniGames
