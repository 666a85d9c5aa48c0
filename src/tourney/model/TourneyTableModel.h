#pragma once

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "table/model/table/ITableModel.h"
#include "table/session/table/TableModel.h"
#include "tourney/model/ExtendedTimer.h"
#include "tourney/model/TourneyPlayer.h"

namespace qx::tourney {

namespace tourney_event {
inline constexpr const char* UPDATE_STATUS = "update_status";
inline constexpr const char* UPDATE_BLINDS = "update_blinds";
inline constexpr const char* TOURNEY_PLAYERS_UPDATE = "tourney_players_update";
inline constexpr const char* TOURNEY_TABLES_INIT = "tourney_tables_init";
}  // namespace tourney_event

// Where a tourney table's clock reads the time; shared by every model the factory makes.
struct TourneyClockSource {
    runtime::IRuntime* runtime = nullptr;
    ExtendedTimer::ServerClock serverClock;
};

// The description of a sit-and-go table: status, kind, prizes, sub-tables, players and
// the clock that counts from the tourney's start.
class TourneyTableModel final : public table::TableModel, public table::ITourneyTableModel {
public:
    static constexpr double TOURNEY_BLINDS_CHANGE_FAST = 2.5;
    static constexpr double TOURNEY_BLINDS_CHANGE_NORMAL = 5;

    using Players = std::vector<std::shared_ptr<TourneyPlayer>>;
    using Tables = std::vector<std::shared_ptr<table::ITableModel>>;

    explicit TourneyTableModel(TourneyClockSource clock);
    ~TourneyTableModel() override;

    // Throws std::invalid_argument for a bad kind, poker type, game type or status,
    // tested in this order.
    void init(const table::TableContract& record) override;
    void destroy() override;

    // The shared surface of both bases.
    int id() const override { return TableModel::id(); }
    std::string name() const override { return TableModel::name(); }
    int minBlind() const override { return minBlind_; }
    double minDeposit() const override { return TableModel::minDeposit(); }
    double maxDeposit() const override { return maxDeposit_; }
    std::string pokerType() const override { return TableModel::pokerType(); }
    std::string gameType() const override { return TableModel::gameType(); }
    bool fast() const override { return TableModel::fast(); }
    bool video() const override { return TableModel::video(); }
    int usersCount() const override { return TableModel::usersCount(); }
    void setUsersCount(int count) override { TableModel::setUsersCount(count); }
    int placesCount() const override { return TableModel::placesCount(); }
    int tablePlacesCount() const override { return tablePlacesCount_; }
    double averageStack() const override { return TableModel::averageStack(); }
    void setAverageStack(double stack) override { TableModel::setAverageStack(stack); }
    bool isTourney() const override { return true; }
    bool isFriendSitting() const override { return TableModel::isFriendSitting(); }
    void setIsFriendSitting(bool sitting) override { TableModel::setIsFriendSitting(sitting); }
    std::unique_ptr<table::ITableModel> clone() const override { return TableModel::clone(); }

    std::string status() const override { return status_; }
    // Throws std::invalid_argument "Tourney status is not valid: <value>".
    void setStatus(const std::string& status) override;
    int timeLimit() const override { return timeLimit_; }
    std::string prizes() const override { return prizes_; }
    double startDateTime() const override { return startDateTime_; }
    // Stores the start, then hands it to the clock, which may throw TimeError.
    void setStartDateTime(double epochMs) override;
    // Throws std::invalid_argument "Invalid min blind: <value>" for 0 or less.
    void setMinBlind(int blind) override;
    void addTickListener(const void* owner, TickHandler handler) override;
    void removeTickListener(const void* owner) override;

    const std::string& type() const { return type_; }
    int tablesCount() const { return tablesCount_; }
    int mainTableId() const { return mainTableId_; }
    bool isMultiTable() const { return isMultiTable_; }
    double blindsChange() const { return blindsChange_; }
    const Players& players() const { return players_; }
    const Tables& tables() const { return tables_; }
    // The prizes split at ",": one per prize place.
    std::vector<std::string> prizeItems() const;
    int prizePlacesCount() const { return static_cast<int>(prizeItems().size()); }

    // None: nothing. Else replaces the tables and raises "tourney_tables_init".
    void initTablesData(std::optional<Tables> tables);
    bool tablesDataAreInit() const;
    void initPlayers(const std::vector<TourneyPlayerPrize>& records);
    void removeTourneyPlayers();

    // Keeps, in order, the tables of the given kinds; no kinds keeps none.
    static std::vector<std::shared_ptr<TourneyTableModel>> filterByTourneyType(
        const std::vector<std::shared_ptr<TourneyTableModel>>& tables, const std::vector<std::string>& kinds);

    // The model as the table description that views and lists read.
    table::ITableModel* self() { return static_cast<table::TableModel*>(this); }

protected:
    std::unique_ptr<table::TableModel> makeEmpty() const override;
    void internalClone(const table::TableModel& source) override;

private:
    void setUpTables();
    void raise(const char* type);
    ExtendedTimer& clock();

    TourneyClockSource clockSource_;
    std::string status_;
    std::string type_;
    int timeLimit_ = 0;
    std::string prizes_;
    int tablesCount_ = 1;
    int mainTableId_ = 0;
    bool isMultiTable_ = false;
    double blindsChange_ = TOURNEY_BLINDS_CHANGE_NORMAL;
    double startDateTime_ = std::nan("");
    double startBlind_ = std::nan("");
    int minBlind_ = 0;
    double maxDeposit_ = 0;
    int tablePlacesCount_ = 0;
    Players players_;
    Tables tables_;
    std::unique_ptr<ExtendedTimer> clock_;
    std::map<const void*, ExtendedTimer::ListenerId> tickOwners_;
};

}  // namespace qx::tourney
