#include "core/input/PriorityKeyDownEventDispatcher.h"

#include <algorithm>

namespace qx {

PriorityKeyDownEventDispatcher::PriorityKeyDownEventDispatcher(runtime::IRuntime* runtime) {
    setStage(runtime);
}

PriorityKeyDownEventDispatcher::~PriorityKeyDownEventDispatcher() {
    backKey_.disconnect();
    keys_.disconnect();
}

void PriorityKeyDownEventDispatcher::setStage(runtime::IRuntime* runtime) {
    backKey_.disconnect();
    keys_.disconnect();
    runtime_ = runtime;
    if (runtime_ != nullptr) {
        backKey_ = runtime_->backKey().connect([this] { onKeyDown(KeyboardEvent::BACK); });
        // Only shortcuts with Control: the listeners of the back key take any other press for it.
        keys_ = runtime_->keyDown().connect([this](int keyCode, bool control) {
            if (control) {
                onKeyDown(keyCode, true);
            }
        });
    }
}

void PriorityKeyDownEventDispatcher::addEventListener(const void* owner, Listener listener) {
    if (!listener) {
        return;
    }
    auto it =
        std::find_if(listeners_.begin(), listeners_.end(), [&](const auto& e) { return e->owner == owner; });
    std::shared_ptr<Entry> entry;
    if (it != listeners_.end()) {
        // The same entry moves, so a walk that is under way still calls it once.
        entry = *it;
        listeners_.erase(it);
        entry->listener = std::move(listener);
    } else {
        entry = std::make_shared<Entry>(Entry{owner, std::move(listener)});
    }
    listeners_.push_back(std::move(entry));
}

void PriorityKeyDownEventDispatcher::removeEventListener(const void* owner) {
    auto it =
        std::find_if(listeners_.begin(), listeners_.end(), [&](const auto& e) { return e->owner == owner; });
    if (it != listeners_.end()) {
        (*it)->alive = false;
        listeners_.erase(it);
    }
}

void PriorityKeyDownEventDispatcher::removeAllListeners() {
    for (auto& entry : listeners_) {
        entry->alive = false;
    }
    listeners_.clear();
}

bool PriorityKeyDownEventDispatcher::onKeyDown(int keyCode, bool ctrlKey) {
    KeyboardEvent event(keyCode, KeyboardEvent::KEY_DOWN, ctrlKey);
    if (stopPropagation_) {
        event.preventDefault();
        return true;
    }
    if (listeners_.empty()) {
        return false;
    }
    // The walk goes over the listeners as they were when the press came: one
    // added meanwhile waits for the next press, one removed meanwhile is skipped.
    const auto walk = listeners_;
    for (auto it = walk.rbegin(); it != walk.rend(); ++it) {
        Entry& entry = **it;
        if (entry.alive) {
            // A copy, in case the listener replaces itself while it runs.
            Listener listener = entry.listener;
            listener(event);
        }
    }
    return event.isDefaultPrevented();
}

}  // namespace qx
