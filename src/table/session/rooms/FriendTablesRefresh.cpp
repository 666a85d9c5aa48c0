/*
 * Keeps the friend marks in the lobby's table lists in step with pushes about friends changing
 * tables. A push is matched to a friend entry, the entry takes the new record, and then the tables
 * it names are recomputed in the rooms. The handler is registered by start and removed by stop,
 * which the destructor also calls.
 */
#include "table/session/rooms/FriendTablesRefresh.h"

#include <optional>

#include "server/providers/IPokerUserProvider.h"
#include "table/session/game/SessionNeighbours.h"
#include "table/session/rooms/RoomService.h"
#include "users/friends/UserFriendModel.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::table {

// The handler captures this, so it must be removed before the object goes.
FriendTablesRefresh::FriendTablesRefresh(std::shared_ptr<server::IPokerUserProvider> provider,
                                         FindFriend findFriend, std::shared_ptr<ISessionUser> user,
                                         std::shared_ptr<RoomService> rooms, logging::LoggerPtr logger)
    : provider_(std::move(provider)),
      findFriend_(std::move(findFriend)),
      user_(std::move(user)),
      rooms_(std::move(rooms)),
      logger_(std::move(logger)),
      handler_([this](const server::Result& data) { onFriendBoardChange(data); }) {}

FriendTablesRefresh::FriendTablesRefresh(inject::Injector& injector)
    : FriendTablesRefresh(
          injector.getInstance<server::IPokerUserProvider>(),
          [me = injector.getInstance<UserApplicationModel>()](
              const std::string& id) -> std::shared_ptr<UserFriendModel> {
              // Null entries in the friend list are skipped, and an unknown id gives null.
              for (const auto& entry : me->friends()) {
                  if (entry && entry->globalUserId() == id) {
                      return entry;
                  }
              }
              return nullptr;
          },
          injector.getInstance<ISessionUser>(), injector.getInstance<RoomService>(),
          injector.getInstanceFor<logging::ILogger>(inject::InjectionTarget(typeid(FriendTablesRefresh)))) {}

FriendTablesRefresh::~FriendTablesRefresh() {
    stop();
}

void FriendTablesRefresh::start() {
    auto listener = provider_->friendBoardChangeListener();
    listener.setResultClassType<UserTableModel>();
    listener.addResultHandler(handler_);
    listener.execute();
}

void FriendTablesRefresh::stop() {
    // Removal passes the same handler_ member that start registered, so the two calls must keep
    // using it.
    provider_->friendBoardChangeListener().removeResultHandler(handler_);
}

void FriendTablesRefresh::onFriendBoardChange(const server::Result& data) {
    const auto* record = data.get<UserTableModel>();
    if (!record) {
        logger_->error("onFriendBoardChange invalid contract: {0}", data.toString());
        return;
    }
    const std::string id = record->globalUserId.value_or("");
    const auto entry = findFriend_(id);
    if (!entry) {
        logger_->warn("user friend not found (change table): {0}", id);
        return;
    }
    // Copied before changeTable replaces it. For a friend moving from table 12 to 30, 30 is
    // refreshed first and then 12.
    const std::optional<UserTableModel> kept = entry->tableModel();
    entry->changeTable(*record);
    refresh(record->tableId);
    if (kept) {
        refresh(kept->tableId);
    }
}

void FriendTablesRefresh::refresh(std::int32_t tableId) {
    for (const auto& room : rooms_->rooms()) {
        if (TableModel* table = room->getTableById(tableId)) {
            // Recomputed instead of set from the push, because another friend may still sit at the
            // table the first one left.
            table->setIsFriendSitting(user_->isSittingFriendAtTable(tableId));
        }
    }
}

}  // namespace qx::table
