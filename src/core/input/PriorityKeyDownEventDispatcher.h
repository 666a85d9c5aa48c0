#pragma once

#include <sigc++/connection.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/input/KeyboardEvent.h"
#include "platform/runtime/IRuntime.h"

namespace qx {

// Gives key presses, above all the back key, to the part of the screen opened
// last. Every listener is called for every press, the newest first; the one that
// acts prevents the press's default, and the older ones see that and do nothing:
//
//     keys.addEventListener(this, [this](KeyboardEvent& e) {
//         if (e.isDefaultPrevented() || !e.isBack()) return;
//         e.preventDefault();
//         close();
//     });
//
// A listener is known by its owner key (usually the object that registers it);
// adding again with the same key makes it the newest. While stopPropagation is
// set every press is swallowed (default prevented) and no listener is called.
//
// An ordinary object: the context owns the one of the run and injects it; tests
// make as many as they like, side by side.
class PriorityKeyDownEventDispatcher {
public:
    using Listener = std::function<void(KeyboardEvent&)>;

    // Listens to the runtime's back key and its Control shortcuts (none: to no key source).
    explicit PriorityKeyDownEventDispatcher(runtime::IRuntime* runtime);
    ~PriorityKeyDownEventDispatcher();
    PriorityKeyDownEventDispatcher(const PriorityKeyDownEventDispatcher&) = delete;
    PriorityKeyDownEventDispatcher& operator=(const PriorityKeyDownEventDispatcher&) = delete;

    runtime::IRuntime* stage() const { return runtime_; }
    // Stops listening to the former runtime's keys and starts on this one.
    void setStage(runtime::IRuntime* runtime);

    void addEventListener(const void* owner, Listener listener);
    void removeEventListener(const void* owner);
    void removeAllListeners();
    std::size_t numListeners() const { return listeners_.size(); }

    bool stopPropagation() const { return stopPropagation_; }
    void setStopPropagation(bool value) { stopPropagation_ = value; }

    // Hands one key press to the listeners; true when its default was prevented.
    bool onKeyDown(int keyCode, bool ctrlKey = false);

private:
    struct Entry {
        const void* owner;
        Listener listener;
        bool alive = true;
    };

    runtime::IRuntime* runtime_ = nullptr;
    sigc::connection backKey_;
    sigc::connection keys_;
    std::vector<std::shared_ptr<Entry>> listeners_;
    bool stopPropagation_ = false;
};

}  // namespace qx
