#pragma once

#include <functional>
#include <span>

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

// Without animation (entering a table mid-hand): adds the new pots after the last
// active one and raises "add_pots".
class PutPotsModel final : public IPutPotsModel {
public:
    PutPotsModel(events::IEventDispatcher& game, PotsModel& pots, IPotsFactory& factory,
                 logging::LoggerPtr log)
        : game_(game), pots_(pots), factory_(factory), log_(std::move(log)) {}
    void run(std::span<const PotContract> records, std::function<void()> completeCallback) override;

private:
    events::IEventDispatcher& game_;
    PotsModel& pots_;
    IPotsFactory& factory_;
    logging::LoggerPtr log_;
};

// With animation (a round completes): adds or updates every pot and raises
// "add_all_pots" with them.
class PutPotsQueueModel final : public IPutPotsModel {
public:
    PutPotsQueueModel(events::IEventDispatcher& game, PotsModel& pots, IPotsFactory& factory,
                      logging::LoggerPtr log)
        : game_(game), pots_(pots), factory_(factory), log_(std::move(log)) {}
    void run(std::span<const PotContract> records, std::function<void()> completeCallback) override;

private:
    events::IEventDispatcher& game_;
    PotsModel& pots_;
    IPotsFactory& factory_;
    logging::LoggerPtr log_;
};

}  // namespace qx::table
