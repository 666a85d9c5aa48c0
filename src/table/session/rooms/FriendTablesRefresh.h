#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/logging/ILogger.h"
#include "platform/inject/Injector.h"
#include "server/Result.h"

namespace qx {
class UserFriendModel;
}
namespace qx::server {
class IPokerUserProvider;
}

namespace qx::table {

class ISessionUser;
class RoomService;

// Push 20, a friend's table changed: the friend entry takes the record, and every
// room's listing of the new and of the former table recomputes its friend flag.
class FriendTablesRefresh {
public:
    using FindFriend = std::function<std::shared_ptr<UserFriendModel>(const std::string& globalUserId)>;

    FriendTablesRefresh(std::shared_ptr<server::IPokerUserProvider> provider, FindFriend findFriend,
                        std::shared_ptr<ISessionUser> user, std::shared_ptr<RoomService> rooms,
                        logging::LoggerPtr logger);
    explicit FriendTablesRefresh(inject::Injector& injector);
    ~FriendTablesRefresh();

    void start();
    void stop();
    void onFriendBoardChange(const server::Result& data);

private:
    void refresh(std::int32_t tableId);

    std::shared_ptr<server::IPokerUserProvider> provider_;
    FindFriend findFriend_;
    std::shared_ptr<ISessionUser> user_;
    std::shared_ptr<RoomService> rooms_;
    logging::LoggerPtr logger_;
    server::ResultHandler handler_;
};

}  // namespace qx::table
