/*
 * Passes a row's text, time and look on to the one message bubble it holds. A derived row has to
 * call addBubble() before any of the setters, since they dereference bubble_ without a check.
 */
#include "chat/view/components/BaseChatMessageRow.h"

#include "chat/service/BoardChatService.h"
#include "chat/view/ChatViewServices.h"
#include "chat/view/components/MessageComponent.h"
#include "theme/ThemeConstants.h"

namespace qx::chat {

BaseChatMessageRow::BaseChatMessageRow(std::shared_ptr<const ChatViewServices> services, double width)
    : services_(std::move(services)) {
    setWidth(width);
}

MessageComponent& BaseChatMessageRow::addBubble() {
    // The row owns the bubble as its child; bubble_ only points to it and is valid while the child
    // stays.
    bubble_ = &addChild(
        std::make_unique<MessageComponent>(services_->boardChat->smilesDataModel(), *services_->assets));
    bubble_->setPadding(theme::shp(PADDING_SHP));
    return *bubble_;
}

void BaseChatMessageRow::setMessage(const std::string& text) {
    bubble_->setMessage(text);
}

void BaseChatMessageRow::setTime(const std::string& time) {
    bubble_->setTime(time);
}

void BaseChatMessageRow::setNormalState() {
    bubble_->setNormalState();
}

void BaseChatMessageRow::setDeletedState() {
    bubble_->setDeletedState();
}

}  // namespace qx::chat
