#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/logging/ILogger.h"
#include "platform/events/EventDispatcher.h"
#include "table/model/records/GameContract.h"

namespace qx::table {

using PotContractList = std::vector<PotContract>;
using PotContractListPtr = std::shared_ptr<PotContractList>;

// The current hand of one table as the server last described it. update() turns
// each new record into the hand's events, in a fixed order; each event (type only)
// is delivered before the next step runs.
class GameModel : public events::EventDispatcher {
public:
    explicit GameModel(logging::LoggerPtr log);

    void update(const GameContract& contract);
    // Keeps the pots of this hand; others are dropped with a fatal line. The list
    // object stays the same, so holders of pots() see the latest pots.
    void updatePots(const std::optional<std::vector<PotContract>>& pots);
    // Resets the seats, board text, refund and pots; the rest waits for the next record.
    void clear();
    void destroy();

    int id() const { return id_; }
    int activeIndex() const { return activeIndex_; }
    const std::optional<std::string>& cards() const { return cards_; }
    const std::optional<std::string>& currentRound() const { return currentRound_; }
    double biggestBet() const { return biggestBet_; }
    double lastRaise() const { return lastRaise_; }
    const std::optional<std::string>& startDate() const { return startDate_; }
    const std::optional<std::string>& endDate() const { return endDate_; }
    bool hasEndDate() const { return endDate_ && !endDate_->empty(); }
    int dealerIndex() const { return dealerIndex_; }
    const PotContractListPtr& pots() const { return pots_; }
    const std::optional<PotContract>& refund() const { return refund_; }
    bool roundStart() const { return roundStart_; }
    bool roundEnd() const { return roundEnd_; }

private:
    void raise(std::string_view type);

    logging::LoggerPtr log_;
    int id_ = 0;
    int activeIndex_ = -1;
    std::optional<std::string> cards_;
    std::optional<std::string> currentRound_;
    double biggestBet_;
    double lastRaise_;
    std::optional<std::string> startDate_;
    std::optional<std::string> endDate_;
    int dealerIndex_ = -1;
    PotContractListPtr pots_ = std::make_shared<PotContractList>();
    std::optional<PotContract> refund_;
    bool roundStart_ = false;
    bool roundEnd_ = false;
};

}  // namespace qx::table
