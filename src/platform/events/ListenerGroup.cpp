/*
 * Remembers which listeners were registered on which dispatcher, so that they can be taken off one
 * by one or all at once. add() records the dispatcher pointer, type and id, plus a weak registry
 * handle for an EventDispatcher. remove() and clear() first take entries out of the group and then
 * call release(), which consults that handle before it uses the pointer.
 */
#include "platform/events/ListenerGroup.h"

#include <algorithm>
#include <stdexcept>

namespace qx::events {

ListenerGroup::ListenerGroup(ListenerGroup&& other) noexcept
    : bound_(other.bound_), entries_(std::move(other.entries_)) {
    other.entries_.clear();
}

ListenerGroup& ListenerGroup::operator=(ListenerGroup&& other) noexcept {
    if (this != &other) {
        // The group's own registrations come off first; overwriting the entries would leave those
        // listeners on their dispatchers with no record of their ids.
        clear();
        bound_ = other.bound_;
        entries_ = std::move(other.entries_);
        other.entries_.clear();
    }
    return *this;
}

ListenerId ListenerGroup::add(IEventDispatcher& dispatcher, std::string_view type, Listener listener,
                              int priority) {
    Entry entry{&dispatcher, {}, false, std::string(type), 0};
    if (auto* own = dynamic_cast<EventDispatcher*>(&dispatcher)) {
        entry.registry = own->registry();
        entry.tracked = true;
    }
    entries_.reserve(entries_.size() + 1);  // so that nothing throws once it is registered
    const ListenerId id = dispatcher.addEventListener(type, std::move(listener), priority);
    if (id != 0) {  // 0: an empty listener, not registered
        entry.id = id;
        entries_.push_back(std::move(entry));
    }
    return id;
}

ListenerId ListenerGroup::add(std::string_view type, Listener listener, int priority) {
    return add(bound(), type, std::move(listener), priority);
}

void ListenerGroup::remove(IEventDispatcher& dispatcher, ListenerId id) {
    // Ids are counted per dispatcher, so two dispatchers can both have given out id 1; the pointer
    // tells them apart.
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.dispatcher == &dispatcher && e.id == id; });
    if (it == entries_.end()) {
        return;
    }
    const Entry entry = std::move(*it);
    entries_.erase(it);
    release(entry);
}

void ListenerGroup::remove(ListenerId id) {
    remove(bound(), id);
}

void ListenerGroup::clear() {
    // Taken out first: a removal may run code that adds to the group or clears it.
    const std::vector<Entry> taken = std::move(entries_);
    entries_.clear();
    for (const Entry& entry : taken) {
        release(entry);
    }
}

void ListenerGroup::release(const Entry& entry) {
    if (entry.tracked && !EventDispatcher::isAlive(entry.registry)) {
        // The pointer no longer leads to a dispatcher, so it must not be used.
        return;
    }
    entry.dispatcher->removeEventListener(entry.type, entry.id);
}

IEventDispatcher& ListenerGroup::bound() {
    if (bound_ == nullptr) {
        throw std::logic_error("ListenerGroup: no dispatcher given at construction");
    }
    return *bound_;
}

}  // namespace qx::events
