/*
 * Shows one private message as a single bubble filling the row and passes taps to the row's data
 * provider. draw hands the row's width down to the bubble and takes the bubble's measured height
 * back as its own.
 */
#include "chat/view/privateChat/PrivateChatViewListItemRenderer.h"

#include "chat/service/BoardChatService.h"
#include "chat/view/ChatViewServices.h"
#include "chat/view/components/MessageComponent.h"
#include "chat/view/privateChat/PrivateChatMessageRendererDataProvider.h"
#include "platform/runtime/IRuntime.h"
#include "platform/scene/Gestures.h"
#include "theme/ThemeConstants.h"

namespace qx::chat {

PrivateChatViewListItemRenderer::PrivateChatViewListItemRenderer(
    std::shared_ptr<const ChatViewServices> services, double width, double listWidth)
    : BaseChatMessageRow(std::move(services), width) {
    auto& message = addBubble();
    message.setAlign("left");
    message.setMaxMessageWidth(listWidth - theme::shp(MESSAGE_INSET_SHP));
    // The services parameter was moved into the base, so the accessor is used here.
    tap_ = std::make_unique<scene::TapGesture>(*this, *this->services()->runtime);
    tap_->recognized().connect([this](scene::Gesture&) {
        // A row with no provider, or with one of another type, ignores the tap.
        if (auto* helper = dynamic_cast<PrivateChatMessageRendererDataProvider*>(provider())) {
            helper->messageTriggered();
        }
    });
}

PrivateChatViewListItemRenderer::~PrivateChatViewListItemRenderer() {
    tap_.reset();
}

void PrivateChatViewListItemRenderer::setAlign(const std::string& align) {
    bubble().setAlign(align);
    markStale(ui::Aspect::Layout);
}

void PrivateChatViewListItemRenderer::clear() {
    setMessage("");
    setTime("");
}

void PrivateChatViewListItemRenderer::draw() {
    CustomListItemRenderer::draw();
    const double w = actualWidth();
    auto& message = bubble();
    // The explicit width is what lets a right-aligned bubble reach the row's right edge.
    message.setWidth(w);
    message.validate();
    message.setPosition(0, 0);
    saveMeasurements(w, message.actualHeight());
}

}  // namespace qx::chat
