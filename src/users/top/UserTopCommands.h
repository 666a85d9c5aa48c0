#pragma once

#include <memory>

#include "platform/inject/Command.h"
#include "platform/inject/SequenceCommand.h"
#include "users/UserCommand.h"
#include "users/profile/LoadCommands.h"
#include "users/top/UserTopModel.h"

namespace qx {

class UserTopService;

// What the steps of one top load share: the id, the list they fill and whether
// the list step succeeded.
struct TopLoad {
    std::int32_t type = 0;
    UserTopList list;
    bool loaded = false;
};

// Refuses a top whose load runs (its reply will come) and one that is cached
// (replied at once); approves the rest.
class GetUserTopGuard final : public inject::IGuard {
public:
    explicit GetUserTopGuard(inject::Injector& injector);
    bool approve() override;

private:
    std::shared_ptr<UserTopService> tops_;
    std::int32_t type_ = -1;
};

// The top's list, 5 s, up to 3 attempts; a connection error ends it at once.
class GetTopDataCommand final : public UserCommand {
public:
    explicit GetTopDataCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    std::shared_ptr<UserTopService> tops_;
    std::shared_ptr<TopLoad> load_;
};

// The avatars of the listed users in one request.
class GetTopUsersAvatarListCommand final : public UsersAvatarListCommand {
public:
    explicit GetTopUsersAvatarListCommand(inject::Injector& injector);

private:
    std::vector<std::string> ids() const override;
    std::shared_ptr<TopLoad> load_;
};

// "get_user_top": the list, then its avatars; caches and replies at the end.
class GetUserTopCommand final : public inject::SequenceCommand {
public:
    explicit GetUserTopCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<UserTopService> tops_;
    logging::LoggerPtr log_;
    std::shared_ptr<TopLoad> load_ = std::make_shared<TopLoad>();
};

}  // namespace qx
