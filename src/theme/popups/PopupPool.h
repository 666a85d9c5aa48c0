#pragma once

#include <cstddef>
#include <deque>
#include <memory>

#include "theme/popups/IPopup.h"

namespace qx::theme {

class PopupClass;

// Closed popups, oldest first, kept to be shown again. The pool itself never drops
// one: its owner evicts beyond the limit.
class PopupPool {
public:
    static constexpr std::size_t DEFAULT_LIMIT = 5;

    explicit PopupPool(std::size_t limit = DEFAULT_LIMIT) : limit_(limit) {}

    // Takes out the oldest pooled instance of the class (a subclass counts), or nullptr.
    std::unique_ptr<IPopup> get(const PopupClass& clazz);
    void set(std::unique_ptr<IPopup> popup);
    // Takes out the oldest, or nullptr.
    std::unique_ptr<IPopup> shift();

    std::size_t limit() const { return limit_; }
    std::size_t length() const { return popups_.size(); }
    bool contains(const IPopup& popup) const;
    const IPopup* at(std::size_t index) const {
        return index < popups_.size() ? popups_[index].get() : nullptr;
    }

private:
    std::size_t limit_;
    std::deque<std::unique_ptr<IPopup>> popups_;
};

}  // namespace qx::theme
