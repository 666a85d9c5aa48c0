/*
 * Sets the invite popup's caption and text on initialize and closes the popup on either of two
 * view events. The shared services supply both the phrases and the popup manager.
 */
#include "profile/view/inviteFriend/PopupInviteFriendAfterReceiveLevelMediator.h"

#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "profile/service/ProfileServices.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/PopupManager.h"

namespace qx::profile {

PopupInviteFriendAfterReceiveLevelMediator::PopupInviteFriendAfterReceiveLevelMediator(
    inject::Injector& injector)
    : inject::ViewMediator<PopupInviteFriendAfterReceiveLevel>(injector),
      services_(injector.getInstance<ProfileServices>()) {}

void PopupInviteFriendAfterReceiveLevelMediator::initialize() {
    // Both events get the same handler, so BUTTON_OK_TRIGGERED, whoever sends it, closes the popup
    // just as the header's exit does.
    for (const char* type :
         {theme::HeaderPanel::CLOSE, PopupInviteFriendAfterReceiveLevel::BUTTON_OK_TRIGGERED}) {
        addViewListener(view(), type, [this](events::Event&) { services_->popups->closePopup(&view()); });
    }
    view().setTitle(services_->phrase("popups.userProfilePopup.friends.inviteFriends.caption"));
    view().setDescription(services_->phrase("popups.userProfilePopup.friends.inviteFriends.description"));
}

}  // namespace qx::profile
