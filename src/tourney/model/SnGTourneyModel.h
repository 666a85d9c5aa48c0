#pragma once

#include <sigc++/connection.h>

#include <memory>

#include "base/Model.h"
#include "core/time/DateTimer.h"
#include "tourney/model/RegistrationRecords.h"
#include "tourney/model/TourneyTableModel.h"

namespace qx {
class CurrentDateTimeUtil;
}

namespace qx::tourney {

// The player's one sit-and-go registration: a copy of its table (whose status and
// player count are the registration's) and the countdown to the start.
class SnGTourneyModel final : public Model {
public:
    // Minutes between the close of registration and the start of play.
    static constexpr int WAITING_PERIOD = 2;

    explicit SnGTourneyModel(inject::Injector& injector);
    ~SnGTourneyModel() override;

    // Takes a copy; throws std::invalid_argument for a table that is not a tourney table.
    void init(const table::ITableModel& table);
    void destroy() override;

    TourneyTableModel& tableModel() const { return *table_; }
    // The registered table itself, for the screens that follow it.
    const std::shared_ptr<TourneyTableModel>& sharedTableModel() const { return table_; }
    // A copy of the registered table for whoever keeps it longer.
    std::shared_ptr<TourneyTableModel> tableCopy() const;

    // Start = createDate + 2 minutes; (re)starts the countdown at once.
    void setTourneyStartedDate(double createDate);
    double tourneyStartedDateTime() const { return startedDateTime_; }
    sigc::connection addStartTourneyTickListener(DateTimer::Listener listener);
    DateTimer& countdown() { return countdown_; }

    void updateUsersCount(int count) { table_->setUsersCount(count); }
    int tableId() const { return table_->id(); }
    void setTableId(int id) { table_->setId(id); }
    std::string tourneyStatus() const { return table_->status(); }
    void setTourneyStatus(const std::string& status) { table_->setStatus(status); }

private:
    std::shared_ptr<CurrentDateTimeUtil> clock_;
    std::shared_ptr<TourneyTableModel> table_;
    DateTimer countdown_;
    double startedDateTime_ = std::nan("");
};

// What one start-up or reconnect validation gathers for its steps.
struct ValidateSnGTourneyModel {
    std::optional<TourneyValidateContract> tourneyContract;
    std::shared_ptr<TourneyTableModel> tourneyTableModel;
};

}  // namespace qx::tourney
