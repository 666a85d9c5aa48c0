/*
 * Shows one reusable message menu over a touch-catching overlay and reports the picked entry.
 * While closed, popup_ and overlay_ own the two objects; open() hands them to the toolkit and
 * close() takes them back. owner_ tells who opened the menu and, when null, that none is open.
 */
#include "chat/view/components/ChatMessageMenu.h"

#include "chat/service/BoardChatService.h"
#include "chat/view/ChatViewServices.h"
#include "core/input/KeyboardEvent.h"
#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Touch.h"
#include "platform/ui/Toolkit.h"
#include "theme/ThemeConstants.h"

namespace qx::chat {

ChatMessageMenu::ChatMessageMenu(std::shared_ptr<const ChatViewServices> services)
    : services_(std::move(services)) {}

ChatMessageMenu::~ChatMessageMenu() {
    close();
}

void ChatMessageMenu::make() {
    if (popup_ || shown_) {
        return;
    }
    popup_ = std::make_unique<ChatContentPopup>(services_->boardChat->smilesDataModel(), *services_->assets);
    // White and fully clear: it only catches the touches beside the menu.
    overlay_ = std::make_unique<scene::Quad>(services_->stageWidth, services_->stageHeight,
                                             scene::Color::argb(theme::CLEAR_WHITE_ARGB));
}

void ChatMessageMenu::open(const void* owner, const std::string& nickname, const std::string& message,
                           ChatContentItems items, double width, double height, Chosen chosen) {
    // Closes the current menu whoever owns it, which also brings the popup back for reuse.
    close();
    make();
    if (!services_->toolkit || !popup_) {
        return;
    }
    owner_ = owner;
    chosen_ = std::move(chosen);
    popup_->setSize(width, height);
    popup_->setNickname(nickname);
    popup_->setMessage(message);
    popup_->setListCollection(std::move(items));
    item_ = popup_->itemTriggered.connect([this](const std::string& type) {
        // The callback is moved out first because close() empties chosen_. It runs after closing,
        // so it can open another popup with this menu already gone.
        auto pick = std::move(chosen_);
        close();
        if (pick) {
            pick(type);
        }
    });
    touch_ = overlay_->touched().connect([this](scene::TouchEvent& e) {
        if (e.touch().phase == scene::TouchPhase::Ended && e.target() == shownOverlay_) {
            close();
        }
    });
    if (services_->keys) {
        services_->keys->addEventListener(this, [this](KeyboardEvent& e) {
            // A back key that another listener has handled is left alone; preventDefault marks
            // this one as handled in turn.
            if (e.isDefaultPrevented() || !e.isBack()) {
                return;
            }
            e.preventDefault();
            close();
        });
    }
    // The overlay goes in before the popup, so that the menu lies above it and gets its own
    // touches.
    shownOverlay_ = static_cast<scene::Quad*>(&services_->toolkit->addPopup(std::move(overlay_)));
    shown_ = static_cast<ChatContentPopup*>(&services_->toolkit->addPopup(std::move(popup_), false, true));
}

void ChatMessageMenu::close(const void* owner) {
    // A row can close only its own menu: if row A opened it, close(B) does nothing. A null owner
    // closes any.
    if (!owner_ || (owner && owner != owner_)) {
        return;
    }
    owner_ = nullptr;
    chosen_ = nullptr;
    item_.disconnect();
    touch_.disconnect();
    if (services_->keys) {
        services_->keys->removeEventListener(this);
    }
    if (shown_ && services_->toolkit) {
        popup_.reset(static_cast<ChatContentPopup*>(services_->toolkit->removePopup(*shown_).release()));
        overlay_.reset(static_cast<scene::Quad*>(services_->toolkit->removePopup(*shownOverlay_).release()));
    }
    shown_ = nullptr;
    shownOverlay_ = nullptr;
}

}  // namespace qx::chat
