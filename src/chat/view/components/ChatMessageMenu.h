#pragma once

#include <sigc++/connection.h>

#include <functional>
#include <memory>
#include <string>

#include "chat/view/components/ChatContentPopup.h"

namespace qx::scene {
class Quad;
}

namespace qx::chat {

struct ChatViewServices;

// The one message menu of a chat page, shared by all its rows: made on first use,
// shown modal and centred on the pop-up layer over a clear overlay of the stage's
// size. A touch ending on the overlay, the back key (when no later screen took it)
// and close() take it down; at most one row holds it at a time.
class ChatMessageMenu {
public:
    using Chosen = std::function<void(const std::string& type)>;

    explicit ChatMessageMenu(std::shared_ptr<const ChatViewServices> services);
    ~ChatMessageMenu();
    ChatMessageMenu(const ChatMessageMenu&) = delete;
    ChatMessageMenu& operator=(const ChatMessageMenu&) = delete;

    // Opens for one owner (a row's helper); chosen gets the entry's type once the menu
    // is down.
    void open(const void* owner, const std::string& nickname, const std::string& message,
              ChatContentItems items, double width, double height, Chosen chosen);
    // Takes it down when it is up (for that owner only, when one is given).
    void close(const void* owner = nullptr);
    bool isOpen() const { return owner_ != nullptr; }
    const void* owner() const { return owner_; }
    ChatContentPopup* popup() const { return popup_.get() ? popup_.get() : shown_; }
    scene::Quad* overlay() const { return overlay_.get() ? overlay_.get() : shownOverlay_; }

private:
    void make();

    std::shared_ptr<const ChatViewServices> services_;
    std::unique_ptr<ChatContentPopup> popup_;
    std::unique_ptr<scene::Quad> overlay_;
    ChatContentPopup* shown_ = nullptr;
    scene::Quad* shownOverlay_ = nullptr;
    const void* owner_ = nullptr;
    Chosen chosen_;
    sigc::connection item_, touch_;
};

}  // namespace qx::chat
