#pragma once

#include <memory>
#include <optional>
#include <string>

#include "table/session/criteria/TableCriteria.h"

namespace qx {
class UserBaseModel;
}

namespace qx::table {

class RoomModel;

// The values of an entry point's popup (the payload of EntryGamePointData), and the
// data each reopened popup receives.
struct EntryPointValues {
    std::shared_ptr<RoomModel> room;
    std::optional<TableCriteria> tableCriteria;
    std::shared_ptr<UserBaseModel> user;
    std::optional<std::string> openPage;
};

// The popups an entry can return to.
struct EntryPopups {
    static constexpr const char* QUICK_GAME = "PopupQuickGameView";
    static constexpr const char* QUICK_GAME_TABLES = "PopupQuickGameTablesView";
    static constexpr const char* USER_PROFILE = "PopupUserProfile";
};

}  // namespace qx::table
