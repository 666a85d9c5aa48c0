/*
 * Lets the player put a message's sender on the black list. initialize() takes the message from
 * the popup's data and shows the sender's shortened nickname. The OK button leads to onOk(), which
 * finds or creates the sender's chat user, passes it to the black list and closes the popup.
 */
#include "chat/view/addToBlackList/PopupAddToBlackListViewMediator.h"

#include <optional>
#include <string>

#include "chat/model/UserChatModel.h"
#include "chat/service/IChatBlackListService.h"
#include "chat/view/ChatViewServices.h"
#include "chat/view/components/ChatPopupData.h"
#include "core/utils/StringUtil.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/PopupManager.h"
#include "users/profile/UserService.h"

namespace qx::chat {

PopupAddToBlackListViewMediator::PopupAddToBlackListViewMediator(inject::Injector& injector)
    : ViewMediator(injector), services_(injector.getInstance<ChatViewServices>()) {}

void PopupAddToBlackListViewMediator::initialize() {
    addViewListener(view(), theme::HeaderPanel::CLOSE,
                    [this](events::Event&) { services_->popups->closePopup(&view()); });
    // The zero timeout lets the button's event finish before onOk() closes the popup that holds
    // the button.
    addViewListener(view(), PopupAddToBlackListView::ON_BUTTON_OK_TRIGGERED,
                    [this](events::Event&) { setTimeout(0, [this] { onOk(); }); });
    const auto* data = view().data().get<ChatPopupData>();
    message_ = data ? data->message : nullptr;
    view().setTitle(services_->phrase("popups.addToBlackList.caption"));
    view().setNickname(truncate(message_ ? message_->sender().nickName : std::string(),
                                PopupAddToBlackListView::NICKNAME_CHARS));
}

void PopupAddToBlackListViewMediator::onOk() {
    // Local shared pointers keep both objects alive even if closing the popup ends this mediator.
    const auto services = services_;
    const auto message = message_;
    if (message && services->blackList) {
        if (auto user =
                getOrCreateUserChatModelByContract(services->users.get(), message->sender(), std::nullopt)) {
            services->blackList->addUserToBlackList(user);
        }
    }
    // Closes in every case: without a message, a black list or a user, OK just dismisses the
    // popup.
    services->popups->closePopup(&view());
}

}  // namespace qx::chat
