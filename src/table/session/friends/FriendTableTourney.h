#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace qx::table {

class TableCriteria;

// The sit-and-go side of following a friend (the tourney feature's popups and its
// registration), under the names that feature gives them.
class IFriendTableTourney {
public:
    virtual ~IFriendTableTourney() = default;
    // The table of the registered sit-and-go; none without a registration.
    virtual std::optional<std::int32_t> registeredTableId() const = 0;
    // PopupExitTourneyView: offers to leave the tourney and enter the friend's table by the criteria.
    virtual void showPopupExitTourneyView(const std::shared_ptr<TableCriteria>& criteria) = 0;
    // PopupSnGGameView: the player's own sit-and-go.
    virtual void showPopupSnGGameView() = 0;
    // PopupTourneyInfo: loads the tourney table by its id and shows its information.
    virtual void showPopupTourneyInfo(std::int32_t tableId, const std::string& tableName) = 0;
};

}  // namespace qx::table
