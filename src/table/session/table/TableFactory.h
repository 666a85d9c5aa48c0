#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "table/session/table/TableModel.h"

namespace qx::table {

class ITableFactory {
public:
    virtual ~ITableFactory() = default;
    // A new model filled from the record; throws what its init throws.
    virtual std::unique_ptr<TableModel> getTableByContract(const TableContract& record) = 0;
    // One model per record, in order; empty for a missing list.
    virtual std::vector<std::unique_ptr<TableModel>> getTablesByContract(
        const std::optional<std::vector<TableContract>>& records) = 0;
};

// One instance for the run, from the injector.
class TableFactory final : public ITableFactory {
public:
    // Makes the empty model of a tourney table; until tourneys are built, their
    // tables are plain table models marked as tourneys by their game type.
    using TourneyModelMaker = std::function<std::unique_ptr<TableModel>()>;

    explicit TableFactory(TourneyModelMaker tourneyModel = {}) : tourneyModel_(std::move(tourneyModel)) {}

    std::unique_ptr<TableModel> getTableByContract(const TableContract& record) override;
    std::vector<std::unique_ptr<TableModel>> getTablesByContract(
        const std::optional<std::vector<TableContract>>& records) override;

private:
    TourneyModelMaker tourneyModel_;
};

}  // namespace qx::table
