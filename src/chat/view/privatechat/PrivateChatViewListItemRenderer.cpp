/*
 * Draws one message as a bubble and passes taps on to the row's data provider. The provider sets
 * text, time, state and side through the setters, which forward to the bubble, and draw() then
 * fits the bubble to the row and reports the height back to the list. The row itself keeps no copy
 * of the message.
 */
#include "chat/view/privatechat/PrivateChatViewListItemRenderer.h"

#include "chat/service/BoardChatService.h"
#include "chat/view/ChatViewServices.h"
#include "chat/view/components/MessageComponent.h"
#include "chat/view/privatechat/PrivateChatMessageRendererDataProvider.h"
#include "platform/runtime/IRuntime.h"
#include "platform/scene/Gestures.h"
#include "theme/ThemeConstants.h"

namespace qx::chat {

PrivateChatViewListItemRenderer::PrivateChatViewListItemRenderer(
    std::shared_ptr<const ChatViewServices> services, double width, double listWidth)
    : services_(std::move(services)) {
    setWidth(width);
    bubble_ = &addChild(
        std::make_unique<MessageComponent>(services_->boardChat->smilesDataModel(), *services_->assets));
    bubble_->setPadding(theme::shp(PADDING_SHP));
    bubble_->setAlign("left");
    bubble_->setMaxMessageWidth(listWidth - theme::shp(MESSAGE_INSET_SHP));
    tap_ = std::make_unique<scene::TapGesture>(*this, *services_->runtime);
    tap_->recognized().connect([this](scene::Gesture&) {
        // A tap is dropped when the provider is missing or of another type.
        if (auto* helper = dynamic_cast<PrivateChatMessageRendererDataProvider*>(provider())) {
            helper->messageTriggered();
        }
    });
}

// Ends the gesture while the row it was created on is still whole. TapGesture is only forward
// declared in the header, so this destructor has to stay here.
PrivateChatViewListItemRenderer::~PrivateChatViewListItemRenderer() {
    tap_.reset();
}

void PrivateChatViewListItemRenderer::setAlign(const std::string& align) {
    bubble_->setAlign(align);
    // The side affects placement, so the row asks for a new layout pass.
    markStale(ui::Aspect::Layout);
}

void PrivateChatViewListItemRenderer::setMessage(const std::string& text) {
    bubble_->setMessage(text);
}

void PrivateChatViewListItemRenderer::setTime(const std::string& time) {
    bubble_->setTime(time);
}

void PrivateChatViewListItemRenderer::setNormalState() {
    bubble_->setNormalState();
}

void PrivateChatViewListItemRenderer::setDeletedState() {
    bubble_->setDeletedState();
}

// Empties the texts only; state and side stay until the next message is committed.
void PrivateChatViewListItemRenderer::clear() {
    bubble_->setMessage("");
    bubble_->setTime("");
}

void PrivateChatViewListItemRenderer::draw() {
    CustomListItemRenderer::draw();
    const double w = actualWidth();
    bubble_->setWidth(w);
    // The width has to be set before validation, because the bubble's height is read afterwards
    // and must belong to that width.
    bubble_->validate();
    bubble_->setPosition(0, 0);
    saveMeasurements(w, bubble_->actualHeight());
}

}  // namespace qx::chat
