/*
 * Draws one table chat row, an avatar at one edge and a message bubble beside it, and sorts taps
 * between the two. A single recogniser covers the whole row; the tap's start point decides which
 * part was hit, and the row's data provider carries out the action. Setters only store or pass on
 * content, while draw() places the parts and reports the row's height to the list.
 */
#include "chat/view/tableChat/ChatViewListItemRenderer.h"

#include <stdexcept>

#include "chat/service/BoardChatService.h"
#include "chat/view/ChatViewServices.h"
#include "chat/view/components/MessageComponent.h"
#include "chat/view/tableChat/ChatMessageRendererDataProvider.h"
#include "core/utils/StringUtil.h"
#include "platform/runtime/IRuntime.h"
#include "platform/scene/Gestures.h"
#include "theme/ThemeConstants.h"
#include "video/avatar/Avatar.h"

namespace qx::chat {

ChatViewListItemRenderer::ChatViewListItemRenderer(std::shared_ptr<const ChatViewServices> services,
                                                   double width)
    : BaseChatMessageRow(std::move(services), width) {
    const double side = theme::shp(AVATAR_SHP);
    avatar_ = &addChild(std::make_unique<video::Avatar>(this->services()->avatars, side, side));
    addBubble().setAlign(align_);
    // The row takes the touches of its parts: one recogniser, sorted by where the tap fell.
    tap_ = std::make_unique<scene::TapGesture>(*this, *this->services()->runtime);
    tap_->recognized().connect([this](scene::Gesture& g) {
        // Both the bounds and the start point are in stage coordinates, and the edges count as
        // inside. A tap in the gap between the parts does nothing.
        const auto within = [&g](const scene::Node& part) {
            const auto b = part.bounds(part.stage());
            const auto at = g.startLocation();
            return at.x >= b.x && at.x <= b.x + b.width && at.y >= b.y && at.y <= b.y + b.height;
        };
        if (within(*avatar_)) {
            avatarTapped();
        } else if (within(bubble())) {
            messageTapped();
        }
    });
}

ChatViewListItemRenderer::~ChatViewListItemRenderer() {
    tap_.reset();
}

void ChatViewListItemRenderer::setNickName(const std::string& nickname,
                                           const std::optional<UserBasicContract>& receiver) {
    // Each name is shortened on its own, so a long sender cannot push out the receiver: "Ann"
    // writing to "Bob" shows as "Ann -> Bob".
    std::string line = truncate(nickname, NICKNAME_CHARS);
    if (receiver) {
        line += " -> " + truncate(receiver->nickName, NICKNAME_CHARS);
    }
    bubble().setNickName(line);
}

void ChatViewListItemRenderer::setUserModel(const std::shared_ptr<UserBaseModel>& user) {
    avatar_->updateUser(user);
}

void ChatViewListItemRenderer::setAlign(const std::string& align) {
    // Checked before anything is stored, so a rejected value leaves the row as it was.
    if (align != "left" && align != "right") {
        throw std::invalid_argument("Invalid align type: " + align);
    }
    align_ = align;
    bubble().setAlign(align);
    markStale(ui::Aspect::Layout);
}

void ChatViewListItemRenderer::clear() {
    avatar_->disposeUser();
    setMessage("");
}

void ChatViewListItemRenderer::avatarTapped() {
    // A row with no provider, or with one of another type, ignores the tap.
    if (auto* helper = dynamic_cast<ChatMessageRendererDataProvider*>(provider())) {
        helper->avatarTriggered();
    }
}

void ChatViewListItemRenderer::messageTapped() {
    if (auto* helper = dynamic_cast<ChatMessageRendererDataProvider*>(provider())) {
        helper->messageTriggered();
    }
}

void ChatViewListItemRenderer::draw() {
    CustomListItemRenderer::draw();
    const double w = actualWidth();
    const double side = theme::shp(AVATAR_SHP), gap = theme::shp(GAP_SHP);
    auto& message = bubble();
    if (owner()) {
        message.setMaxMessageWidth(owner()->actualWidth() / 2);
    }
    // The bubble must have its width and be validated before its height is read below, as wrapping
    // depends on the width. With a row 300 wide, a side of 30 and a gap of 2, the bubble gets 268
    // and starts at 32, or at 0 when aligned right, with the avatar at 270.
    message.setWidth(std::max(0.0, w - side - gap));
    message.validate();
    const bool right = align_ == "right";
    avatar_->setPosition(right ? w - side : 0, 0);
    message.setPosition(right ? 0 : side + gap, 0);
    saveMeasurements(w, std::max(side, message.actualHeight()));
}

}  // namespace qx::chat
