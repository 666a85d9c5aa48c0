/*
 * Connects the opened-profiles page to the signed-in player's data and to the popup manager. On
 * initialize it passes two name maps of the profile to the view; on a tap it turns the player's id
 * into a user model and opens that profile.
 */
#include "profile/view/openedProfiles/OpenedProfilesViewMediator.h"

#include "core/utils/StringUtil.h"
#include "platform/scene/Quad.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/lists/ListCollection.h"
#include "profile/service/ProfileServices.h"
#include "profile/view/userProfile/PopupUserProfile.h"
#include "theme/controls/CustomList.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserService.h"

namespace qx::profile {

OpenedProfilesViewMediator::OpenedProfilesViewMediator(inject::Injector& injector)
    : inject::ViewMediator<OpenedProfilesView>(injector),
      services_(injector.getInstance<ProfileServices>()) {}

void OpenedProfilesViewMediator::initialize() {
    // Comes before setModel, since the view builds its headings there and would show the bare
    // phrase keys without services.
    view().setServices(services_);
    track(view().triggeredSignal().connect([this](const std::string& globalUserId) {
        // Showing the profile closes this popup first and ends this mediator: nothing
        // of it is touched after the call.
        const auto popups = services_->popups;
        const auto user = services_->users->getOrCreateUserBaseModel(globalUserId);
        // Without a user model or a popup manager the tap does nothing.
        if (user && popups) {
            popups->showPopup(theme::PopupClass::of<PopupUserProfile>(),
                              UserProfilePopupData{user, std::nullopt});
        }
    }));
    const auto& profile = services_->me->profile();
    view().setModel(profile.openedUsers(), profile.viewers());
}

void OpenedProfilesViewMediator::destroy() {
    view().clear();
}

}  // namespace qx::profile
