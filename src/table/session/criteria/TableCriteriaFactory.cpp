#include "table/session/criteria/TableCriteriaFactory.h"

#include <stdexcept>

#include "core/utils/StringUtil.h"

namespace qx::table {

TableCriteria TableCriteriaFactory::createCriteria(const PokerType& pokerType, const GameType& gameType,
                                                   VideoType videoType, TableType tableType,
                                                   PlaceType placeType) {
    return TableCriteria(pokerType, gameType, videoType, tableType, placeType);
}

TableCriteria TableCriteriaFactory::createCriteriaByGUID(const std::optional<std::string>& guid) {
    if (!guid || StringUtil::isTextNotValid(*guid)) {
        throw std::invalid_argument("guid is not valid");
    }
    TableCriteria criteria;
    criteria.setByGuid(*guid);
    return criteria;
}

}  // namespace qx::table
