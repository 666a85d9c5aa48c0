#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/events/Event.h"
#include "table/model/game/EntryGamePointData.h"
#include "table/session/criteria/TableCriteria.h"
#include "table/session/table/TableModel.h"

namespace qx::table {

// How the table of an entry is found. A plain value: its criteria and table description
// are shared with the sender (a fast sit-down lowers the sender's amount).
struct EnterGameTablePayload {
    bool fastSitDown = false;
    std::shared_ptr<TableCriteria> criteria;
    std::shared_ptr<TableModel> tableModel;
    std::int32_t tableId = 0;
    bool takeSngTablePlace = false;

    static EnterGameTablePayload withCriteria(std::shared_ptr<TableCriteria> criteria,
                                              bool fastSitDown = false, bool takeSngTablePlace = false) {
        return {fastSitDown, std::move(criteria), nullptr, 0, takeSngTablePlace};
    }
    static EnterGameTablePayload withTableModel(std::shared_ptr<TableModel> tableModel,
                                                bool takeSngTablePlace = false) {
        return {false, nullptr, std::move(tableModel), 0, takeSngTablePlace};
    }
    static EnterGameTablePayload withTableID(std::int32_t tableId, bool takeSngTablePlace = false) {
        return {false, nullptr, nullptr, tableId, takeSngTablePlace};
    }
    std::string toString() const;
};

// The request to enter a table, with the popup to return to after leaving it.
class EnterGameEvent final : public events::Event {
public:
    static constexpr const char* ENTER_GAME = "enter_game";

    explicit EnterGameEvent(EnterGameTablePayload tablePayload,
                            std::optional<EntryGamePointData> entryData = std::nullopt)
        : events::Event(ENTER_GAME),
          tablePayload_(std::move(tablePayload)),
          entryData_(std::move(entryData)) {}

    const EnterGameTablePayload& tablePayload() const { return tablePayload_; }
    const std::optional<EntryGamePointData>& entryData() const { return entryData_; }

    std::unique_ptr<events::Event> clone() const override {
        return std::make_unique<EnterGameEvent>(tablePayload_, entryData_);
    }
    std::string toString() const override;

private:
    EnterGameTablePayload tablePayload_;
    std::optional<EntryGamePointData> entryData_;
};

}  // namespace qx::table
