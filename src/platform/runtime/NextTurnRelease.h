#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/runtime/IRuntime.h"

namespace qx::runtime {

// Holds objects until the next turn of the loop. What ends inside its own call
// (a command completing, a mediator whose view leaves in its handler, a timer
// firing) is released here rather than freed under its own feet.
template <class T>
class NextTurnRelease {
public:
    explicit NextTurnRelease(IRuntime& runtime) : runtime_(runtime) {}
    NextTurnRelease(const NextTurnRelease&) = delete;
    NextTurnRelease& operator=(const NextTurnRelease&) = delete;

    void add(T item) {
        items_.push_back(std::move(item));
        if (!posted_) {
            posted_ = true;
            runtime_.post([this, alive = std::weak_ptr<bool>(alive_)] {
                if (!alive.expired()) {
                    releaseNow();
                }
            });
        }
    }

    // Frees everything held at once; safe while an item's destructor adds another.
    void releaseNow() {
        posted_ = false;
        auto items = std::move(items_);
        items_.clear();
    }

    std::size_t size() const { return items_.size(); }

private:
    IRuntime& runtime_;
    std::vector<T> items_;
    bool posted_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace qx::runtime
