/*
 * Builds the remove-friend popup from the shared parts and writes the friend's nickname into its
 * question. The mediator supplies the name through updateLabels().
 */
#include "profile/view/friendship/PopupRemoveFriendView.h"

#include "core/locale/ILocaleUtil.h"
#include "profile/service/ProfileServices.h"
#include "profile/view/friendship/FriendPopupParts.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/PromptIcon.h"
#include "users/friends/UserFriendModel.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserBaseModel.h"

namespace qx::profile {

PopupRemoveFriendView::PopupRemoveFriendView(const theme::PopupEnvironment& environment)
    : BasePopupView(environment) {
    setSize(environment.shp(WIDTH_SHP), environment.shp(HEIGHT_SHP));
    // Sets text_ and button_ by reference, so updateLabels() can use them without a null check
    // once the constructor is done.
    buildFriendPopup(*this, environment, text_, button_, REMOVE_BUTTON_TRIGGERED);
}

PopupRemoveFriendView::~PopupRemoveFriendView() = default;

void PopupRemoveFriendView::updateLabels(const std::string& nickName) {
    button_->setLabel(friendPopupPhrase(environment(), "popups.editFriendsList.removeFriend.removeButton"));
    // The nickname is passed even when it is empty, as happens when the popup has no friend
    // record; friendPopupPhrase() would then look the phrase up without a value.
    const auto* locale = environment().locale;
    text_->setText(locale ? locale->getPhrase("popups.editFriendsList.removeFriend.removePromo", nickName)
                          : std::string("popups.editFriendsList.removeFriend.removePromo"));
}

}  // namespace qx::profile
