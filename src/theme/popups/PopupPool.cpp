/*
 * Holds closed popups in a queue, added at the back and searched or shifted from the front,
 * handing ownership over both ways.
 */
#include "theme/popups/PopupPool.h"

namespace qx::theme {

std::unique_ptr<IPopup> PopupPool::get(const PopupClass& clazz) {
    for (auto it = popups_.begin(); it != popups_.end(); ++it) {
        if ((*it)->isInstanceOf(clazz)) {
            // Moved out before the erase, which would otherwise destroy the popup along with its
            // slot.
            auto popup = std::move(*it);
            popups_.erase(it);
            return popup;
        }
    }
    return nullptr;
}

void PopupPool::set(std::unique_ptr<IPopup> popup) {
    // A null is dropped here, so the loops can dereference every entry.
    if (popup) {
        popups_.push_back(std::move(popup));
    }
}

std::unique_ptr<IPopup> PopupPool::shift() {
    if (popups_.empty()) {
        return nullptr;
    }
    auto popup = std::move(popups_.front());
    popups_.pop_front();
    return popup;
}

bool PopupPool::contains(const IPopup& popup) const {
    for (const auto& held : popups_) {
        if (held.get() == &popup) {
            return true;
        }
    }
    return false;
}

}  // namespace qx::theme
