#pragma once

#include <memory>
#include <string>

#include "chat/view/components/BaseChatMessageRow.h"

namespace qx::scene {
class TapGesture;
}

namespace qx::chat {

struct ChatViewServices;

// One private message: a bubble as wide as the row, without a name line; a tap on it
// goes to the row's helper.
class PrivateChatViewListItemRenderer final : public BaseChatMessageRow {
public:
    static constexpr double MESSAGE_INSET_SHP = 3;

    PrivateChatViewListItemRenderer(std::shared_ptr<const ChatViewServices> services, double width,
                                    double listWidth);
    ~PrivateChatViewListItemRenderer() override;

    void setAlign(const std::string& align) override;
    void clear() override;

protected:
    void draw() override;

private:
    std::unique_ptr<scene::TapGesture> tap_;
};

}  // namespace qx::chat
