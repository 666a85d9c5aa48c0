/*
 * Collects the services the profile screens share and ties each profile view to its mediator.
 * Mapping builds nothing yet: it stores a factory, and the first request for ProfileServices runs
 * profileServicesOf, then the caller's completion step. Later requests get that same object, so
 * what one screen reads is what the others read.
 */
#include "profile/ProfileMappings.h"

#include "platform/inject/DirectCommandMap.h"
#include "platform/inject/MediatorMap.h"
#include "platform/inject/RelaxedEventMap.h"
#include "profile/ProfileServices.h"
#include "profile/friends/FriendsViewMediator.h"
#include "profile/openedProfiles/OpenedProfilesView.h"
#include "profile/popup/PopupUserProfile.h"
#include "profile/popups/PopupRemoveFriendView.h"
#include "table/session/criteria/TableCriteriaFactory.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/PopupManager.h"
#include "users/neighbours/Neighbours.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserService.h"

namespace qx::profile {

ProfileServices profileServicesOf(inject::Injector& injector) {
    ProfileServices services;
    services.bus = injector.getInstance<IQXEventDispatcher>();
    services.users = injector.getInstance<UserService>();
    services.me = injector.getInstance<UserApplicationModel>();
    services.popups = injector.getInstance<theme::PopupManager>();
    services.prompts = injector.getInstance<theme::IPromptManager>();
    // The lookups from here on may come back empty; ProfileServices::phrase, for one, returns the
    // bare key when there are no texts.
    services.texts = injector.tryGetInstance<locale::ILocaleUtil>();
    services.criteria = injector.tryGetInstance<table::ITableCriteriaFactory>();
    services.userPopups = injector.tryGetInstance<IPopupManager>();
    // Held as a raw pointer, so the bundle does not keep the command map alive; its owner has to
    // outlive the services.
    services.direct = injector.tryGetInstance<inject::DirectCommandMap>().get();
    services.relaxed = injector.tryGetInstance<inject::RelaxedEventMap>();
    return services;
}

void mapProfileViews(inject::Injector& injector, inject::MediatorMap& mediators,
                     std::function<void(inject::Injector&, ProfileServices&)> complete) {
    injector.map<ProfileServices>().toFactory([made = std::shared_ptr<ProfileServices>(),
                                               complete = std::move(complete)](inject::Injector& i) mutable {
        if (!made) {
            // Stored before complete runs, so a request for ProfileServices made from inside
            // complete gets this same, partly filled object instead of starting a second one.
            made = std::make_shared<ProfileServices>(profileServicesOf(i));
            if (complete) {
                complete(i, *made);
            }
        }
        return made;
    });
    mediators.map<PopupUserProfile>().toMediator<PopupUserProfileMediator>();
    mediators.map<FriendsView>().toMediator<FriendsViewMediator>();
    mediators.map<OpenedProfilesView>().toMediator<OpenedProfilesViewMediator>();
    mediators.map<PopupAddFriendView>().toMediator<PopupAddFriendViewMediator>();
    mediators.map<PopupRemoveFriendView>().toMediator<PopupRemoveFriendViewMediator>();
}

}  // namespace qx::profile
