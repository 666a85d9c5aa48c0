/*
 * Connects the add-friend popup to the user it was opened with: it sets the texts, closes the
 * popup on request and, after a tap on the button, closes it and asks for friendship.
 */
#include "profile/view/friendship/PopupAddFriendViewMediator.h"

#include "profile/service/ProfileServices.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/PopupManager.h"
#include "users/profile/UserBaseModel.h"

namespace qx::profile {

PopupAddFriendViewMediator::PopupAddFriendViewMediator(inject::Injector& injector)
    : inject::ViewMediator<PopupAddFriendView>(injector),
      services_(injector.getInstance<ProfileServices>()) {}

void PopupAddFriendViewMediator::initialize() {
    addViewListener(view(), theme::HeaderPanel::CLOSE,
                    [this](events::Event&) { services_->popups->closePopup(&view()); });
    // Disposing of the popup frees the button too, so the work waits until the button's own tap
    // has been handled.
    addViewListener(view(), PopupAddFriendView::ADD_BUTTON_TRIGGERED,
                    [this](events::Event&) { setTimeout(0, [this] { onAdd(); }); });
    view().setTitle(services_->phrase("popups.editFriendsList.addFriend.caption"));
    view().updateLabels();
}

void PopupAddFriendViewMediator::onAdd() {
    // Closing with disposal ends this mediator and the view's data, so the services and the user
    // are held in locals first.
    const auto services = services_;
    const auto* data = view().data().get<std::shared_ptr<UserBaseModel>>();
    const auto user = data ? *data : nullptr;
    services->popups->closePopup(&view(), true);
    if (user) {
        user->askForFriendship();
    }
}

}  // namespace qx::profile
