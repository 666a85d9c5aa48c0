#pragma once

#include <memory>
#include <string>

#include "theme/controls/CustomListItemRenderer.h"

namespace qx::scene {
class TapGesture;
}

namespace qx::chat {

class MessageComponent;
struct ChatViewServices;

// One private message: a bubble as wide as the row, without a name line; a tap on it
// goes to the row's helper.
class PrivateChatViewListItemRenderer final : public theme::CustomListItemRenderer {
public:
    static constexpr double PADDING_SHP = 1;
    static constexpr double MESSAGE_INSET_SHP = 3;

    PrivateChatViewListItemRenderer(std::shared_ptr<const ChatViewServices> services, double width,
                                    double listWidth);
    ~PrivateChatViewListItemRenderer() override;

    void setAlign(const std::string& align);
    void setMessage(const std::string& text);
    void setTime(const std::string& time);
    void setNormalState();
    void setDeletedState();
    void clear();
    MessageComponent& bubble() const { return *bubble_; }

protected:
    void draw() override;

private:
    std::shared_ptr<const ChatViewServices> services_;
    MessageComponent* bubble_ = nullptr;
    std::unique_ptr<scene::TapGesture> tap_;
};

}  // namespace qx::chat
