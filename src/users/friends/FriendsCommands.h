#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/events/IQXEventDispatcher.h"
#include "platform/inject/SequenceCommand.h"
#include "platform/runtime/IRuntime.h"
#include "server/session/Neighbours.h"
#include "users/IUserModel.h"
#include "users/UserCommand.h"

namespace qx {

class FriendsService;
class IFriendsTableService;
class INotificationService;
class UserApplicationModel;
class UserFriendModel;
class UserService;

// "ask_for_friendship": 10 s, 2 attempts; a reply lists the user as an unconfirmed friend.
class AskForFriendshipCommand final : public UserCommand {
public:
    explicit AskForFriendshipCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    std::shared_ptr<FriendsService> friends_;
    std::shared_ptr<UserService> users_;
    std::shared_ptr<UserApplicationModel> me_;
    std::shared_ptr<UserBaseModel> user_;
};

// The request notification's yes: sends the acceptance, lists the requester as a
// confirmed friend (unless listed) and loads his information. Payload: the entry.
class AcceptFriendshipCommand final : public inject::SequenceCommand {
public:
    explicit AcceptFriendshipCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<UserFriendModel> entry_;
    std::shared_ptr<FriendsService> friends_;
    std::shared_ptr<UserApplicationModel> me_;
};

// The request notification's no (or swipe). Payload: the requester's id (std::string).
class DeclineFriendshipCommand final : public inject::ICommand {
public:
    explicit DeclineFriendshipCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<FriendsService> friends_;
    std::string globalUserId_;
};

// "on_cancel_friendship": sends the cancellation; the list changes with push 9.
class CancelFriendshipCommand final : public inject::ICommand {
public:
    explicit CancelFriendshipCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<FriendsService> friends_;
    std::shared_ptr<UserBaseModel> user_;
};

// Push 8: loads the friend's information, then tells the player. Payload: the entry.
class InvitingFriendshipCommand final : public inject::SequenceCommand {
public:
    explicit InvitingFriendshipCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<UserFriendModel> entry_;
    std::shared_ptr<INotificationService> notifications_;
};

// One friend's avatar, online state and table, every step run. Payload: the entry.
class GetOneFriendUserInfoCommand final : public inject::SequenceCommand {
public:
    explicit GetOneFriendUserInfoCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<UserFriendModel> entry_;
    logging::LoggerPtr log_;
};

// The online state of a non-empty list of ids, 5 s, 3 attempts; only ever sets users online.
class GetUsersOnlineInfoCommand final : public UserCommand {
public:
    explicit GetUsersOnlineInfoCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    std::shared_ptr<server::IUserInfoService> userInfo_;
    std::shared_ptr<UserService> users_;
    std::vector<std::string> ids_;
};

// "ON_GET_USERS_ONLINE": the online state of the given users, then the result notice.
class GetUsersOnlineCommand final : public UserCommand {
public:
    explicit GetUsersOnlineCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    std::shared_ptr<server::IUserInfoService> userInfo_;
    std::shared_ptr<IQXEventDispatcher> bus_;
    std::vector<std::shared_ptr<IUserModel>> users_;
};

// The current tables of a non-empty list of ids, 5 s, 3 attempts; each listed friend
// the reply names takes his record.
class GetFriendsTableInfoCommand final : public UserCommand {
public:
    explicit GetFriendsTableInfoCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    std::shared_ptr<IFriendsTableService> tables_;
    std::shared_ptr<UserApplicationModel> me_;
    std::vector<std::string> ids_;
};

// After start-up: social friends (for the realms that have them), in-game
// friends, then the online state of all. Every step runs.
class PrepareFriendsCommand final : public inject::SequenceCommand {
public:
    static constexpr std::int64_t SOCIAL_LOOKUP_TIMEOUT_MS = 30000;

    explicit PrepareFriendsCommand(inject::Injector& injector);
    void execute() override;

private:
    logging::LoggerPtr log_;
    std::shared_ptr<server::ISocialService> social_;
    std::shared_ptr<UserApplicationModel> me_;
};

// The social network's friends who use the application, through the sign-in adapter;
// gives up after 30 s so the loading and the start-up steps after it end.
class GetMySocialFriendCommand final : public inject::AsyncCommand {
public:
    explicit GetMySocialFriendCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<runtime::IRuntime> runtime_;
    std::shared_ptr<server::ISocialService> social_;
    runtime::ScopedTimer timeOut_;
};

// The three friends requests of the loading, each 3 attempts on the transport's time-out.
class UpdateSocialFriendsCommand final : public UserCommand {
public:
    explicit UpdateSocialFriendsCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    std::shared_ptr<FriendsService> friends_;
    std::shared_ptr<server::ISocialService> social_;
};

// One list of friends' ids; each id is listed with the signed-in player.
class FriendsListCommand : public UserCommand {
public:
    void execute() override;
    void executeInternal() override;

protected:
    using Add = std::function<void(const std::shared_ptr<UserFriendModel>& entry)>;

    explicit FriendsListCommand(inject::Injector& injector);
    virtual void request(FriendsService& friends, std::shared_ptr<server::IResponder> responder) = 0;
    // Lists the reply's ids; false for a reply that is not the list.
    virtual bool list(const server::Result& reply) = 0;
    // Lists each id with add; a blank id is logged with what.
    void listIds(const std::vector<std::string>& ids, const char* what, const Add& add);

    std::shared_ptr<UserApplicationModel> me_;

private:
    std::shared_ptr<FriendsService> friends_;
    std::shared_ptr<UserService> users_;
};

class GetSocialFriendsCommand final : public FriendsListCommand {
public:
    explicit GetSocialFriendsCommand(inject::Injector& injector) : FriendsListCommand(injector) {}

private:
    void request(FriendsService& friends, std::shared_ptr<server::IResponder> responder) override;
    bool list(const server::Result& reply) override;
};

class GetPokerFriendsCommand final : public FriendsListCommand {
public:
    explicit GetPokerFriendsCommand(inject::Injector& injector) : FriendsListCommand(injector) {}

private:
    void request(FriendsService& friends, std::shared_ptr<server::IResponder> responder) override;
    bool list(const server::Result& reply) override;
};

// The online state and the tables of every listed friend, one request each.
class GetFriendsUserInfoCommand final : public inject::SequenceCommand {
public:
    explicit GetFriendsUserInfoCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<UserApplicationModel> me_;
    logging::LoggerPtr log_;
};

// The friends page: makes sure the friends of one page have their avatar records.
class GetPullFriendsInfoListener {
public:
    virtual ~GetPullFriendsInfoListener() = default;
    virtual void onPullFriendsComplete(const std::vector<std::shared_ptr<UserFriendModel>>& page) = 0;
    virtual void onPullFriendsError() = 0;
};

struct PullFriendsPayload {
    std::vector<std::string> ids;
    std::shared_ptr<GetPullFriendsInfoListener> listener;
};

class GetPullFriendsAvatarCommand final : public inject::SequenceCommand {
public:
    explicit GetPullFriendsAvatarCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<PullFriendsPayload> payload_;
    std::shared_ptr<UserApplicationModel> me_;
};

}  // namespace qx
