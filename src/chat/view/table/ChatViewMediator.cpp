/*
 * Connects the chat page to the chat service and the event bus, and runs the page's smiley panel
 * and users list while they are open. initialize() fills the page and subscribes it; after that,
 * page events become service calls and bus events become changes to the page. It is also the
 * factory for the rows' data providers. Work that would destroy an object still sending its signal
 * is posted to the runtime, and destroy() takes things apart before the page loses its messages.
 */
#include "chat/view/table/ChatViewMediator.h"

#include "chat/service/BoardChatService.h"
#include "chat/view/ChatViewServices.h"
#include "chat/view/SmilePanelView.h"
#include "chat/view/SmilePanelViewMediator.h"
#include "chat/view/table/ChatMessageRendererDataProvider.h"
#include "chat/view/users/ChatBoardUsersListPopupContent.h"
#include "core/events/EventDataOf.h"
#include "core/input/KeyboardEvent.h"
#include "core/input/PriorityKeyDownEventDispatcher.h"

namespace qx::chat {

// Stands between the service and the mediator, because the service is given shared ownership of
// the responder and may answer late. After detach() a success report does nothing.
class ChatViewMediator::Responder final : public ISendMessageResponder {
public:
    explicit Responder(ChatViewMediator* owner) : owner_(owner) {}
    void detach() { owner_ = nullptr; }
    void messageSendSuccess() override {
        if (owner_) {
            owner_->messageSendSuccess();
        }
    }

private:
    ChatViewMediator* owner_;
};

ChatViewMediator::ChatViewMediator(inject::Injector& injector)
    : ViewMediator(injector), services_(injector.getInstance<ChatViewServices>()) {}

ChatViewMediator::~ChatViewMediator() {
    if (responder_) {
        responder_->detach();
    }
    picked_.disconnect();
    stopUsersWatch();
}

void ChatViewMediator::initialize() {
    responder_ = std::make_shared<Responder>(this);
    // The order matters: setServices() builds the list and the menu, and the factory has to be in
    // place before addMessages() gives the list rows that ask for providers.
    view().setServices(services_);
    view().setItemRendererDataProviderFactory(this);
    view().addMessages(services_->boardChat->messages());
    addViewListener(view(), ChatView::SEND_BUTTON_TRIGGERED, [this](events::Event&) {
        services_->boardChat->sendMessage(view().inputText(), view().getReceiver(), responder_);
    });
    addViewListener(view(), ChatView::BUTTON_SMILE_PANEL_TRIGGERED, [this](events::Event& e) {
        const auto* category = dataOf<std::uint32_t>(e);
        // An event without a category opens group 1.
        openSmilePanel(category ? *category : 1);
    });
    addViewListener(view(), ChatView::ON_BUTTON_GROUP_LIST_TRIGGERED,
                    [this](events::Event&) { showUsers(); });
    addContextListener(ChatEvent::SEND_MESSAGE_TO_RECEIVER, [this](events::Event& e) {
        if (const auto* data = dataOf<SendMessageToReceiverData>(e)) {
            view().setReceiver(data->receiver);
        }
    });
    addContextListener(ChatEvent::ON_NEW_MESSAGE, [this](events::Event& e) {
        if (const auto* message = dataOf<ChatMessagePtr>(e)) {
            view().addNewMessage(*message);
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
    if (responder_) {
        responder_->detach();
        responder_.reset();
    }
    // The panel's mediator and the key listener go before the parts they refer to are taken away.
    closeSmilePanel();
    stopUsersWatch();
    view().removeUserListPopup();
    // The page's row factory reads this pointer, which must not outlive the mediator.
    view().setItemRendererDataProviderFactory(nullptr);
    view().removeAllMessages();
}

std::unique_ptr<theme::IItemRendererDataProvider> ChatViewMediator::createItemRendererDataProvider(
    std::string_view) {
    return std::make_unique<ChatMessageRendererDataProvider>(services_, view().menu());
}

void ChatViewMediator::messageSendSuccess() {
    // Text and receiver are cleared on success and not when sending starts, so a message that did
    // not go out is still there to send again.
    view().clearInput();
}

void ChatViewMediator::openSmilePanel(std::uint32_t category) {
    // A removed panel mediator cannot be used again, so each opening gets a new one, even though
    // the view may hand back the same panel.
    if (panelMediator_) {
        panelMediator_->onRemove();
        panelMediator_.reset();
    }
    picked_.disconnect();
    auto& panel = view().showSmilePanel(category);
    picked_ = panel.smileTriggered.connect([this](const std::string& code) {
        // One pick per opening: a second press before the posted job runs is ignored.
        picked_.disconnect();
        // Later: the panel's button is still sending its notice.
        services_->runtime->post([this, code, alive = std::weak_ptr<Responder>(responder_)] {
            if (alive.expired()) {
                return;
            }
            closeSmilePanel();
            view().addText(code);
        });
    });
    // The takeOff callback runs inside a job of this same mediator, so it calls onRemove() but
    // leaves the object in place; resetting the pointer there would destroy the function being
    // run. The object goes at the next opening or in closeSmilePanel().
    panelMediator_ = std::make_unique<SmilePanelViewMediator>(
        SmilePanelViewMediator::Services{services_->keys, services_->runtime,
                                         &services_->boardChat->smilesDataModel(),
                                         [this](SmilePanelView&) {
                                             picked_.disconnect();
                                             view().takeOffSmilePanel();
                                             if (panelMediator_) {
                                                 panelMediator_->onRemove();
                                             }
                                         }},
        panel);
    panelMediator_->onRegister();
}

void ChatViewMediator::closeSmilePanel() {
    picked_.disconnect();
    if (panelMediator_) {
        // The panel mediator holds a reference to the panel, so it is removed before the view
        // destroys the panel.
        panelMediator_->onRemove();
        panelMediator_.reset();
    }
    view().closeSmilePanel();
}

void ChatViewMediator::showUsers() {
    // Drops the watch from an earlier opening, so pressing the button twice does not leave two key
    // listeners for one list.
    stopUsersWatch();
    auto& callout = view().showUserListPopup();
    if (services_->keys) {
        services_->keys->addEventListener(&callout, [this](KeyboardEvent& e) {
            if (e.isDefaultPrevented() || !e.isBack()) {
                return;
            }
            // Marks the back key as used, so other listeners that check for this leave it alone
            // and one press closes just the list.
            e.preventDefault();
            view().removeUserListPopup();
        });
    }
    // Ends the watch however the list leaves the stage, whether by the back key, its own close
    // request or the toolkit.
    usersLeft_ = callout.removedFromStage().connect([this] { stopUsersWatch(); });
}

void ChatViewMediator::stopUsersWatch() {
    usersLeft_.disconnect();
    // The view keeps the list object after it is hidden, so its address still serves as the key
    // under which the listener was added.
    if (services_->keys && view().userListPopup()) {
        services_->keys->removeEventListener(view().userListPopup());
    }
}

}  // namespace qx::chat
