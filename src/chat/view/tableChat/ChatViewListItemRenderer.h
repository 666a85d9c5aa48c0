#pragma once

#include <memory>
#include <optional>
#include <string>

#include "chat/view/components/BaseChatMessageRow.h"
#include "platform/events/EventDispatcher.h"
#include "users/records/UserContracts.h"

namespace qx {
class UserBaseModel;
}
namespace qx::scene {
class TapGesture;
}
namespace qx::video {
class Avatar;
}

namespace qx::chat {

struct ChatViewServices;

// One table chat message: the sender's avatar at one edge and the bubble beside it.
// Taps on the avatar and on the bubble go to the row's helper.
class ChatViewListItemRenderer final : public BaseChatMessageRow {
public:
    static constexpr double AVATAR_SHP = 15.6;
    static constexpr double GAP_SHP = 1;
    static constexpr std::size_t NICKNAME_CHARS = 20;

    ChatViewListItemRenderer(std::shared_ptr<const ChatViewServices> services, double width);
    ~ChatViewListItemRenderer() override;

    void setNickName(const std::string& nickname, const std::optional<UserBasicContract>& receiver);
    void setMessageText(const std::string& text) { setMessage(text); }
    void setUserModel(const std::shared_ptr<UserBaseModel>& user);
    // "left" or "right"; anything else throws "Invalid align type: " and the value.
    void setAlign(const std::string& align) override;
    void clear() override;

    video::Avatar& avatar() const { return *avatar_; }
    // The taps, as the recognisers report them.
    void avatarTapped();
    void messageTapped();

protected:
    void draw() override;

private:
    video::Avatar* avatar_ = nullptr;
    std::unique_ptr<scene::TapGesture> tap_;
    std::string align_ = "left";
};

}  // namespace qx::chat
