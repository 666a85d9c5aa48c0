#pragma once

#include <memory>
#include <optional>

#include "core/events/IQXEventDispatcher.h"
#include "platform/inject/Command.h"
#include "platform/inject/Injector.h"
#include "table/model/game/EntryGamePointData.h"
#include "table/session/criteria/TableCriteria.h"
#include "users/records/UserContracts.h"

namespace qx::table {

class IFriendTableTourney;
class ISnGTourneyGameService;
class PokerGameModelWrapper;

// The data of "goto_friend_table": the criteria by the friend's id, his table and the
// popup to return to after leaving it.
struct FriendTableData {
    std::shared_ptr<TableCriteria> tableCriteria;
    UserTableModel tableModel;
    std::optional<EntryGamePointData> entryData;
};

// "goto_friend_table": a cash table is entered (unless the player sits in a tourney,
// who is asked to leave it first); a sit-and-go table opens the player's own sit-and-go
// or the tourney's information. Nothing is awaited.
class GoToFriendTableCommand final : public inject::ICommand {
public:
    explicit GoToFriendTableCommand(inject::Injector& injector);
    void execute() override;

private:
    std::optional<FriendTableData> data_;
    std::shared_ptr<PokerGameModelWrapper> wrapper_;
    std::shared_ptr<ISnGTourneyGameService> tourneys_;
    std::shared_ptr<IFriendTableTourney> tourney_;
    std::shared_ptr<IQXEventDispatcher> bus_;
};

}  // namespace qx::table
