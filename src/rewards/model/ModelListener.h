#pragma once

#include <string>
#include <string_view>

#include "platform/events/EventDispatcher.h"

namespace qx::rewards {

// One listener of one type on a dispatcher that outlives it: listening again replaces
// the listener instead of adding a second.
class ModelListener {
public:
    ModelListener() = default;
    ModelListener(const ModelListener&) = delete;
    ModelListener& operator=(const ModelListener&) = delete;
    ~ModelListener() { stop(); }

    void listen(events::IEventDispatcher& target, std::string_view type, events::Listener listener) {
        stop();
        target_ = &target;
        type_ = std::string(type);
        id_ = target.addEventListener(type, std::move(listener));
    }
    void stop() {
        if (target_ != nullptr) {
            target_->removeEventListener(type_, id_);
            target_ = nullptr;
        }
    }

private:
    events::IEventDispatcher* target_ = nullptr;
    std::string type_;
    events::ListenerId id_ = 0;
};

}  // namespace qx::rewards
