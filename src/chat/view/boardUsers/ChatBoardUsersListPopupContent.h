#pragma once

#include <sigc++/signal.h>

#include <memory>

#include "chat/model/ChatEvent.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/UiFwd.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace qx::scene {
class Quad;
}
namespace qx::theme {
class CustomList;
}

namespace qx::chat {

struct ChatViewServices;

// The callout of the users present in the table chat: a square of half the stage's
// height over a dimmed overlay; a touch on the overlay closes it.
class ChatBoardUsersListPopupContent final : public ui::LayoutGroup, public events::EventDispatcher {
public:
    static constexpr double SIDE_SHP = 50;
    static constexpr double ROW_SHP = 8;
    static constexpr double ROW_GAP_SHP = 2;
    static constexpr double OVERLAY_ALPHA = 0.1;

    explicit ChatBoardUsersListPopupContent(std::shared_ptr<const ChatViewServices> services);
    ~ChatBoardUsersListPopupContent() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<ChatBoardUsersListPopupContent>();
    }

    // A user of a role outside the four is logged (" Wrong role type: N") and left out.
    void addUser(const UserChatModelPtr& user);
    void removeUser(const UserChatModelPtr& user);
    void clearUsersList();
    // Asks the page that placed it to take it off the pop-up layer (next frame), then
    // empties the list.
    void closePopup();

    std::size_t userCount() const;
    const std::vector<UserChatModelPtr>& users() const;
    theme::CustomList& list() const { return *list_; }
    scene::Quad& overlay() const { return *overlay_; }

    // "triggered_user" from a row.
    sigc::signal<void(const UserChatModelPtr&)> userTriggered;
    // The owner takes it off the pop-up layer.
    sigc::signal<void()> closeRequested;

private:
    std::shared_ptr<const ChatViewServices> services_;
    scene::Quad* overlay_ = nullptr;
    theme::CustomList* list_ = nullptr;
    std::shared_ptr<ui::ListCollection> collection_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace qx::chat
