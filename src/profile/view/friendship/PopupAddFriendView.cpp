/*
 * Builds the add-friend popup from the shared parts and fills in its phrases when the mediator
 * calls updateLabels().
 */
#include "profile/view/friendship/PopupAddFriendView.h"

#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "profile/view/friendship/FriendPopupParts.h"

namespace qx::profile {

PopupAddFriendView::PopupAddFriendView(const theme::PopupEnvironment& environment)
    : BasePopupView(environment) {
    setSize(environment.shp(WIDTH_SHP), environment.shp(HEIGHT_SHP));
    // Sets text_ and button_ by reference; updateLabels() relies on both. The parts take shares of
    // mainPanelWidth(), so the size is set first.
    buildFriendPopup(*this, environment, text_, button_, ADD_BUTTON_TRIGGERED);
}

PopupAddFriendView::~PopupAddFriendView() = default;

void PopupAddFriendView::updateLabels() {
    button_->setLabel(friendPopupPhrase(environment(), "popups.editFriendsList.addFriend.sendButton"));
    text_->setText(friendPopupPhrase(environment(), "popups.editFriendsList.addFriend.description"));
}

}  // namespace qx::profile
