/*
 * Puts pot records into the pots model and then tells the game's listeners, in one of two ways.
 * The first run adds only pots from the inactive tail of the list and raises an event without
 * data; the second goes through the whole list, adds or updates each pot and passes the resulting
 * models along. In both, the model is changed before the event goes out, and the callback runs
 * last.
 */
#include "table/model/pots/PutPotsModel.h"

#include <nlohmann/json.hpp>

#include "table/model/events/PokerGameEvent.h"

namespace qx::table {
namespace {

nlohmann::json describe(std::span<const PotContract> records) {
    nlohmann::json list = nlohmann::json::array();
    for (const PotContract& record : records) {
        list.push_back(record);
    }
    return list;
}

}  // namespace

void PutPotsModel::run(std::span<const PotContract> records, std::function<void()> completeCallback) {
    log_->debug("run, potContracts: {0}", describe(records));
    // Walks back from the end: flags active, active, inactive, inactive stop at first = 2, while
    // an active last record leaves nothing to add.
    std::size_t first = records.size();
    while (first > 0 && !records[first - 1].isActive) {
        --first;
    }
    for (std::size_t i = first; i < records.size(); ++i) {
        if (!pots_.hasPotById(records[i].id)) {
            pots_.addPot(factory_.createPotModelFromContract(records[i]));
        }
    }
    if (game_.hasEventListener(PokerGameEvent::ADD_POTS)) {
        PokerGameEvent event{std::string(PokerGameEvent::ADD_POTS)};
        game_.dispatchEvent(event);
    }
    if (completeCallback) {
        completeCallback();
    }
}

void PutPotsQueueModel::run(std::span<const PotContract> records, std::function<void()> completeCallback) {
    log_->debug("run, pots: {0}", describe(records));
    AddAllPotsData data;
    for (const PotContract& record : records) {
        PotModelPtr pot = pots_.getPotById(record.id);
        if (!pot) {
            pot = factory_.createPotModelFromContract(record);
            pots_.addPot(pot);
        } else {
            pots_.updatePot(record);
        }
        data.pots.push_back(pot);
    }
    if (game_.hasEventListener(PokerGameEvent::ADD_ALL_POTS)) {
        PokerGameEvent event{std::string(PokerGameEvent::ADD_ALL_POTS), EventData::borrow(data)};
        game_.dispatchEvent(event);
    }
    if (completeCallback) {
        completeCallback();
    }
}

}  // namespace qx::table
