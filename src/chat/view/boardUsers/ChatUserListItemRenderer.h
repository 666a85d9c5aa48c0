#pragma once

#include <sigc++/signal.h>

#include <memory>

#include "chat/model/ChatEvent.h"
#include "platform/ui/UiFwd.h"
#include "platform/ui/lists/ListItemRenderer.h"

namespace qx::scene {
class Image;
class Node;
class TapGesture;
}  // namespace qx::scene
namespace qx::runtime {
class IRuntime;
}

namespace qx::chat {

// One chat user: a person icon, green while he is online, and his nickname; the
// selected row is highlighted.
class ChatUserListItemRenderer final : public ui::LayoutGroupListItemRenderer {
public:
    static constexpr const char* TRIGGERED_USER = "triggered_user";
    static constexpr const char* NICKNAME_STYLE = "theme_style_avatar_nick_name_label";

    ChatUserListItemRenderer(const ui::IAssetManager& assets, runtime::IRuntime& runtime, double width,
                             double height);
    ~ChatUserListItemRenderer() override;

    const UserChatModelPtr& user() const { return user_; }
    scene::Image& icon() const { return *icon_; }
    ui::Label& nickname() const { return *nickname_; }
    bool isSelectedLook() const;

    // "triggered_user" with the row's user.
    sigc::signal<void(const UserChatModelPtr&)> userTriggered;

protected:
    void commitData() override;
    void draw() override;

private:
    UserChatModelPtr user_;
    scene::Image* icon_ = nullptr;
    ui::Label* nickname_ = nullptr;
    scene::Node* line_ = nullptr;
    scene::Node* normalBg_ = nullptr;
    scene::Node* selectedBg_ = nullptr;
    std::unique_ptr<scene::TapGesture> tap_;
};

}  // namespace qx::chat
