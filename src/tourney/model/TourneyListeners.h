#pragma once

#include <optional>
#include <string>

namespace qx::table {
class ITableModel;
}

namespace qx::tourney {

// How the registration command reports to whoever asked for it.
class ITourneyRegisterListener {
public:
    virtual ~ITourneyRegisterListener() = default;
    // The server answered "OK"; table is a copy of the one registered at.
    virtual void onCompleteTourneyRegisterHandler(const table::ITableModel& table) = 0;
    // A refusal (its status) or a failed request (no status).
    virtual void onErrorTourneyRegisterHandler(const table::ITableModel& table,
                                               const std::optional<std::string>& registerStatus) = 0;
};

class ITourneyDeregisterListener {
public:
    virtual ~ITourneyDeregisterListener() = default;
    virtual void onCompleteTourneyDeregisterHandler(int tableId) = 0;
    virtual void onErrorTourneyDeregisterHandler() = 0;
};

}  // namespace qx::tourney
