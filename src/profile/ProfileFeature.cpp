/*
 * Wires the profile screens into a run: it maps one shared ProfileServices, pairs the profile
 * views with their mediators and starts building the hand tables in the background. The services
 * are gathered lazily, when ProfileServices is first requested, and the same object is returned
 * from then on. The one-argument mapFeature() is the run's entry and passes completeFromRun to add
 * textures and the avatar environment; the longer overload lets a caller supply its own mediator
 * map and completion step.
 */
#include "profile/ProfileFeature.h"

#include <mutex>
#include <system_error>
#include <thread>

#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#endif

#include "chat/service/IChatBlackListService.h"
#include "core/format/DateTimeFormatter.h"
#include "core/format/NumberFormatterUtil.h"
#include "core/locale/ILocaleUtil.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/inject/Injector.h"
#include "platform/inject/MediatorMap.h"
#include "platform/inject/RelaxedEventMap.h"
#include "platform/motion/Juggler.h"
#include "platform/runtime/IRuntime.h"
#include "platform/scene/Stage.h"
#include "platform/sdk/IUrlOpener.h"
#include "profile/service/IOutsidePopups.h"
#include "profile/service/OutsidePopups.h"
#include "profile/service/ProfileServices.h"
#include "profile/view/achievements/AchievementsView.h"
#include "profile/view/achievements/AchievementsViewMediator.h"
#include "profile/view/achievements/PopupAchievementItemView.h"
#include "profile/view/achievements/PopupAchievementItemViewMediator.h"
#include "profile/view/blackList/BlackListView.h"
#include "profile/view/blackList/BlackListViewMediator.h"
#include "profile/view/collections/CollectionsView.h"
#include "profile/view/collections/CollectionsViewMediator.h"
#include "profile/view/collections/PopupCollectionItemView.h"
#include "profile/view/collections/PopupCollectionItemViewMediator.h"
#include "profile/view/friends/FriendsView.h"
#include "profile/view/friends/FriendsViewMediator.h"
#include "profile/view/friendship/PopupAddFriendView.h"
#include "profile/view/friendship/PopupAddFriendViewMediator.h"
#include "profile/view/friendship/PopupRemoveFriendView.h"
#include "profile/view/friendship/PopupRemoveFriendViewMediator.h"
#include "profile/view/gifts/GiftsView.h"
#include "profile/view/gifts/GiftsViewMediator.h"
#include "profile/view/inviteFriend/PopupInviteFriendAfterReceiveLevel.h"
#include "profile/view/inviteFriend/PopupInviteFriendAfterReceiveLevelMediator.h"
#include "profile/view/openedProfiles/OpenedProfilesView.h"
#include "profile/view/openedProfiles/OpenedProfilesViewMediator.h"
#include "profile/view/profile/ProfileView.h"
#include "profile/view/profile/ProfileViewMediator.h"
#include "profile/view/screenshot/PopupScreenshotView.h"
#include "profile/view/screenshot/PopupScreenshotViewMediator.h"
#include "profile/view/unlockUserSocial/PopupUnlockUserSocialView.h"
#include "profile/view/unlockUserSocial/PopupUnlockUserSocialViewMediator.h"
#include "profile/view/userProfile/PopupUserProfile.h"
#include "profile/view/userProfile/PopupUserProfileMediator.h"
#include "resources/AssetUtil.h"
#include "resources/ImageService.h"
#include "resources/ResourceService.h"
#include "rewards/service/level/LevelAndStatusService.h"
#include "table/model/evaluator/HandTables.h"
#include "table/session/criteria/TableCriteriaFactory.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/PopupManager.h"
#include "users/currency/ICurrencyService.h"
#include "users/neighbours/Neighbours.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserOnlineStatusService.h"
#include "users/profile/UserService.h"
#include "video/avatar/AvatarEnvironment.h"

