#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/events/EventDispatcher.h"

namespace qx::events {

// Registrations an owner holds on one or more dispatchers, removed together: by
// clear() or when the group goes. Removal goes through the dispatcher's own
// removeEventListener, so a dispatcher that does more on removal still does it.
//
// A registration on an EventDispatcher (or a class made from one) whose
// dispatcher has gone is dropped without a call; any other dispatcher must outlive
// its registrations. clear() may be called from inside a listener of the group
// (the remaining listeners of that dispatch are not called), and listeners may add
// to the group while it clears: those stay.
class ListenerGroup {
public:
    ListenerGroup() = default;
    // A group whose add(type, ...) registers on `dispatcher`.
    explicit ListenerGroup(IEventDispatcher& dispatcher) : bound_(&dispatcher) {}
    ~ListenerGroup() { clear(); }
    ListenerGroup(ListenerGroup&& other) noexcept;
    ListenerGroup& operator=(ListenerGroup&& other) noexcept;
    ListenerGroup(const ListenerGroup&) = delete;
    ListenerGroup& operator=(const ListenerGroup&) = delete;

    ListenerId add(IEventDispatcher& dispatcher, std::string_view type, Listener listener, int priority = 0);
    // On the dispatcher given at construction; std::logic_error without one.
    ListenerId add(std::string_view type, Listener listener, int priority = 0);
    // Removes the one registration of that id on that dispatcher (or on the bound
    // one), if the group holds it.
    void remove(IEventDispatcher& dispatcher, ListenerId id);
    void remove(ListenerId id);
    void clear();

    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        IEventDispatcher* dispatcher;
        // Set for an EventDispatcher: tells whether it is still there.
        std::weak_ptr<EventDispatcher::Registry> registry;
        bool tracked;
        std::string type;
        ListenerId id;
    };
    static void release(const Entry& entry);
    IEventDispatcher& bound();

    IEventDispatcher* bound_ = nullptr;
    std::vector<Entry> entries_;
};

}  // namespace qx::events
