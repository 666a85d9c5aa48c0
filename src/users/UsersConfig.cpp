/*
 * Wires user data into the injector and the command map. The make functions at the top build one
 * service each from what the injector holds, and they run on the first request for that service,
 * so the mapping calls below need no connection yet. The signed-in player's model is mapped first,
 * the registry is built over it, and the request services use both. The command entries tie each
 * event type to the command that answers it.
 */
#include "users/UsersConfig.h"

#include <functional>

#include "base/ApplicationEvent.h"
#include "core/locale/ILocaleUtil.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/inject/MadeOnce.h"
#include "theme/popups/IPromptManager.h"
#include "users/FriendsEvent.h"
#include "users/currency/CurrencyCommands.h"
#include "users/currency/ICurrencyService.h"
#include "users/friends/FriendsCommands.h"
#include "users/friends/FriendsService.h"
#include "users/neighbours/Neighbours.h"
#include "users/profile/LoadCommands.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserApplicationService.h"
#include "users/profile/UserInfoService.h"
#include "users/profile/UserOnlineStatusService.h"
#include "users/profile/UserService.h"
#include "users/top/UserTopCommands.h"
#include "users/top/UserTopService.h"

namespace qx {

namespace {

using inject::Injector;

// The logger of the class, as a class the injector makes gets it.
template <class T>
logging::LoggerPtr loggerOf(Injector& injector) {
    // A free function has no class of its own to be injected into, so the target names T; the
    // logger then comes as it would for a T made by the injector.
    return injector.getInstanceFor<logging::ILogger>(inject::InjectionTarget(typeid(T)));
}

using inject::mapMadeOnce;

// Asks for UserService, so mapUserRegistry must have run before the first request for this
// service.
std::shared_ptr<server::IUserInfoService> makeUserInfoService(Injector& i) {
    return std::make_shared<UserInfoService>(UserInfoService::Services{
        i.getInstance<server::IPokerUserProvider>(), i.getInstance<server::IUserProvider>(),
        i.getInstance<server::IAuthProvider>(), i.getInstance<UserService>(),
        // The avatar lists' refusals go to the run's logger.
        i.getInstanceFor<logging::ILogger>(inject::InjectionTarget())});
}

std::shared_ptr<IUserApplicationService> makeUserApplicationService(Injector& i) {
    // The runtime is passed as a plain pointer, which keeps nothing alive: whoever owns the
    // runtime must hold it for as long as the service uses it.
    return std::make_shared<UserApplicationService>(UserApplicationService::Services{
        i.getInstance<runtime::IRuntime>().get(), i.getInstance<server::IPokerUserProvider>(),
        i.getInstance<UserService>(), i.getInstance<ICurrencyService>(),
        i.getInstance<INotificationService>(), i.getInstance<theme::IPromptManager>(),
        i.getInstance<locale::ILocaleUtil>(), loggerOf<UserApplicationService>(i)});
}

std::shared_ptr<FriendsService> makeFriendsService(Injector& i) {
    return std::make_shared<FriendsService>(FriendsService::Services{
        i.getInstance<server::IPokerUserProvider>(), i.getInstance<UserApplicationModel>(),
        i.getInstance<UserService>(), i.getInstance<INotificationService>(),
        [&i](const std::shared_ptr<UserFriendModel>& entry) {
            // Runs later, on each call the service makes, and not while the service is built. The
            // lambda holds the injector by reference, so the injector must outlive the service.
            // The friend entry travels as payload, which is how the command gets it without an
            // event.
            i.getInstance<inject::DirectCommandMap>()
                ->map<InvitingFriendshipCommand>()
                .withPayload(entry)
                .execute();
        },
        loggerOf<FriendsService>(i)});
}

std::shared_ptr<UserOnlineStatusService> makeOnlineStatusService(Injector& i) {
    // Takes the runtime by reference, so here too the runtime has to outlive the service.
    return std::make_shared<UserOnlineStatusService>(*i.getInstance<runtime::IRuntime>(),
                                                     i.getInstance<server::IAuthProvider>(),
                                                     loggerOf<UserOnlineStatusService>(i));
}

std::shared_ptr<UserTopService> makeUserTopService(Injector& i) {
    return std::make_shared<UserTopService>(
        UserTopService::Services{i.getInstance<server::IPokerUserProvider>(), i.getInstance<UserService>(),
                                 i.getInstance<IQXEventDispatcher>(), loggerOf<UserTopService>(i)});
}

}  // namespace

void mapUsersServices(Injector& injector) {
    // Made at once, unlike the services below, because the registry and several services are built
    // around this one model.
    injector.map<UserApplicationModel>().toEagerSingleton();
    mapUserRegistry(injector);
    mapUsersRequestServices(injector);
}

void mapUserRegistry(Injector& injector) {
    // The registry gets the signed-in player and a maker instead of finished models, so it can
    // create a model for another user whenever it needs one. The shared_ptr takes ownership of
    // each new model. The maker keeps a reference to the injector, which must therefore outlive
    // the registry.
    mapMadeOnce<UserService>(injector, [](Injector& i) {
        return std::make_shared<UserService>(i.getInstance<UserApplicationModel>(), [&i] {
            return std::shared_ptr<UserBaseModel>(i.instantiate<UserBaseModel>());
        });
    });
}

void mapUsersRequestServices(Injector& injector) {
    // Over the inert service of a run without a server.
    injector.unmap<server::IUserInfoService>();
    mapMadeOnce<server::IUserInfoService>(injector, makeUserInfoService);
    // Over ICurrencyService, which the shell maps to the market's CurrencyService.
    mapMadeOnce<IUserApplicationService>(injector, makeUserApplicationService);
    // The order of these mappings is free, as each factory looks up its needs only when its
    // service is first asked for. What counts is that everything it needs is mapped by then.
    mapMadeOnce<FriendsService>(injector, makeFriendsService);
    mapMadeOnce<UserOnlineStatusService>(injector, makeOnlineStatusService);
    mapMadeOnce<UserTopService>(injector, makeUserTopService);
}

// An event type without an entry here starts nothing. The sub-models rely on that link: they set
// an in-flight mark before they raise the request, and only the command's answer clears it.
void mapUsersCommands(inject::CommandMap& commands) {
    commands.map(UserEvent::GET_USER_AVATAR_MODEL).toCommand<GetUserAvatarModelCommand>();
    commands.map(UserEvent::GET_USER_PROFILE_MODEL).toCommand<GetUserProfileCommand>();
    commands.map(UserEvent::GET_FULL_USER_PROFILE).toCommand<GetFullUserProfileCommand>();
    commands.map(UserEvent::UNLOCK_SOCIAL_PROFILE).toCommand<UnlockUserSocialCommand>();
    commands.map(UserEvent::ON_USER_CHANGE_NICKNAME_REQUEST).toCommand<ChangeNickNameCommand>();
    commands.map(UserEvent::ON_USER_CHANGE_ANONYMITY_REQUEST).toCommand<ChangeAnonymityCommand>();
    // Raised by UserCurrenciesModel::getCurrencies; the event data carries the user, the id and
    // the model as listener.
    commands.map(UserEvent::GET_USER_CURRENCIES).toCommand<GetUserCurrenciesCommand>();
    commands.map(UserEvent::GET_USER_RESPECTS).toCommand<GetUserRespectsCommand>();
    commands.map(UserEvent::GET_AVAILABLE_RESPECTS).toCommand<GetUserAvailableRespectsCommand>();
    commands.map(UserEvent::ON_GET_USERS_ONLINE).toCommand<GetUsersOnlineCommand>();
    commands.map(FriendsEvent::ASK_FOR_FRIENDSHIP).toCommand<AskForFriendshipCommand>();
    commands.map(FriendsEvent::ON_CANCEL_FRIENDSHIP).toCommand<CancelFriendshipCommand>();
    // The guard is asked first, and the command runs only if it approves.
    commands.map(ApplicationEvent::GET_USER_TOP).toCommand<GetUserTopCommand>().withGuards<GetUserTopGuard>();
}

}  // namespace qx
