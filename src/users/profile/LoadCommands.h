#pragma once

#include <memory>
#include <string>
#include <vector>

#include "users/profile/UserCommand.h"
#include "users/UserListeners.h"

namespace qx {

class ICurrencyService;
class IUserInfoService;
class UserApplicationModel;

// "get_user_currencies": the balances of the event's user, 5 s, up to 3 attempts.
class GetUserCurrenciesCommand final : public UserCommand {
public:
    explicit GetUserCurrenciesCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    std::shared_ptr<UserBaseModel> user_;
    std::shared_ptr<IGetUserCurrencyListener> listener_;
};

// "get_user_respects": one attempt, 5 s.
class GetUserRespectsCommand final : public UserCommand {
public:
    explicit GetUserRespectsCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    void fail();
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
    std::shared_ptr<UserBaseModel> user_;
};

// A step with the ids as payload: one bulk request, 5 s, up to 3 attempts.
class GetUsersAvatarModelCommand final : public UserCommand {
public:
    explicit GetUsersAvatarModelCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    std::vector<std::string> ids_;
};

// "get_user_profile_model": 10 s, up to 3 attempts (connection errors too).
class GetUserProfileCommand final : public UserCommand {
public:
    explicit GetUserProfileCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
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
    std::unique_ptr<inject::AsyncCommand> sequence_;
};

// After each hand: the signed-in player's statistics, 5 s, up to 3 attempts.
class GetUserStatisticsCommand final : public UserCommand {
public:
    explicit GetUserStatisticsCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;
};

// "unlock_social_profile": one request, 5 s; a failure is reported by a toast.
class UnlockUserSocialCommand final : public UserCommand {
public:
    explicit UnlockUserSocialCommand(inject::Injector& injector);
    void execute() override;

private:
    void fail();
    std::shared_ptr<UserBaseModel> user_;
    std::shared_ptr<IUnlockUserSocialListener> listener_;
};

// "on_user_change_nickname_request": one attempt, 5 s.
class ChangeNickNameCommand final : public UserCommand {
public:
    explicit ChangeNickNameCommand(inject::Injector& injector);
    void execute() override;
};

// "on_user_change_anonymity_request": one attempt, 5 s; a failure shows nothing.
class ChangeAnonymityCommand final : public UserCommand {
public:
    explicit ChangeAnonymityCommand(inject::Injector& injector);
    void execute() override;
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

}  // namespace qx

namespace qx {

// A step of the full profile: the user's online state, 5 s, 2 attempts; any reply succeeds.
class GetUserOnlineStatusCommand final : public UserCommand {
public:
    explicit GetUserOnlineStatusCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    std::shared_ptr<UserBaseModel> user_;
};

}  // namespace qx
