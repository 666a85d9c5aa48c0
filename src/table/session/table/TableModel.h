/*
 * Declares a table description that is read through ITableModel and watched through
 * EventDispatcher. An object starts blank and becomes a table through init or, when cloned,
 * through makeEmpty and then internalClone. Later changes to the user count and the friend flag
 * raise events, while the id, name and average stack change silently. The static helpers work on
 * borrowed pointers and own nothing.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "table/model/table/ITableModel.h"
#include "table/session/blinds/StakeLevels.h"
#include "table/session/table/TableContract.h"

namespace qx::table {

namespace table_event {
inline constexpr const char* UPDATE_USERS_COUNT = "update_users_count";
// The text has no "update_" prefix, unlike the constant's name, so listeners should use the
// constant.
inline constexpr const char* UPDATE_FRIENDS_AT_TABLE = "friends_at_table";
}  // namespace table_event

// A cash table's description, filled from the server's record.
class TableModel : public ITableModel, public events::EventDispatcher {
public:
    ~TableModel() override = default;

    // Throws std::invalid_argument "Invalid poker type: …" / "Invalid game type: …"
    // and sets nothing when the record names neither.
    virtual void init(const TableContract& record);
    std::unique_ptr<ITableModel> clone() const override;
    // Drops the listeners and nothing else: the fields stay readable until the owner frees the
    // object.
    void destroy() override { removeAllListeners(); }

    int id() const override { return id_; }
    void setId(int id) { id_ = id; }
    std::string name() const override { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int minBlind() const override { return minBlind_; }
    double minDeposit() const override { return minDeposit_; }
    double maxDeposit() const override { return maxDeposit_; }
    std::string pokerType() const override { return pokerType_; }
    std::string gameType() const override { return gameType_; }
    bool fast() const override { return fast_; }
    bool video() const override { return video_; }
    int usersCount() const override { return usersCount_; }
    void setUsersCount(int count) override;
    int placesCount() const override { return placesCount_; }
    int tablePlacesCount() const override { return tablePlacesCount_; }
    double averageStack() const override { return averageStack_; }
    void setAverageStack(double stack) override { averageStack_ = stack; }
    bool isTourney() const override { return isTourney_; }
    bool isFriendSitting() const override { return isFriendSitting_; }
    void setIsFriendSitting(bool sitting) override;

    // Tables with someone seated.
    static std::vector<const TableModel*> filterByPlayersAmount(const std::vector<const TableModel*>& tables);
    // Fewest free seats first; ties keep their order.
    static void sortByPlayersAmount(std::vector<const TableModel*>& tables);
    // Deposits within the level's bounds, both inclusive.
    static std::vector<const TableModel*> filterByRoomType(const std::vector<const TableModel*>& tables,
                                                           const StakeLevel& level);

protected:
    // A subclass must override this, or its clone() would return a plain TableModel.
    virtual std::unique_ptr<TableModel> makeEmpty() const { return std::make_unique<TableModel>(); }
    // An override should call this version first, as the fields it copies are private to this
    // class.
    virtual void internalClone(const TableModel& source);

private:
    void raise(const char* type);

    // RoomTables accepts only positive ids, so a blank model can't be listed.
    int id_ = -1;
    std::string name_;
    int minBlind_ = 0;
    double minDeposit_ = 0;
    // Not in the server's record: init derives it from the blind and deposit::MAX_RATIO.
    double maxDeposit_ = 0;
    std::string pokerType_;
    std::string gameType_;
    bool fast_ = false;
    bool video_ = false;
    int usersCount_ = 0;
    int placesCount_ = 0;
    int tablePlacesCount_ = 0;
    // Can be NaN after init, when the record held no average.
    double averageStack_ = 0;
    bool isTourney_ = false;
    // Not from the record either; RoomTables sets it when the table is added.
    bool isFriendSitting_ = false;
};

}  // namespace qx::table