namespace qx::profile {

namespace {

// The services the profile screens read, from what the run maps; the avatars'
// environment is left to the caller.
ProfileServices profileServicesOf(inject::Injector& injector) {
    // What is read with getInstance is required; what is read with tryGetInstance may be absent
    // and is then left null, so its users must check for it.
    ProfileServices services;
    services.bus = injector.getInstance<IQXEventDispatcher>();
    services.users = injector.getInstance<UserService>();
    services.me = injector.getInstance<UserApplicationModel>();
    services.popups = injector.getInstance<theme::PopupManager>();
    services.prompts = injector.getInstance<theme::IPromptManager>();
    services.texts = injector.tryGetInstance<locale::ILocaleUtil>();
    services.criteria = injector.tryGetInstance<table::ITableCriteriaFactory>();
    services.userPopups = injector.tryGetInstance<IPopupManager>();
    // Kept as a raw pointer, which does not hold the command map alive: it must outlive these
    // services.
    services.direct = injector.tryGetInstance<inject::DirectCommandMap>().get();
    services.relaxed = injector.tryGetInstance<inject::RelaxedEventMap>();
    services.images = injector.tryGetInstance<resources::IImageService>();
    // Each function captures its own copy of the pointer to the resource service. They are matched
    // to the fields of pictures by position, so their order must follow that declaration: small
    // gift, small and big achievement, small and big collection. Without a resource service,
    // pictures keeps its default value.
    if (const auto addresses = injector.tryGetInstance<resources::ResourceService>()) {
        services.pictures = {
            [addresses](std::string_view name) { return addresses->getSmallGiftURL(name); },
            [addresses](std::string_view name) { return addresses->getSmallAchievementURL(name); },
            [addresses](std::string_view name) { return addresses->getBigAchievementURL(name); },
            [addresses](std::string_view name) { return addresses->getSmallCollectionURL(name); },
            [addresses](std::string_view name) { return addresses->getBigCollectionURL(name); },
        };
    }
    services.online = injector.tryGetInstance<UserOnlineStatusService>();
    services.levels = injector.tryGetInstance<rewards::LevelAndStatusService>();
    services.currencies = injector.tryGetInstance<ICurrencyService>();
    services.blackList = injector.tryGetInstance<chat::IChatBlackListService>();
    services.urls = injector.tryGetInstance<sdk::IUrlOpener>();
    services.outside = injector.tryGetInstance<IOutsidePopups>();
    services.logger = injector.tryGetInstance<logging::ILogger>();
    // The formatters are shared objects reached by address, not taken from the injector, so
    // mappings made there don't affect them.
    services.numbers = &format::NumberFormatterUtil::shared();
    services.dates = &format::DateTimeFormatter::shared();
    return services;
}

// The run's textures and the avatars' environment.
void completeFromRun(inject::Injector& i, ProfileServices& services) {
    // A raw pointer again: the texture helper has to outlive the services.
    services.assets = i.getInstance<resources::AssetUtil>().get();
    services.avatars = video::runAvatarEnvironment(i);
}

// The hand evaluator's tables (tens of milliseconds to build) are first wanted by the profile
// page's best hand, inside the frame that shows it: a run builds them ahead, in idle time.
void buildHandTablesAhead() {
    // The flag is static, so however often the feature is mapped in one process, the thread is
    // started at most once.
    static std::once_flag once;
    std::call_once(once, [] {
        // The exception is caught inside the call_once body, so the attempt counts as done. If it
        // escaped, the flag would stay unset and the error would reach mapFeature().
        try {
            // The thread is detached because nobody waits for it; destroying a std::thread that is
            // still joinable would end the program. It captures nothing, so it does not depend on
            // the injector's lifetime.
            std::thread([] {
#ifdef __linux__
                // SCHED_IDLE requires priority 0, which the empty braces give. The thread changes
                // only its own scheduling, and the result is ignored: if the system refuses, the
                // tables are still built, at normal priority.
                const sched_param idle{};
                pthread_setschedparam(pthread_self(), SCHED_IDLE, &idle);
#endif
                // Called only for its effect of building the tables; the result is dropped.
                table::HandTables::get();
            }).detach();
        } catch (const std::system_error&) {
            // No thread: the first evaluation builds them.
        }
    });
}

}  // namespace

void mapFeature(inject::Injector& injector) {
    // Returns at once, as the work runs on its own thread and mapping goes on meanwhile.
    buildHandTablesAhead();
    // The run's parts of the services are read once the first profile view shows.
    mapFeature(injector, *injector.getInstance<inject::MediatorMap>(), completeFromRun);
    // Mapping this after the factory works because the factory resolves nothing until
    // ProfileServices is requested. The first request must come after this line, or the outside
    // popups would stay null in the shared services.
    injector.map<IOutsidePopups>().toSingleton<OutsidePopups>();
}

void mapFeature(inject::Injector& injector, inject::MediatorMap& mediators,
                std::function<void(inject::Injector&, ProfileServices&)> complete) {
    // The factory keeps its result in its own capture, which is why the lambda is mutable. Each
    // call of mapFeature() makes a new factory, and so a separate ProfileServices.
    injector.map<ProfileServices>().toFactory([made = std::shared_ptr<ProfileServices>(),
                                               complete = std::move(complete)](inject::Injector& i) mutable {
        // Only the first request reads the injector. An optional service mapped later is not
        // picked up: its pointer stays null in the object already made.
        if (!made) {
            made = std::make_shared<ProfileServices>(profileServicesOf(i));
            // An empty function is allowed and skips this step; the textures and avatar
            // environment are then not filled in. Otherwise it runs once, after the common
            // services are set, so it can read or replace them.
            if (complete) {
                complete(i, *made);
            }
        }
        return made;
    });
    // Here a view type is tied to the mediator type that serves it. A new profile view that needs
    // a mediator gets its pair in this list, which both overloads share.
    mediators.map<PopupUserProfile>().toMediator<PopupUserProfileMediator>();
    mediators.map<ProfileView>().toMediator<ProfileViewMediator>();
    mediators.map<GiftsView>().toMediator<GiftsViewMediator>();
    mediators.map<BlackListView>().toMediator<BlackListViewMediator>();
    mediators.map<CollectionsView>().toMediator<CollectionsViewMediator>();
    mediators.map<PopupCollectionItemView>().toMediator<PopupCollectionItemViewMediator>();
    mediators.map<PopupScreenshotView>().toMediator<PopupScreenshotViewMediator>();
    mediators.map<PopupInviteFriendAfterReceiveLevel>()
        .toMediator<PopupInviteFriendAfterReceiveLevelMediator>();
    mediators.map<AchievementsView>().toMediator<AchievementsViewMediator>();
    mediators.map<PopupAchievementItemView>().toMediator<PopupAchievementItemViewMediator>();
    mediators.map<PopupUnlockUserSocialView>().toMediator<PopupUnlockUserSocialViewMediator>();
    mediators.map<FriendsView>().toMediator<FriendsViewMediator>();
    mediators.map<OpenedProfilesView>().toMediator<OpenedProfilesViewMediator>();
    mediators.map<PopupAddFriendView>().toMediator<PopupAddFriendViewMediator>();
    mediators.map<PopupRemoveFriendView>().toMediator<PopupRemoveFriendViewMediator>();
}

}  // namespace qx::profile
