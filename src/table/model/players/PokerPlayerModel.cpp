/*
 * Holds one player's table state and tells listeners about changes. Most setters follow one path:
 * check the value, return if it is already held, store it, log it, then raise an event. Events go
 * out after the store, so a listener reads the new value. The action and the active flag drive
 * each other: acting ends the player's turn, and becoming active resets the action to WAITING. The
 * early return for an unchanged value also keeps repeated server records from raising events
 * again.
 */
#include "table/model/players/PokerPlayerModel.h"

#include <algorithm>
#include <cmath>

#include "core/errors/ArgumentError.h"
#include "core/errors/Error.h"
#include "core/events/DataEvent.h"
#include "core/utils/StringUtil.h"
#include "table/model/events/TableEvents.h"

namespace qx::table {
PokerPlayerModel::PokerPlayerModel(std::shared_ptr<IUserBaseModel> userModel, logging::LoggerPtr log)
    : userModel_(std::move(userModel)), log_(std::move(log)) {
    // Tests the member because the parameter has already been moved from. The getters for the user
    // id and nickname dereference this pointer without a check, so a null user must be refused
    // here.
    if (!userModel_) {
        throw ArgumentError("userModel is not valid");
    }
}

void PokerPlayerModel::init(const PokerPlayerContract& record) {
    index_ = record.index;
}

void PokerPlayerModel::raise(std::string_view type) {
    // Spares building the event and its string when nobody listens.
    if (hasEventListener(type)) {
        events::Event event{std::string(type)};
        dispatchEvent(event);
    }
}

std::string PokerPlayerModel::cardsToString() const {
    std::string text;
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        if (i > 0) {
            text += ',';
        }
        text += std::to_string(cards_[i]);
    }
    return text;
}

void PokerPlayerModel::setCardsValue(std::span<const int> cards) {
    // The order counts too: {12, 40} and {40, 12} are different hands. Unlike the other setters,
    // this one raises no event, so a view is not told of new cards from here.
    if (std::equal(cards.begin(), cards.end(), cards_.begin(), cards_.end())) {
        return;
    }
    cards_.assign(cards.begin(), cards.end());
    log_->debug("Player{0}, set cards values: {1}", index_, cardsToString());
}

int PokerPlayerModel::getCardValueByIndex(int i) const {
    if (i < 0 || i >= cardsCount()) {
        throw ArgumentError("Invalid index: '" + std::to_string(i) + "'");
    }
    return cards_[static_cast<std::size_t>(i)];
}

void PokerPlayerModel::setBalance(double value) {
    // NaN needs its own test because NaN < 0 is false.
    if (std::isnan(value) || value < 0) {
        throw ArgumentError("Invalid player balance: " + StringUtil::numberText(value));
    }
    if (value == balance_) {
        return;
    }
    balance_ = value;
    log_->debug("Player{0}, balance: {1}", index_, value);
    raise(PokerPlayerEvent::UPDATE_BALANCE);
}

void PokerPlayerModel::setCommonBalance(double value) {
    // A missing amount counts as 0 here instead of being refused, and negative values are
    // accepted, unlike in setBalance.
    if (std::isnan(value)) {
        value = 0;
    }
    if (value == commonBalance_) {
        return;
    }
    commonBalance_ = value;
    log_->debug("Player{0}, generalBalance: {1}", index_, value);
    raise(PokerPlayerEvent::UPDATE_COMMON_BALANCE);
}

void PokerPlayerModel::setAction(long long value) {
    // The check runs on the wide value before it is narrowed to int. With a 32-bit int, 4294967298
    // would otherwise become 2 and pass as FOLD.
    if (!PokerPlayerAction::isValid(value)) {
        throw ArgumentError("Invalid action value: " + std::to_string(value));
    }
    if (value == action_) {
        return;
    }
    action_ = static_cast<int>(value);
    // A new action outdates the mark of an earlier fold. completeRound sets the mark again if the
    // action is FOLD when the round ends.
    foldBeforeRound_ = false;
    log_->debug("Player{0}, action: {1}", index_, PokerPlayerAction::getActionNameById(value));
    raise(PokerPlayerEvent::UPDATE_ACTION);
    // Any real action ends the turn, so UPDATE_ACTIVE follows UPDATE_ACTION if the player was
    // active. WAITING is left out because setIsActive(true) itself sets it, and would be undone at
    // once.
    if (action_ != PokerPlayerAction::WAITING) {
        setIsActive(false);
    }
}

void PokerPlayerModel::setStatus(long long value) {
    if (!PokerPlayerStatus::isValid(value)) {
        throw Error("Invalid status value: " + std::to_string(value));
    }
    if (value == status_) {
        return;
    }
    status_ = static_cast<int>(value);
    log_->debug("Player{0}, status: {1}", index_, PokerPlayerStatus::getStatusNameById(value));
    raise(PokerPlayerEvent::UPDATE_STATUS);
}

void PokerPlayerModel::setBet(double value) {
    if (std::isnan(value) || value < 0) {
        throw ArgumentError("Invalid player bet: " + StringUtil::numberText(value));
    }
    if (value == bet_) {
        return;
    }
    bet_ = value;
    log_->debug("Player{0}, bet: {1}", index_, value);
    raise(PokerPlayerEvent::UPDATE_BET);
}

void PokerPlayerModel::setIsSitting(bool value) {
    if (value == isSitting_) {
        return;
    }
    isSitting_ = value;
    log_->debug("Player{0}, isSitting: {1}", index_, value);
    raise(PokerPlayerEvent::UPDATE_SITTING);
}

void PokerPlayerModel::setIsAway(bool value) {
    if (value == isAway_) {
        return;
    }
    isAway_ = value;
    log_->debug("Player{0}, isAway: {1}", index_, value);
    raise(PokerPlayerEvent::UPDATE_AWAY_STATUS);
}

void PokerPlayerModel::setIsActive(bool value) {
    if (value == isActive_) {
        return;
    }
    isActive_ = value;
    log_->debug("Player{0}, isActive: {1}", index_, value);
    raise(PokerPlayerEvent::UPDATE_ACTIVE);
    // A player who checked and gets the turn again goes from CHECK back to WAITING. Turning
    // inactive leaves the action alone, so the last move stays readable.
    if (isActive_) {
        setAction(PokerPlayerAction::WAITING);
    }
}

void PokerPlayerModel::distributePocketCards(int card, double delay, bool animate) {
    if (hasEventListener(PokerPlayerEvent::DISTRIBUTE_POCKET_CARDS)) {
        DataEvent event(std::string(PokerPlayerEvent::DISTRIBUTE_POCKET_CARDS),
                        DistributePocketCardsData{card, delay, animate});
        dispatchEvent(event);
    }
}

void PokerPlayerModel::clear() {
    // Only the state of the hand is reset. Seat index, status, both balances and the sitting and
    // away flags stay. Leaving FOLD for WAITING also drops the earlier-round fold mark.
    setBet(0);
    setIsActive(false);
    setAction(PokerPlayerAction::WAITING);
    setCardsValue({});
}

void PokerPlayerModel::destroy() {
    // Listeners go first, so the resets in clear raise no events.
    removeAllListeners();
    clear();
}

}  // namespace qx::table
