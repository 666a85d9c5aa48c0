#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/inject/SequenceCommand.h"
#include "server/providers/IPokerUserProvider.h"
#include "server/session/Neighbours.h"
#include "users/UserCommand.h"
#include "users/UserListeners.h"

namespace qx {

class INotificationService;
class IUserApplicationService;
class UserApplicationModel;
class UserOnlineStatusService;
namespace device {
class IAnalyticsTracker;
}
namespace locale {
class ILocaleUtil;
}
namespace theme {
class IPromptManager;
}

// "get_user_respects": one attempt, 5 s.
class GetUserRespectsCommand final : public UserCommand {
public:
    explicit GetUserRespectsCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    std::shared_ptr<server::IPokerUserProvider> provider_;
    std::shared_ptr<UserApplicationModel> me_;
    std::shared_ptr<UserBaseModel> user_;
    std::shared_ptr<IGetUserRespectsListener> listener_;
};

// "get_available_respects": the signed-in player's count, 10 s, up to 3 attempts.
class GetUserAvailableRespectsCommand final : public UserCommand {
public:
    explicit GetUserAvailableRespectsCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    std::shared_ptr<server::IPokerUserProvider> provider_;
    std::shared_ptr<UserApplicationModel> me_;
    std::shared_ptr<IGetUserAvailableRespectsListener> listener_;
};

// "get_user_avatar_model", or a step with the user as payload: 5 s, up to 3
// attempts, a connection error ends it at once.
class GetUserAvatarModelCommand final : public UserCommand {
public:
    explicit GetUserAvatarModelCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    std::shared_ptr<server::IUserInfoService> userInfo_;
    std::shared_ptr<UserBaseModel> user_;
};

// One "getUsersAvatarList" for the ids the command names when an attempt starts:
// 5 s, up to 3 attempts, a connection error ends it at once. The service hands
// each avatar to its user on the way.
class UsersAvatarListCommand : public UserCommand {
public:
    void execute() override;
    void executeInternal() override;

protected:
    explicit UsersAvatarListCommand(inject::Injector& injector);
    virtual std::vector<std::string> ids() const = 0;

private:
    std::shared_ptr<server::IUserInfoService> userInfo_;
};

// A step with the ids as payload (at least one).
class GetUsersAvatarModelCommand final : public UsersAvatarListCommand {
public:
    explicit GetUsersAvatarModelCommand(inject::Injector& injector);
    void execute() override;

private:
    std::vector<std::string> ids() const override { return ids_; }
    std::vector<std::string> ids_;
};

// "get_user_profile_model": 10 s, up to 3 attempts (connection errors too).
class GetUserProfileCommand final : public UserCommand {
public:
    explicit GetUserProfileCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    std::shared_ptr<server::IUserInfoService> userInfo_;
    std::string globalUserId_;
    std::shared_ptr<IGetUserProfileListener> listener_;
};

// "get_full_user_profile": profile, currencies, online state and received respects in turn.
class GetFullUserProfileCommand final : public UserCommand {
public:
    explicit GetFullUserProfileCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<UserBaseModel> user_;
    std::shared_ptr<IGetFullUserProfileListener> listener_;
    std::unique_ptr<inject::SequenceCommand> sequence_;
};

// After each hand: the signed-in player's statistics, 5 s, up to 3 attempts.
class GetUserStatisticsCommand final : public UserCommand {
public:
    explicit GetUserStatisticsCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    std::shared_ptr<server::IUserInfoService> userInfo_;
    std::shared_ptr<UserApplicationModel> me_;
};

// "unlock_social_profile": one request, 5 s; a failure is reported by a toast.
class UnlockUserSocialCommand final : public UserCommand {
public:
    explicit UnlockUserSocialCommand(inject::Injector& injector);
    void execute() override;

private:
    void fail();
    std::shared_ptr<server::IUserInfoService> userInfo_;
    std::shared_ptr<UserApplicationModel> me_;
    std::shared_ptr<device::IAnalyticsTracker> analytics_;
    std::shared_ptr<INotificationService> notifications_;
    std::shared_ptr<locale::ILocaleUtil> texts_;
    std::shared_ptr<theme::IPromptManager> prompts_;
    std::shared_ptr<UserBaseModel> user_;
    std::shared_ptr<IUnlockUserSocialListener> listener_;
};

// "on_user_change_nickname_request": one attempt, 5 s.
class ChangeNickNameCommand final : public UserCommand {
public:
    explicit ChangeNickNameCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<IUserApplicationService> service_;
    std::shared_ptr<UserApplicationModel> me_;
    std::shared_ptr<device::IAnalyticsTracker> analytics_;
    std::shared_ptr<theme::IPromptManager> prompts_;
    std::shared_ptr<locale::ILocaleUtil> texts_;
};

// "on_user_change_anonymity_request": one attempt, 5 s; a failure shows nothing.
class ChangeAnonymityCommand final : public UserCommand {
public:
    explicit ChangeAnonymityCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<IUserApplicationService> service_;
};

// Empties the signed-in player in place: destroy, then initialise the same instance.
class DisposeUserApplicationCommand final : public inject::ICommand {
public:
    explicit DisposeUserApplicationCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<UserApplicationModel> me_;
    logging::LoggerPtr log_;
};

// A step of the full profile: the user's online state, 5 s, 2 attempts; any reply succeeds.
class GetUserOnlineStatusCommand final : public UserCommand {
public:
    explicit GetUserOnlineStatusCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    std::shared_ptr<UserOnlineStatusService> online_;
    std::shared_ptr<UserBaseModel> user_;
};

}  // namespace qx
