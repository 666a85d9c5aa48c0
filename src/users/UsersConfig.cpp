#include "users/UsersConfig.h"

#include "base/ApplicationEvent.h"
#include "users/FriendsEvent.h"
#include "users/profile/LoadCommands.h"
#include "users/currency/CurrencyService.h"
#include "users/friends/FriendsCommands.h"
#include "users/friends/FriendsService.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserApplicationService.h"
#include "users/profile/UserInfoService.h"
#include "users/profile/UserOnlineStatusService.h"
#include "users/profile/UserService.h"
#include "users/standin/UsersStandIns.h"
#include "users/top/UserTopCommands.h"
#include "users/top/UserTopService.h"

namespace qx {

void mapUsersServices(inject::Injector& injector) {
    injector.map<UserApplicationModel>().toEagerSingleton();
    injector.map<UserService>().toSingleton();
    injector.map<IUserInfoService>().toSingleton<UserInfoService>();
    injector.map<IUserApplicationService>().toSingleton<UserApplicationService>();
    injector.map<ICurrencyService>().toSingleton<CurrencyService>();
    injector.map<FriendsService>().toSingleton();
    injector.map<UserOnlineStatusService>().toSingleton();
    injector.map<UserTopService>().toSingleton();
}

void mapUsersCommands(inject::CommandMap& commands) {
    commands.map(UserEvent::GET_USER_AVATAR_MODEL).toCommand<GetUserAvatarModelCommand>();
    commands.map(UserEvent::GET_USER_PROFILE_MODEL).toCommand<GetUserProfileCommand>();
    commands.map(UserEvent::GET_FULL_USER_PROFILE).toCommand<GetFullUserProfileCommand>();
    commands.map(UserEvent::UNLOCK_SOCIAL_PROFILE).toCommand<UnlockUserSocialCommand>();
    commands.map(UserEvent::ON_USER_CHANGE_NICKNAME_REQUEST).toCommand<ChangeNickNameCommand>();
    commands.map(UserEvent::ON_USER_CHANGE_ANONYMITY_REQUEST).toCommand<ChangeAnonymityCommand>();
    commands.map(UserEvent::GET_USER_CURRENCIES).toCommand<GetUserCurrenciesCommand>();
    commands.map(UserEvent::GET_USER_RESPECTS).toCommand<GetUserRespectsCommand>();
    commands.map(UserEvent::GET_AVAILABLE_RESPECTS).toCommand<GetUserAvailableRespectsCommand>();
    commands.map(UserEvent::ON_GET_USERS_ONLINE).toCommand<GetUsersOnlineCommand>();
    commands.map(FriendsEvent::ASK_FOR_FRIENDSHIP).toCommand<AskForFriendshipCommand>();
    commands.map(FriendsEvent::ON_CANCEL_FRIENDSHIP).toCommand<CancelFriendshipCommand>();
    commands.map(ApplicationEvent::GET_USER_TOP).toCommand<GetUserTopCommand>().withGuards<GetUserTopGuard>();
}

void mapUsersStandIns(inject::Injector& injector) {
    const auto log = injector.getInstance<logging::ILogger>();
    injector.map<IPromptManager>().toValue(std::make_shared<StandInPromptManager>(log));
    injector.map<INotificationService>().toValue(std::make_shared<StandInNotificationService>(log));
    if (!injector.hasMapping<ISocialService>()) {
        injector.map<ISocialService>().toValue(std::make_shared<StandInSocialService>(log));
    }
}

}  // namespace qx
