/*
 * Fills the complaint popup and sends the claim off. initialize() reads the message from the
 * popup's data and hands the view the sender, the text and the reason tags. A tap on the claim
 * button leads to onClaim(), which asks for a reason if none is chosen; otherwise it files the
 * claim, closes the popup and then announces the message for deletion.
 */
#include "chat/view/chatClaim/PopupChatClaimViewMediator.h"

#include <string>
#include <vector>

#include "chat/model/ChatEvent.h"
#include "chat/service/BoardChatService.h"
#include "chat/service/IChatBlackListService.h"
#include "chat/view/ChatViewServices.h"
#include "chat/view/components/ChatPopupData.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/PromptIcon.h"

namespace qx::chat {

PopupChatClaimViewMediator::PopupChatClaimViewMediator(inject::Injector& injector)
    : ViewMediator(injector), services_(injector.getInstance<ChatViewServices>()) {}

void PopupChatClaimViewMediator::initialize() {
    addViewListener(view(), theme::HeaderPanel::CLOSE,
                    [this](events::Event&) { services_->popups->closePopup(&view()); });
    addViewListener(view(), PopupChatClaimView::ON_BUTTON_CLAIM_TRIGGERED, [this](events::Event&) {
        // The popup closes under its own button: not inside the button's tap.
        setTimeout(0, [this] { onClaim(); });
    });
    view().setTitle(services_->phrase("popups.chatClaim.caption"));
    const auto* data = view().data().get<ChatPopupData>();
    message_ = data ? data->message : nullptr;
    view().setNickname(message_ ? message_->sender().nickName : std::string());
    view().setMessage(message_ ? message_->message() : std::string());
    // Without a black list service the picker simply has no reasons to offer.
    view().setClaimList(services_->blackList ? services_->blackList->banReasons()
                                             : std::vector<std::string>{});
}

void PopupChatClaimViewMediator::onClaim() {
    const int index = view().selectedClaimIndex();
    const auto services = services_;
    // Nothing is chosen yet: the player is warned and the popup stays open, so he can pick a
    // reason and try again.
    if (index < 0) {
        services->prompts->showPrompt(services->phrase("view.chat.selectTypeViolation"),
                                      theme::PromptIcon::ICON_WARNING);
        return;
    }
    const auto message = message_;
    // The picker's items were made from these tags in the same order, so the index fits both. If
    // the list has become shorter since, the reason is sent as an empty text instead of reading
    // past the end.
    const auto& reasons = services->blackList->banReasons();
    const std::string reason = static_cast<std::size_t>(index) < reasons.size()
                                   ? services->phrase(PopupChatClaimView::REASON_KEY_PREFIX + reasons[index])
                                   : std::string();
    // Without a message nothing is claimed or announced, and the popup just closes.
    if (message) {
        services->boardChat->claimMessage(message->id(), reason);
    }
    // Closing ends this mediator: only copies from here on.
    services->popups->closePopup(&view());
    // Dispatched after the closing, through the local copies of the services and the message,
    // because the members may be gone by now.
    if (message) {
        services->bus->dispatchEventClassWith<ChatEvent>(ChatEvent::ON_DELETE_PRIVATE_MESSAGES, message);
    }
}

}  // namespace qx::chat
