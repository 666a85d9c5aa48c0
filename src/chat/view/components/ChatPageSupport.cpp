/*
 * Ties a chat page to the answers of its sends and to its smiley panel, between start() and
 * stop(). start() keeps the view and makes two tokens for late callers: a responder that can be
 * detached, and a shared flag that posted work watches. An answer goes through the responder to
 * the view's input; a picked smiley goes from the panel's signal through the runtime's queue to
 * the same input. stop() drops both tokens before it closes the panel and takes the factory from
 * the rows.
 */
#include "chat/view/components/ChatPageSupport.h"

#include "chat/service/BoardChatService.h"
#include "chat/view/ChatViewServices.h"
#include "chat/view/components/BaseChatPageView.h"
#include "chat/view/components/InputComponent.h"
#include "chat/view/smilePanel/SmilePanelView.h"
#include "chat/view/smilePanel/SmilePanelViewMediator.h"
#include "core/events/EventDataOf.h"
#include "platform/runtime/IRuntime.h"

namespace qx::chat {

// Held by shared pointer, so a send under way may keep it longer than its owner lives. The raw
// owner pointer is cleared by detach(), after which both answers do nothing.
class ChatPageSupport::Responder final : public ISendMessageResponder {
public:
    explicit Responder(ChatPageSupport* owner) : owner_(owner) {}
    void detach() { owner_ = nullptr; }
    void messageSendSuccess() override {
        if (owner_) {
            owner_->messageSendSuccess();
        }
    }
    void messageSendFailed(const std::string& message,
                           const std::optional<UserBasicContract>& receiver) override {
        if (owner_) {
            owner_->messageSendFailed(message, receiver);
        }
    }

private:
    ChatPageSupport* owner_;
};

ChatPageSupport::ChatPageSupport(std::shared_ptr<const ChatViewServices> services)
    : services_(std::move(services)) {}

ChatPageSupport::~ChatPageSupport() {
    // Needed when stop() was not called: whoever still shares the responder must not reach a
    // destroyed owner.
    if (responder_) {
        responder_->detach();
    }
    picked_.disconnect();
}

void ChatPageSupport::start(BaseChatPageView& view, theme::IItemRendererDataProviderFactory& factory) {
    view_ = &view;
    // A new responder and a new flag for each showing, so what stop() silenced from an earlier one
    // cannot land in this one.
    responder_ = std::make_shared<Responder>(this);
    showing_ = std::make_shared<bool>(true);
    view.setServices(services_);
    view.setItemRendererDataProviderFactory(&factory);
}

void ChatPageSupport::stop() {
    // Expires the weak pointers in posted picks: one still queued returns before it touches the
    // view.
    showing_.reset();
    if (responder_) {
        responder_->detach();
        responder_.reset();
    }
    if (view_) {
        closeSmilePanel();
        view_->setItemRendererDataProviderFactory(nullptr);
    }
}

std::shared_ptr<ISendMessageResponder> ChatPageSupport::responder() const {
    return responder_;
}

void ChatPageSupport::messageSendSuccess() {
    if (view_) {
        view_->clearInput();
    }
}

void ChatPageSupport::messageSendFailed(const std::string& message,
                                        const std::optional<UserBasicContract>& receiver) {
    // What the player typed since stays; an empty input gets the line back, to whom it was.
    if (!view_ || !view_->inputText().empty()) {
        return;
    }
    view_->setText(message);
    // A line that had no receiver leaves the chip as it is.
    if (receiver) {
        view_->input().setReceiver(*receiver);
    }
}

void ChatPageSupport::onSmileButton(events::Event& e) {
    const auto* category = dataOf<std::uint32_t>(e);
    // The pointer is tested, not the number: an event without a category opens 1, while a category
    // of 0 is passed on.
    openSmilePanel(category ? *category : 1);
}

void ChatPageSupport::openSmilePanel(std::uint32_t category) {
    if (panelMediator_) {
        panelMediator_->onRemove();
        panelMediator_.reset();
    }
    picked_.disconnect();
    auto& panel = view_->showSmilePanel(category);
    picked_ = panel.smileTriggered.connect([this](const std::string& code) {
        // One pick for each opening: a second tap before the posted step runs adds nothing. The
        // code is captured by value, as the step runs after this call has returned.
        picked_.disconnect();
        // Later: the panel's button is still sending its notice. The send check may
        // still hold the responder, so the page's own token says whether it shows.
        services_->runtime->post([this, code, alive = std::weak_ptr<bool>(showing_)] {
            if (alive.expired()) {
                return;
            }
            closeSmilePanel();
            view_->addText(code);
        });
    });
    panelMediator_ = std::make_unique<SmilePanelViewMediator>(
        SmilePanelViewMediator::Services{services_->keys, services_->runtime,
                                         &services_->boardChat->smilesDataModel(),
                                         [this](SmilePanelView&) {
                                             // The mediator holds this callback, so it is only
                                             // unregistered here and not destroyed. The pointer
                                             // goes at the next open or close, which calls
                                             // onRemove() on it once more.
                                             picked_.disconnect();
                                             view_->takeOffSmilePanel();
                                             if (panelMediator_) {
                                                 panelMediator_->onRemove();
                                             }
                                         }},
        panel);
    // Registered only once the member is set, because the callback above looks at panelMediator_.
    panelMediator_->onRegister();
}

void ChatPageSupport::closeSmilePanel() {
    picked_.disconnect();
    if (panelMediator_) {
        // The mediator works on the panel by reference, so it goes before the view closes the
        // panel.
        panelMediator_->onRemove();
        panelMediator_.reset();
    }
    view_->closeSmilePanel();
}

}  // namespace qx::chat
