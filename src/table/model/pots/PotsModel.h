#pragma once

#include <span>

#include "core/logging/ILogger.h"
#include "platform/events/EventDispatcher.h"
#include "table/model/pots/PotModel.h"

namespace qx::table {

// The hand's pots in the order they first appeared; a pot's number is its place
// when it was added, so the scene can keep one bank per number.
class PotsModel : public events::EventDispatcher {
public:
    explicit PotsModel(logging::LoggerPtr log);

    // Error "Pot already added" for an id already held.
    void addPot(PotModelPtr model);
    // Indexes, amount and active flag of the held pot of that id; its place stays.
    void updatePot(const PotContract& record);
    // Indexes, active flag and place of each held pot; amounts stay. Unknown ids
    // are logged and skipped.
    void updateRewardPots(std::span<const PotContract> records);

    PotModelPtr getPotById(double id) const;
    bool hasPotById(double id) const { return getPotById(id) != nullptr; }
    bool updateNeeded(const PotContract& record) const;
    void removePotById(double id);
    bool isAtLeastOneRewardPotAvailable() const;
    bool isAtLeastOneRefundPotToCroupierAvailable() const;

    const PotModelList& pots() const { return pots_; }
    double potsAmount() const;
    int potsLength() const { return static_cast<int>(pots_.size()); }

    void clear() { pots_.clear(); }
    void destroy() { pots_.clear(); }

private:
    logging::LoggerPtr log_;
    PotModelList pots_;
};

}  // namespace qx::table
