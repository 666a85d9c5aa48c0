/*
 * Decides what following a friend to his table leads to, by the game type of that table. The
 * constructor copies the data out of the event, and execute() turns it into an enter event on the
 * bus or into one of the tourney popups.
 */
#include "table/session/friends/GoToFriendTableCommand.h"

#include "core/errors/Error.h"
#include "core/events/EventDataOf.h"
#include "table/model/flow/PokerGameModelWrapper.h"
#include "table/model/game/PokerGameModel.h"
#include "table/session/entry/EnterGameEvent.h"
#include "table/session/friends/FriendTableTourney.h"
#include "table/session/game/SessionNeighbours.h"

namespace qx::table {

namespace {

constexpr const char* REGULAR = "REGULAR";
constexpr const char* SIT_N_GO = "SIT_N_GO";

}  // namespace

GoToFriendTableCommand::GoToFriendTableCommand(inject::Injector& injector)
    : wrapper_(injector.tryGetInstance<PokerGameModelWrapper>()),
      tourneys_(injector.tryGetInstance<ISnGTourneyGameService>()),
      tourney_(injector.getInstance<IFriendTableTourney>()),
      bus_(injector.getInstance<IQXEventDispatcher>()) {
    if (const auto event = injector.tryGetInstance<events::Event>()) {
        // Data of another type gives null; data_ then stays empty and execute() throws.
        if (const auto* data = dataOf<FriendTableData>(*event)) {
            data_ = *data;
        }
    }
}

void GoToFriendTableCommand::execute() {
    if (!data_) {
        throw Error("goto_friend_table without its data");
    }
    const UserTableModel& table = data_->tableModel;
    if (table.gameType == REGULAR) {
        const PokerGameModelPtr current = wrapper_ ? wrapper_->pokerGameModel() : nullptr;
        // Being at a tourney table is not enough for the question: a player who watches without a
        // seat goes straight to the entry.
        if (current && current->isTourney() && current->mePokerPlayerIsSitting()) {
            tourney_->showPopupExitTourneyView(data_->tableCriteria);
            return;
        }
        EnterGameEvent enter(EnterGameTablePayload::withCriteria(data_->tableCriteria), data_->entryData);
        bus_->dispatchEvent(enter);
        return;
    }
    if (table.gameType == SIT_N_GO) {
        // An empty registeredTableId() equals no id, so a player without a registration gets the
        // tourney's information, as does one registered at table 7 who follows a friend to table
        // 9.
        const bool registeredHere =
            tourneys_ && tourneys_->isTourneyAvailable() && tourney_->registeredTableId() == table.tableId;
        if (registeredHere) {
            tourney_->showPopupSnGGameView();
        } else {
            tourney_->showPopupTourneyInfo(table.tableId, table.tableName);
        }
        return;
    }
    throw Error("Invalid game type. For future");
}

}  // namespace qx::table
