#include "profile/ProfileFeature.h"

#include "chat/service/IChatBlackListService.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/inject/MediatorMap.h"
#include "platform/inject/RelaxedEventMap.h"
#include "platform/sdk/IUrlOpener.h"
#include "profile/service/IOutsidePopups.h"
#include "profile/service/ProfileServices.h"
#include "profile/view/achievements/AchievementsView.h"
#include "profile/view/achievements/PopupAchievementItemView.h"
#include "profile/view/blackList/BlackListView.h"
#include "profile/view/collections/CollectionsView.h"
#include "profile/view/collections/PopupCollectionItemView.h"
#include "profile/view/friends/FriendsViewMediator.h"
#include "profile/view/gifts/GiftsView.h"
#include "profile/view/openedProfiles/OpenedProfilesView.h"
#include "profile/view/userProfile/PopupUserProfile.h"
#include "profile/view/inviteFriend/PopupInviteFriendAfterReceiveLevel.h"
#include "profile/view/friendship/PopupRemoveFriendView.h"
#include "profile/view/screenshot/PopupScreenshotView.h"
#include "profile/view/unlockUserSocial/PopupUnlockUserSocialView.h"
#include "profile/view/profile/ProfileView.h"
#include "resources/ImageService.h"
#include "resources/ResourceService.h"
#include "rewards/level/LevelAndStatusService.h"
#include "table/session/criteria/TableCriteriaFactory.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/PopupManager.h"
#include "users/currency/ICurrencyService.h"
#include "users/neighbours/Neighbours.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserOnlineStatusService.h"
#include "users/profile/UserService.h"

namespace qx::profile {

ProfileServices profileServicesOf(inject::Injector& injector) {
    ProfileServices services;
    services.bus = injector.getInstance<IQXEventDispatcher>();
    services.users = injector.getInstance<UserService>();
    services.me = injector.getInstance<UserApplicationModel>();
    services.popups = injector.getInstance<theme::PopupManager>();
    services.prompts = injector.getInstance<theme::IPromptManager>();
    services.texts = injector.tryGetInstance<locale::ILocaleUtil>();
    services.criteria = injector.tryGetInstance<table::ITableCriteriaFactory>();
    services.userPopups = injector.tryGetInstance<IPopupManager>();
    services.direct = injector.tryGetInstance<inject::DirectCommandMap>().get();
    services.relaxed = injector.tryGetInstance<inject::RelaxedEventMap>();
    services.images = injector.tryGetInstance<resources::IImageService>();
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
    services.levels = injector.tryGetInstance<LevelAndStatusService>();
    services.currencies = injector.tryGetInstance<ICurrencyService>();
    services.blackList = injector.tryGetInstance<chat::IChatBlackListService>();
    services.urls = injector.tryGetInstance<sdk::IUrlOpener>();
    services.neighbours = injector.tryGetInstance<IProfileNeighbours>();
    services.logger = injector.tryGetInstance<logging::ILogger>();
    return services;
}

void mapProfileViews(inject::Injector& injector, inject::MediatorMap& mediators,
                     std::function<void(inject::Injector&, ProfileServices&)> complete) {
    injector.map<ProfileServices>().toFactory([made = std::shared_ptr<ProfileServices>(),
                                               complete = std::move(complete)](inject::Injector& i) mutable {
        if (!made) {
            made = std::make_shared<ProfileServices>(profileServicesOf(i));
            if (complete) {
                complete(i, *made);
            }
        }
        return made;
    });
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
