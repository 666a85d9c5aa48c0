/*
 * Builds criteria from given kinds, from an existing table or from a player's guid, and throws
 * when the source can't be expressed as criteria.
 */
#include "table/session/criteria/TableCriteriaFactory.h"

#include <stdexcept>

#include "core/utils/StringUtil.h"

namespace qx::table {

TableCriteria TableCriteriaFactory::createCriteria(const PokerType& pokerType, const GameType& gameType,
                                                   VideoType videoType, TableType tableType,
                                                   PlaceType placeType) {
    return TableCriteria(pokerType, gameType, videoType, tableType, placeType);
}

TableCriteria TableCriteriaFactory::createCriteriaByTableModel(const TableModel& table) {
    const PokerType* pokerType = PokerType::getTypeByValue(table.pokerType());
    const GameType* gameType = GameType::getTypeByValue(table.gameType());
    const auto placeType = place_type::getTypeByValue(table.tablePlacesCount());
    // Poker type, game type and seat count are looked up by value and can miss; they are checked
    // before being dereferenced below. Amount, guid and stake level keep their defaults, so the
    // result describes the table's kinds but not its stake.
    if (!pokerType || !gameType || !placeType) {
        throw std::invalid_argument("Value can't be null");
    }
    return TableCriteria(*pokerType, *gameType, video_type::getTypeByBool(table.video()),
                         table_type::getTypeByBool(table.fast()), *placeType);
}

TableCriteria TableCriteriaFactory::createCriteriaByGUID(const std::optional<std::string>& guid) {
    // The presence test comes first because the text check dereferences the guid.
    if (!guid || StringUtil::isTextNotValid(*guid)) {
        throw std::invalid_argument("guid is not valid");
    }
    TableCriteria criteria;
    criteria.setByGuid(*guid);
    return criteria;
}

}  // namespace qx::table
