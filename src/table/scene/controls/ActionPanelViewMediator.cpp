/*
 * Turns the state of the poker game into calls on the action panel and turns button taps into
 * player moves. Model events lead to refresh() or hide(), which take a fresh TurnState snapshot;
 * update() then picks the action, pre-action or showdown set, or hides the panel. The amounts
 * worked out for a turn are kept in members, and the tap handlers send those later, so update()
 * has to run before a tap means anything. Moves leave through send(), which normally hides the
 * panel first. Services are optional and are tested before use.
 */
#include "table/scene/controls/ActionPanelViewMediator.h"

#include <cmath>

#include "table/model/enums/GameEnums.h"
#include "table/model/events/TableEvents.h"
#include "table/model/game/PokerGameModel.h"
#include "table/model/players/PokerPlayerCodes.h"

namespace qx::table::scene {

TurnState turnStateOf(const PokerGameModel& model) {
    TurnState t;
    if (model.isTourney()) {
        t.tourneyStatus = model.tourneyStatus();
        // Every status other than this one counts as waiting, not just those before the start.
        t.tourneyWaiting = t.tourneyStatus != "TOURNEY_STARTED";
    }
    t.round = model.currentRound();
    t.tableId = model.tableId();
    t.futureBank = model.getFutureBank();
    // A round whose record leaves them out has no bet yet: unknown is not a reason to
    // offer an all-in.
    auto known = [](double v) { return std::isnan(v) ? 0.0 : v; };
    t.betting.B = known(model.biggestBet());
    t.betting.L = known(model.lastRaise());
    t.betting.BB = model.maxBlind();
    // Without an own player the defaults stay: not active and not away, so update() ends in hiding
    // the panel unless the tourney is waiting.
    if (const auto& me = model.mePokerPlayer()) {
        t.away = me->isAway();
        t.active = me->isActive();
        t.status = me->status();
        t.action = me->action();
        t.betting.b = me->bet();
        t.betting.S = me->balance();
    }
    return t;
}

ActionPanelViewMediator::ActionPanelViewMediator(IActionPanelView& view, Services services)
    : view_(view), s_(std::move(services)) {}

std::string ActionPanelViewMediator::label(ActionLabel kind) const {
    // Indexed by the numeric value of ActionLabel, so the order must match the enum and a new
    // label needs its key at the same position; otherwise the lookup picks a wrong key or reads
    // past the end.
    static const char* const keys[] = {"view.actionPanel.check", "view.actionPanel.call",
                                       "view.actionPanel.allIn", "view.actionPanel.raise",
                                       "view.actionPanel.bet"};
    const std::string key = keys[static_cast<int>(kind)];
    return s_.text ? s_.text(key) : key;
}

std::string ActionPanelViewMediator::label(ActionLabel kind, bool withAmount, double amount) const {
    if (!withAmount) {
        return label(kind);
    }
    // Without an amount service the fraction is cut off, not rounded: 12.9 becomes "12".
    return label(kind) + " " +
           (s_.amount ? s_.amount(amount) : std::to_string(static_cast<long long>(amount)));
}

void ActionPanelViewMediator::bindGame(std::shared_ptr<PokerGameModel> model,
                                       const table::IPokerUserService* users) {
    if (model_ || !model) {
        return;  // the first game only
    }
    model_ = std::move(model);
    users_ = users;
    // An event of another type, or a missing user service, counts as somebody else's seat.
    auto isMe = [this](events::Event& e) {
        const auto* seat = dynamic_cast<PlaceEvent*>(&e);
        return seat && users_ && users_->isApplicationGlobalUserId(seat->globalUserId());
    };
    gameListeners_.emplace_back(*model_, PlaceEvent::TAKE_PLACE, [this, isMe](events::Event& e) {
        if (isMe(e)) {
            bindPlayer();
        }
    });
    gameListeners_.emplace_back(*model_, PlaceEvent::FREE_PLACE, [this, isMe](events::Event& e) {
        if (isMe(e)) {
            // The listeners go before the player they are attached to is released. With me_ empty,
            // refresh() does nothing until the user sits again.
            playerListeners_.clear();
            me_.reset();
            hide(turnStateOf(*model_));
        }
    });
    // Covers a user who already has a seat when the game is bound, for whom no TAKE_PLACE event
    // may follow.
    bindPlayer();
}

void ActionPanelViewMediator::bindPlayer() {
    // Clearing first keeps a second call from registering every handler twice, and detaches from
    // the old player before me_ lets go of it.
    playerListeners_.clear();
    me_ = model_->mePokerPlayer();
    if (!me_) {
        return;
    }
    playerListeners_.emplace_back(*model_, GameModelEvent::UPDATE_ACTIVE_INDEX,
                                  [this](events::Event&) { refresh(); });
    playerListeners_.emplace_back(*model_, GameModelEvent::ROUND_COMPLETE,
                                  [this](events::Event&) { hide(turnStateOf(*model_)); });
    playerListeners_.emplace_back(*me_, "update_action", [this](events::Event&) {
        const int action = me_->action();
        if (action == PokerPlayerAction::FOLD || action == PokerPlayerAction::MUCK) {
            hide(turnStateOf(*model_));
        }
    });
    playerListeners_.emplace_back(*me_, "update_away_status", [this](events::Event&) { refresh(); });
    // The turn may already be running when the player is bound, so the panel is brought up to date
    // without waiting for an event.
    refresh();
}

void ActionPanelViewMediator::refresh() {
    if (model_ && me_) {
        update(turnStateOf(*model_));
    }
}

// The checks run in order of precedence: waiting tourney, away, own turn, own showdown turn,
// pre-actions, and otherwise hidden. A waiting tourney leaves the panel as it stands instead of
// hiding it.
void ActionPanelViewMediator::update(const TurnState& state) {
    // Stored before anything else because hidePanel(), send() and the label helpers read state_,
    // not the argument.
    state_ = state;
    if (state.tourneyWaiting) {
        if (s_.logger) {
            s_.logger->warn("return, because tourney status: {0}", state.tourneyStatus);
        }
        return;
    }
    if (state.away) {
        hidePanel();
        return;
    }
    const bool showdown = state.round == RoundTypes::SHOWDOWN;
    if (state.active && !showdown) {
        // Must precede carryOutPreAction(): a pre-selected call whose price has changed is dropped
        // here, so the new price is not paid unasked. If the offer goes from 20 to 60, the
        // selection is reset and the buttons appear instead.
        updatePreAction1();
        if (carryOutPreAction()) {
            return;
        }
        if (s_.sounds) {
            s_.sounds->playSound(SOUND_TURN);
        }
        if (s_.vibrate) {
            s_.vibrate(VIBRATE_MS);
        }
        // Sets minBet_, which the slider test below relies on.
        updateButtons();
        view_.showActionPanel();
        if (s_.announce) {
            s_.announce(SHOW_ACTION_PANEL);
        }
        // A slider needs room between its ends. When the smallest bet already takes the whole
        // balance, onBetRaise() sends the balance without consulting the slider.
        if (minBet_ < state.betting.S) {
            view_.updateSlider(minBet_, state.betting.S, state.futureBank, state.betting.BB);
        }
        return;
    }
    if (state.active && showdown) {
        if (s_.sounds) {
            s_.sounds->playSound(SOUND_TURN_SHOWDOWN);
        }
        if (s_.vibrate) {
            s_.vibrate(VIBRATE_MS);
        }
        view_.showActionShowDownPanel();
        return;
    }
    // A player who is all-in has a balance of 0 and nothing left to decide, so no pre-actions are
    // offered.
    if (!showdown && state.status == PokerPlayerStatus::ACTIVE && state.action != PokerPlayerAction::FOLD &&
        state.betting.S > 0) {
        updatePreAction1();
        view_.showAutoActionPanel();
        return;
    }
    hidePanel();
}

void ActionPanelViewMediator::hide(const TurnState& state) {
    state_ = state;
    hidePanel();
}

void ActionPanelViewMediator::updatePreAction1() {
    const int selected = view_.autoActionSelectedIndex();
    const auto offer = ActionPanelRules::checkCallAllIn(state_.betting);
    view_.updateAutoCheckCallButtonText(label(offer.label, offer.showAmount, offer.amount));
    if (offer.amount != preAction1_) {
        preAction1_ = offer.amount;
        // Only this pre-action is tied to the quoted amount; other selections survive a price
        // change.
        if (selected == ActionPanelRules::AUTO_ACTION_CHECK_CALL_ALLIN) {
            view_.resetAutoActionSelected();
        }
    }
}

// Returns true when a move was sent, which tells update() to skip the sound, the vibration and the
// buttons.
bool ActionPanelViewMediator::carryOutPreAction() {
    const int selected = view_.autoActionSelectedIndex();
    if (selected < 0) {
        return false;
    }
    const double amount = ActionPanelRules::preActionAmount(selected, state_.betting, preAction1_);
    // Call-any stays selected for the next turn of the round.
    send(amount, selected != ActionPanelRules::AUTO_ACTION_CALL_ANY_CHECK);
    return true;
}

void ActionPanelViewMediator::updateButtons() {
    const auto call = ActionPanelRules::checkCall(state_.betting);
    // Kept so that a later tap sends exactly the amount shown on the button.
    checkCall_ = call.amount;
    view_.updateCheckCallButtonText(label(call.label, call.showAmount, call.amount));
    const auto raise = ActionPanelRules::betRaise(state_.betting);
    minimum_ = raise.minimum;
    minBet_ = raise.minBet;
    if (raise.enabled) {
        view_.enableBetRaiseButton();
    } else {
        view_.disableBetRaiseButton();
    }
    view_.updateBetRaiseButtonText(label(raise.label, raise.showAmount, raise.shownAmount));
}

void ActionPanelViewMediator::onFold() {
    // -1 takes the place of an amount and marks a fold.
    send(-1);
}

void ActionPanelViewMediator::onCheckCall() {
    send(checkCall_);
}

void ActionPanelViewMediator::onBetRaise() {
    // With nothing to choose, one tap sends everything. Otherwise the first tap opens the slider
    // and the second sends its value: with a balance of 500 and a minimum of 40, tap one shows the
    // slider, tap two sends betValue().
    if (minBet_ == state_.betting.S) {
        send(state_.betting.S);
    } else if (!view_.isBetSliderShowing()) {
        view_.showBetSlider();
    } else {
        send(view_.betValue());
    }
}

void ActionPanelViewMediator::onShow() {
    hidePanel();
    if (s_.showCards) {
        s_.showCards->showCards(true);
    }
}

void ActionPanelViewMediator::onMuck() {
    hidePanel();
    if (s_.showCards) {
        s_.showCards->showCards(false);
    }
}

void ActionPanelViewMediator::onSliderChange(double value) {
    const auto shown = ActionPanelRules::sliderLabel(state_.betting, value);
    view_.updateBetRaiseButtonText(label(shown.label, true, shown.shownAmount));
}

void ActionPanelViewMediator::send(double amount, bool hide) {
    // Hiding comes before the move, so if the move sets off an update() at once, the panel it
    // shows is not hidden again afterwards.
    if (hide) {
        hidePanel();
    }
    if (s_.doPlayerAction) {
        s_.doPlayerAction(amount, state_.tableId);
    }
}

void ActionPanelViewMediator::hidePanel() {
    // The showdown set is shown without an announcement, so its hiding is not announced either.
    // Outside showdown every call announces, even if the panel was already hidden.
    if (state_.round != RoundTypes::SHOWDOWN && s_.announce) {
        s_.announce(HIDE_ACTION_PANEL);
    }
    view_.hideActionPanel();
}

}  // namespace qx::table::scene
