/*
 * Fills, copies and updates a table's description, and filters and sorts lists of tables. Both
 * init and internalClone pass the user count through its setter, so a change reaches listeners
 * there as well.
 */
#include "table/session/table/TableModel.h"

#include <algorithm>
#include <stdexcept>

#include "table/model/enums/GameEnums.h"

namespace qx::table {

namespace {
constexpr const char* kRegular = "REGULAR";
}

void TableModel::init(const TableContract& record) {
    // Both checks come before the first assignment, so a throw leaves the model as it was.
    if (!PokerType::isValid(record.pokerType)) {
        throw std::invalid_argument("Invalid poker type: " + record.pokerType);
    }
    if (!GameType::isValid(record.gameType)) {
        throw std::invalid_argument("Invalid game type: " + record.gameType);
    }
    id_ = record.id;
    name_ = record.name;
    minBlind_ = record.minBlind;
    minDeposit_ = record.minDeposit;
    pokerType_ = record.pokerType;
    gameType_ = record.gameType;
    fast_ = record.fast;
    video_ = record.video;
    placesCount_ = record.placesCount;
    // The cast makes the product a double, so a large blind can't overflow an int.
    maxDeposit_ = static_cast<double>(record.minBlind) * deposit::MAX_RATIO;
    tablePlacesCount_ = record.placesCount;
    isTourney_ = gameType_ != kRegular;
    setUsersCount(record.usersCount);
    averageStack_ = record.averageStack;
}

std::unique_ptr<ITableModel> TableModel::clone() const {
    // Both calls are virtual: a subclass supplies its own empty object and copies its own fields.
    auto copy = makeEmpty();
    copy->internalClone(*this);
    return copy;
}

// Listeners are not copied, and isFriendSitting_ keeps the value the copy already had.
void TableModel::internalClone(const TableModel& source) {
    id_ = source.id_;
    name_ = source.name_;
    minBlind_ = source.minBlind_;
    minDeposit_ = source.minDeposit_;
    maxDeposit_ = source.maxDeposit_;
    pokerType_ = source.pokerType_;
    gameType_ = source.gameType_;
    fast_ = source.fast_;
    video_ = source.video_;
    placesCount_ = source.placesCount_;
    tablePlacesCount_ = source.placesCount_;
    isTourney_ = gameType_ != kRegular;
    setUsersCount(source.usersCount_);
    averageStack_ = source.averageStack_;
}

void TableModel::setUsersCount(int count) {
    // An unchanged count raises nothing, so a new model filled with 0 users stays silent.
    if (count == usersCount_) {
        return;
    }
    // Stored before the event, so a listener that asks the model gets the new count.
    usersCount_ = count;
    raise(table_event::UPDATE_USERS_COUNT);
}

void TableModel::setIsFriendSitting(bool sitting) {
    if (sitting == isFriendSitting_) {
        return;
    }
    isFriendSitting_ = sitting;
    raise(table_event::UPDATE_FRIENDS_AT_TABLE);
}

void TableModel::raise(const char* type) {
    events::Event event(type);
    dispatchEvent(event);
}

std::vector<const TableModel*> TableModel::filterByPlayersAmount(
    const std::vector<const TableModel*>& tables) {
    std::vector<const TableModel*> out;
    // Only pointers are copied; the tables stay with their owner.
    std::copy_if(tables.begin(), tables.end(), std::back_inserter(out),
                 [](const TableModel* t) { return t->usersCount() > 0; });
    return out;
}

void TableModel::sortByPlayersAmount(std::vector<const TableModel*>& tables) {
    std::stable_sort(tables.begin(), tables.end(), [](const TableModel* a, const TableModel* b) {
        // Nine places with 7 users leave 2 free and sort before five places with 2 users, which
        // leave 3.
        return a->placesCount() - a->usersCount() < b->placesCount() - b->usersCount();
    });
}

std::vector<const TableModel*> TableModel::filterByRoomType(const std::vector<const TableModel*>& tables,
                                                            const StakeLevel& level) {
    std::vector<const TableModel*> out;
    std::copy_if(tables.begin(), tables.end(), std::back_inserter(out), [&](const TableModel* t) {
        // The table's whole deposit range has to fit: 40 to 200 passes a level of 20 to 200, 40 to
        // 400 does not.
        return t->minDeposit() >= level.minDeposit && t->maxDeposit() <= level.maxDeposit;
    });
    return out;
}

}  // namespace qx::table
