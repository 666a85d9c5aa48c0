#pragma once

#include <functional>
#include <span>
#include <utility>

#include "core/logging/ILogger.h"
#include "platform/events/EventDispatcher.h"
#include "table/model/pots/PotsModel.h"

namespace qx::table {

// The data of "add_all_pots".
struct AddAllPotsData {
    PotModelList pots;
};

// Puts the pot records of a game record into the pots model and tells the scene.
class IPutPotsModel {
public:
    virtual ~IPutPotsModel() = default;
    virtual void run(std::span<const PotContract> records, std::function<void()> completeCallback) = 0;
};

// What both ways of putting the pots work on: the game's dispatcher, the pots model
// and the factory of new pots.
class PotsPutter : public IPutPotsModel {
public:
    PotsPutter(events::IEventDispatcher& game, PotsModel& pots, IPotsFactory& factory, logging::LoggerPtr log)
        : game_(game), pots_(pots), factory_(factory), log_(std::move(log)) {}

protected:
    events::IEventDispatcher& game_;
    PotsModel& pots_;
    IPotsFactory& factory_;
    logging::LoggerPtr log_;
};

// Without animation (entering a table mid-hand): adds the new pots after the last
// active one and raises "add_pots".
class PutPotsModel final : public PotsPutter {
public:
    using PotsPutter::PotsPutter;
    void run(std::span<const PotContract> records, std::function<void()> completeCallback) override;
};

// With animation (a round completes): adds or updates every pot and raises
// "add_all_pots" with them.
class PutPotsQueueModel final : public PotsPutter {
public:
    using PotsPutter::PotsPutter;
    void run(std::span<const PotContract> records, std::function<void()> completeCallback) override;
};

}  // namespace qx::table
