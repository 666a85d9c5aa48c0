/*
 * Draws one chat row, an avatar beside a message bubble, and passes taps on either to the row's
 * data provider. The provider pushes the name, text, time, side and user in through the setters,
 * and draw() lays the two parts out from the row's width. The row decides nothing about the
 * message itself. Its height follows the bubble, so the bubble is measured before the row reports
 * its size.
 */
#include "chat/view/table/ChatViewListItemRenderer.h"

#include <stdexcept>

#include "chat/service/BoardChatService.h"
#include "chat/view/ChatViewServices.h"
#include "chat/view/components/MessageComponent.h"
#include "chat/view/table/ChatMessageRendererDataProvider.h"
#include "core/utils/StringUtil.h"
#include "platform/runtime/IRuntime.h"
#include "platform/scene/Gestures.h"
#include "theme/ThemeConstants.h"
#include "video/avatar/Avatar.h"

namespace qx::chat {

ChatViewListItemRenderer::ChatViewListItemRenderer(std::shared_ptr<const ChatViewServices> services,
                                                   double width)
    : services_(std::move(services)) {
    setWidth(width);
    const double side = theme::shp(AVATAR_SHP);
    avatar_ = &addChild(std::make_unique<video::Avatar>(services_->avatars, side, side));
    bubble_ = &addChild(
        std::make_unique<MessageComponent>(services_->boardChat->smilesDataModel(), *services_->assets));
    bubble_->setPadding(theme::shp(PADDING_SHP));
    bubble_->setAlign(align_);
    // The row takes the touches of its parts: one recogniser, sorted by where the tap fell.
    tap_ = std::make_unique<scene::TapGesture>(*this, *services_->runtime);
    tap_->recognized().connect([this](scene::Gesture& g) {
        // Compares in stage coordinates, using the point where the touch began and counting the
        // edges as inside. The avatar is tested first, so it wins if the two parts overlap; a tap
        // in the gap does nothing.
        const auto within = [&g](const scene::Node& part) {
            const auto b = part.bounds(part.stage());
            const auto at = g.startLocation();
            return at.x >= b.x && at.x <= b.x + b.width && at.y >= b.y && at.y <= b.y + b.height;
        };
        if (within(*avatar_)) {
            avatarTapped();
        } else if (within(*bubble_)) {
            messageTapped();
        }
    });
}

ChatViewListItemRenderer::~ChatViewListItemRenderer() {
    // The recogniser was made with a reference to this row, so it goes first, while the row and
    // its parts are still whole.
    tap_.reset();
}

void ChatViewListItemRenderer::setNickName(const std::string& nickname,
                                           const std::optional<UserBasicContract>& receiver) {
    // The names are shortened separately, so a long sender name cannot push out the receiver's. A
    // message from Anna to Boris reads "Anna -> Boris", and one without a receiver shows the
    // sender alone.
    std::string line = truncate(nickname, NICKNAME_CHARS);
    if (receiver) {
        line += " -> " + truncate(receiver->nickName, NICKNAME_CHARS);
    }
    bubble_->setNickName(line);
}

void ChatViewListItemRenderer::setMessageText(const std::string& text) {
    bubble_->setMessage(text);
}

void ChatViewListItemRenderer::setTime(const std::string& time) {
    bubble_->setTime(time);
}

void ChatViewListItemRenderer::setUserModel(const std::shared_ptr<UserBaseModel>& user) {
    avatar_->updateUser(user);
}

void ChatViewListItemRenderer::setAlign(const std::string& align) {
    // Any other value throws before anything is changed, so align_ holds one of the two sides that
    // draw() tells apart.
    if (align != "left" && align != "right") {
        throw std::invalid_argument("Invalid align type: " + align);
    }
    align_ = align;
    bubble_->setAlign(align);
    // The positions depend on the side, so the row has to be laid out again.
    markStale(ui::Aspect::Layout);
}

void ChatViewListItemRenderer::setNormalState() {
    bubble_->setNormalState();
}

void ChatViewListItemRenderer::setDeletedState() {
    bubble_->setDeletedState();
}

// Empties the row between messages: the avatar lets go of its user and the text is blanked. The
// provider sets the name, time and side again with the next message.
void ChatViewListItemRenderer::clear() {
    avatar_->disposeUser();
    bubble_->setMessage("");
}

void ChatViewListItemRenderer::avatarTapped() {
    // The cast gives null when there is no provider or it is of another type, and the tap is then
    // ignored.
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
    if (owner()) {
        // Message text may take up to half of the list's width, whatever the width of the row.
        bubble_->setMaxMessageWidth(owner()->actualWidth() / 2);
    }
    // Kept at zero or above for a row narrower than the avatar and the gap.
    bubble_->setWidth(std::max(0.0, w - side - gap));
    // Brings the bubble's layout up to date for the new width, since its height is read below.
    bubble_->validate();
    const bool right = align_ == "right";
    // In a row 600 wide with an avatar of 60 and a gap of 10, the bubble is 530 wide. On the right
    // the avatar is at 540 and the bubble at 0; on the left they are at 0 and 70.
    avatar_->setPosition(right ? w - side : 0, 0);
    bubble_->setPosition(right ? 0 : side + gap, 0);
    // The row is as high as the taller part, so a short message still leaves room for the avatar.
    saveMeasurements(w, std::max(side, bubble_->actualHeight()));
}

}  // namespace qx::chat
