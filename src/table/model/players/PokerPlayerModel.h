#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/logging/ILogger.h"
#include "platform/events/EventDispatcher.h"
#include "table/model/players/IPokerUserService.h"
#include "table/model/players/PokerPlayerCodes.h"
#include "table/model/records/PlayerContracts.h"

namespace qx::table {

// One player at the table around the shared user. Every setter ignores the value
// it holds; a new one is stored, logged and announced by a plain event of its own
// type (PokerPlayerEvent). A refused value throws and changes nothing.
class PokerPlayerModel : public events::EventDispatcher {
public:
    PokerPlayerModel(std::shared_ptr<IUserBaseModel> userModel, logging::LoggerPtr log);

    // Takes the seat index of the record, nothing else.
    void init(const PokerPlayerContract& record);

    const std::shared_ptr<IUserBaseModel>& userModel() const { return userModel_; }
    const std::string& globalUserId() const { return userModel_->globalUserId(); }
    const std::string& nickName() const { return userModel_->nickName(); }

    std::uint32_t index() const { return index_; }
    const std::vector<int>& cards() const { return cards_; }
    // The held list itself, refilled in place by the card factory.
    std::vector<int>& cardsList() { return cards_; }
    int cardsCount() const { return static_cast<int>(cards_.size()); }
    std::string cardsToString() const;
    void setCardsValue(std::span<const int> cards);
    // ArgumentError "Invalid index: '<i>'" outside the list.
    int getCardValueByIndex(int i) const;

    double balance() const { return balance_; }
    void setBalance(double value);
    double commonBalance() const { return commonBalance_; }
    void setCommonBalance(double value);
    int action() const { return action_; }
    void setAction(long long value);
    // A fold made before the last completed betting round: its seat names the player again,
    // also on a seat made anew later in the hand.
    bool hasFoldedInAnEarlierRound() const { return foldBeforeRound_; }
    // A betting round of the hand is complete.
    void completeRound() { foldBeforeRound_ = action_ == PokerPlayerAction::FOLD; }
    int status() const { return status_; }
    void setStatus(long long value);
    double bet() const { return bet_; }
    void setBet(double value);
    bool isSitting() const { return isSitting_; }
    void setIsSitting(bool value);
    bool isAway() const { return isAway_; }
    void setIsAway(bool value);
    bool isActive() const { return isActive_; }
    void setIsActive(bool value);

    // Raises "distribute_pocket_cards" {card, delay, animate}; the model does not change.
    void distributePocketCards(int card, double delay, bool animate);
    void addGift(const std::shared_ptr<UserGiftItemModel>& gift) { userModel_->addGift(gift); }

    // Bet 0, not active, WAITING, no cards, each announced when it changes.
    void clear();
    // Drops every listener, then clears.
    void destroy();

private:
    void raise(std::string_view type);

    std::shared_ptr<IUserBaseModel> userModel_;
    logging::LoggerPtr log_;
    std::uint32_t index_ = 0;
    std::vector<int> cards_;
    double balance_ = 0;
    double commonBalance_ = 0;
    int action_ = PokerPlayerAction::WAITING;
    bool foldBeforeRound_ = false;
    int status_ = PokerPlayerStatus::NEW;
    double bet_ = 0;
    bool isSitting_ = false;
    bool isAway_ = false;
    bool isActive_ = false;
};

using PokerPlayerModelPtr = std::shared_ptr<PokerPlayerModel>;

}  // namespace qx::table
