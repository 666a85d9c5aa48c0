/*
 * Reads the friend record the popup was opened with, shows its nickname and acts on the remove
 * button. After the tap the popup closes first; then the friendship is cancelled through the
 * signed-in player's model, or a prompt explains why it is not.
 */
#include "profile/view/friendship/PopupRemoveFriendViewMediator.h"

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

PopupRemoveFriendViewMediator::PopupRemoveFriendViewMediator(inject::Injector& injector)
    : inject::ViewMediator<PopupRemoveFriendView>(injector),
      services_(injector.getInstance<ProfileServices>()) {}

void PopupRemoveFriendViewMediator::initialize() {
    const auto* entry = view().data().get<std::shared_ptr<UserFriendModel>>();
    // Null when the popup carries no record: it still opens, with an empty name, and the button
    // then merely closes it.
    friend_ = entry ? *entry : nullptr;
    addViewListener(view(), theme::HeaderPanel::CLOSE,
                    [this](events::Event&) { services_->popups->closePopup(&view()); });
    addViewListener(view(), PopupRemoveFriendView::REMOVE_BUTTON_TRIGGERED, [this](events::Event&) {
        // The popup is freed with its button: not inside the button's own tap.
        setTimeout(0, [this] { onRemove(); });
    });
    view().setTitle(services_->phrase("popups.editFriendsList.removeFriend.caption"));
    view().updateLabels(friend_ ? friend_->nickName() : std::string());
}

void PopupRemoveFriendViewMediator::onRemove() {
    // Closing with disposal ends this mediator: keep what the answer needs.
    const auto services = services_;
    // A second owner of the record, since friend_ goes away with the mediator during closePopup(),
    // while the record is still read below.
    const auto entry = friend_;
    services->popups->closePopup(&view(), true);
    if (!entry) {
        return;
    }
    // A social friendship is not cancelled here: the player gets an information prompt and
    // cancelFriendship() is not called.
    if (entry->isSocial()) {
        services->prompts->showPrompt(services->phrase("Errors.cancelFriendship"),
                                      theme::PromptIcon::ICON_INFO);
        return;
    }
    services->me->cancelFriendship(entry->userModel());
}

}  // namespace qx::profile
