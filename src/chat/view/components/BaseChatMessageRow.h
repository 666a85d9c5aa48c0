#pragma once

#include <memory>
#include <string>

#include "theme/controls/CustomListItemRenderer.h"

namespace qx::chat {

class MessageComponent;
struct ChatViewServices;

// A message row of either chat page: the bubble with the message, its time and its look
// (normal, or deleted by a moderator); the rows add what they show beside it.
class BaseChatMessageRow : public theme::CustomListItemRenderer {
public:
    static constexpr double PADDING_SHP = 1;

    void setMessage(const std::string& text);
    void setTime(const std::string& time);
    // "left" or "right".
    virtual void setAlign(const std::string& align) = 0;
    void setNormalState();
    void setDeletedState();
    // The row leaves the stage: what it shows is emptied.
    virtual void clear() = 0;
    MessageComponent& bubble() const { return *bubble_; }

protected:
    BaseChatMessageRow(std::shared_ptr<const ChatViewServices> services, double width);
    // Adds the bubble (after what the row draws under it), with the row's inner margin.
    MessageComponent& addBubble();
    const std::shared_ptr<const ChatViewServices>& services() const { return services_; }

private:
    std::shared_ptr<const ChatViewServices> services_;
    MessageComponent* bubble_ = nullptr;
};

}  // namespace qx::chat
