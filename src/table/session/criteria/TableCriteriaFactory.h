#pragma once

#include <optional>
#include <string>

#include "table/session/criteria/TableCriteria.h"
#include "table/session/table/TableModel.h"

namespace qx::table {

class ITableCriteriaFactory {
public:
    virtual ~ITableCriteriaFactory() = default;
    virtual TableCriteria createCriteria(const PokerType& pokerType, const GameType& gameType,
                                         VideoType videoType, TableType tableType, PlaceType placeType) = 0;
    // The kinds of a table; throws std::invalid_argument for kinds of no member.
    virtual TableCriteria createCriteriaByTableModel(const TableModel& table) = 0;
    // All kinds ANY; a missing or blank guid is refused with std::invalid_argument "guid is not valid".
    virtual TableCriteria createCriteriaByGUID(const std::optional<std::string>& guid) = 0;
};

class TableCriteriaFactory final : public ITableCriteriaFactory {
public:
    TableCriteria createCriteria(const PokerType& pokerType, const GameType& gameType, VideoType videoType,
                                 TableType tableType, PlaceType placeType) override;
    TableCriteria createCriteriaByTableModel(const TableModel& table) override;
    TableCriteria createCriteriaByGUID(const std::optional<std::string>& guid) override;
};

}  // namespace qx::table
