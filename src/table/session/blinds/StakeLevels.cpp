/*
 * Converts the server's small blinds to models and builds the stake levels that answer look-ups by
 * room type or bet. blindModelsFromContract only checks that some blind reaches ROOM_MIN_BLIND;
 * fill does the actual filtering. Look-ups before a successful fill find unset levels and fall
 * back to SMALL.
 */
#include "table/session/blinds/StakeLevels.h"

#include <algorithm>
#include <cstdint>

namespace qx::table {

std::optional<std::vector<BlindModel>> blindModelsFromContract(const BlindsContract& contract) {
    std::vector<BlindModel> models;
    bool opensALevel = false;
    for (double blind : contract.tableBlindes) {
        // A value no int holds cannot be a blind; it would be undefined to convert.
        if (!(blind > std::numeric_limits<std::int32_t>::min() - 1.0 &&
              blind < std::numeric_limits<std::int32_t>::max() + 1.0)) {
            continue;
        }
        // The cast cuts toward zero, so 2.9 becomes 2, and the minimum is tested on the cut value.
        models.emplace_back(static_cast<std::int32_t>(blind));
        opensALevel = opensALevel || models.back().minBet() >= ROOM_MIN_BLIND;
    }
    if (!opensALevel) {
        return std::nullopt;
    }
    return models;
}

std::vector<BlindModel> StakeLevels::fill(const std::vector<BlindModel>& blinds) {
    std::vector<BlindModel> kept;
    std::copy_if(blinds.begin(), blinds.end(), std::back_inserter(kept),
                 [](const BlindModel& b) { return b.minBet() >= ROOM_MIN_BLIND; });
    // With nothing to keep, the levels of an earlier fill stay as they are.
    if (kept.empty()) {
        return kept;
    }
    std::vector<BlindModel> walk;
    walk.reserve(kept.size() + 1);
    walk.push_back(kept.front());
    walk.insert(walk.end(), kept.begin(), kept.end());

    levels_ = {};
    // If 100, 200, 500, 1000 and 2000 are kept, the walk is 100, 100, 200, 500, 1000, 2000. The
    // first level gets minBet 100, deposits from 8000 and a maximum of 200 * 400 = 80000; the
    // second gets 500, 40000, 80000 and 800000. Leftovers short of a triple are ignored.
    const std::size_t triples = std::min<std::size_t>(walk.size() / 3, levels_.size());
    for (std::size_t i = 0; i < triples; ++i) {
        const BlindModel& p = walk[3 * i];
        const BlindModel& q = walk[3 * i + 1];
        const BlindModel& r = walk[3 * i + 2];
        levels_[i] = StakeLevel{p.minBet(), p.minBet() * deposit::MIN_RATIO, q.minBet() * deposit::MIN_RATIO,
                                r.minBet() * deposit::MAX_RATIO};
    }
    levels_[0].minDeposit = levels_[0].midDeposit;
    return kept;
}

const StakeLevel& StakeLevels::level(RoomType type) const {
    const std::int32_t id = room_type::id(type);
    if (id < 1 || id > room_type::length) {
        return none_;
    }
    return levels_[static_cast<std::size_t>(id - 1)];
}

RoomType StakeLevels::getTypeByMinBet(double bet) const {
    // With levels starting at 100 and 500, a bet of 300 gives the first. A bet below them all, or
    // NaN, matches none.
    for (std::int32_t id = room_type::length; id >= 1; --id) {
        const StakeLevel& l = levels_[static_cast<std::size_t>(id - 1)];
        if (l.isSet() && l.minBet <= bet) {
            return static_cast<RoomType>(id);
        }
    }
    return RoomType::SMALL;
}

RoomType StakeLevels::getPrevTypeByMinBet(double bet) const {
    // The neighbour look-ups stop at the ends: the previous of the lowest level is that level
    // itself, as is the next of the highest.
    const std::int32_t id = room_type::id(getTypeByMinBet(bet));
    return static_cast<RoomType>(std::max(1, id - 1));
}

RoomType StakeLevels::getNextTypeByMinBet(double bet) const {
    const std::int32_t id = room_type::id(getTypeByMinBet(bet));
    return static_cast<RoomType>(std::min(room_type::length, id + 1));
}

}  // namespace qx::table
