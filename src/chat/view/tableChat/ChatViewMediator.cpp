/*
 * Connects the table chat page to the chat service while the page is up. It fills the view with
 * the messages held so far, then forwards view events to the service and service events to the
 * view. The users callout has its own watch on the back key, which starts when the callout opens
 * and ends when it leaves the stage or the page is destroyed.
 */
#include "chat/view/tableChat/ChatViewMediator.h"

#include "chat/service/BoardChatService.h"
#include "chat/view/ChatViewServices.h"
#include "chat/view/boardUsers/ChatBoardUsersListPopupContent.h"
#include "chat/view/tableChat/ChatMessageRendererDataProvider.h"
#include "core/events/EventDataOf.h"
#include "core/input/KeyboardEvent.h"
#include "core/input/PriorityKeyDownEventDispatcher.h"

namespace qx::chat {

ChatViewMediator::ChatViewMediator(inject::Injector& injector) : ChatPageMediator(injector) {}

ChatViewMediator::~ChatViewMediator() {
    // These connections are dropped by hand, since their lambdas capture this object; repeating it
    // after destroy() does no harm.
    listSet_.disconnect();
    stopUsersWatch();
}

void ChatViewMediator::initialize() {
    page_.start(view(), *this);
    view().addMessages(services_->boardChat->messages());
    addViewListener(view(), ChatView::SEND_BUTTON_TRIGGERED, [this](events::Event&) {
        services_->boardChat->sendMessage(view().inputText(), view().getReceiver(), page_.responder());
    });
    addViewListener(view(), ChatView::BUTTON_SMILE_PANEL_TRIGGERED,
                    [this](events::Event& e) { page_.onSmileButton(e); });
    addViewListener(view(), ChatView::ON_BUTTON_GROUP_LIST_TRIGGERED,
                    [this](events::Event&) { showUsers(); });
    addContextListener(ChatEvent::SEND_MESSAGE_TO_RECEIVER, [this](events::Event& e) {
        if (const auto* data = dataOf<SendMessageToReceiverData>(e)) {
            view().setReceiver(data->receiver);
        }
    });
    listSet_ = services_->boardChat->model().topic().setMessagesSignal.connect(
        [this](const ChatMessageList& messages) { view().addMessages(messages); });
    addContextListener(ChatEvent::ON_NEW_MESSAGE, [this](events::Event& e) {
        if (const auto* message = dataOf<ChatMessagePtr>(e)) {
            view().addNewMessage(*message);
            // Trimming follows each append, so the list never stays above the limit after a new
            // message.
            view().keepNewest(BoardChatModel::MESSAGE_LIMIT);
        }
    });
    addContextListener(ChatEvent::ON_DELETE_MESSAGES, [this](events::Event& e) {
        if (const auto* messages = dataOf<ChatMessageList>(e)) {
            view().removeMessages(*messages);
        }
    });
    services_->bus->dispatchEventClassWith<ChatEvent>(ChatEvent::CHAT_MESSAGES_VIEWED);
}

void ChatViewMediator::destroy() {
    // Incoming lists are cut off first, so none can refill the view while it is being emptied. The
    // watch stops before the popup is removed, so its departure does not call back here.
    listSet_.disconnect();
    page_.stop();
    stopUsersWatch();
    view().removeUserListPopup();
    view().removeAllMessages();
}

std::unique_ptr<theme::IItemRendererDataProvider> ChatViewMediator::createItemRendererDataProvider(
    std::string_view) {
    return std::make_unique<ChatMessageRendererDataProvider>(services_, view().menu());
}

void ChatViewMediator::showUsers() {
    // Ends any earlier watch, so opening the callout again does not leave two key listeners.
    stopUsersWatch();
    auto& callout = view().showUserListPopup();
    if (services_->keys) {
        usersCallout_ = &callout;
        services_->keys->addEventListener(&callout, [this](KeyboardEvent& e) {
            // A key that another listener has already handled, or one other than back, is left
            // alone.
            if (e.isDefaultPrevented() || !e.isBack()) {
                return;
            }
            // Marks the key as handled, so listeners that check this flag do not act on it too.
            e.preventDefault();
            view().removeUserListPopup();
        });
    }
    usersLeft_ = callout.removedFromStage().connect([this] { stopUsersWatch(); });
}

void ChatViewMediator::stopUsersWatch() {
    usersLeft_.disconnect();
    if (services_->keys && usersCallout_) {
        // The callout's address serves only as the key under which the listener was added; it is
        // not dereferenced. Clearing it afterwards makes a second call do nothing.
        services_->keys->removeEventListener(usersCallout_);
    }
    usersCallout_ = nullptr;
}

}  // namespace qx::chat
