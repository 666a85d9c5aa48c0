/*
 * Lends reusable events to the dispatcher and takes them back cleared. fromPool hands out the
 * instance kept for a class and type, or a fresh one while that is in use, and notes the loan in
 * out_. toPool looks the loan up there to tell which kind came back, so the two calls go in pairs.
 */
#include "core/events/EventPool.h"

#include <algorithm>

namespace qx::korvel_internal {

void EventPool::prepare(QXEvent& event, EventData data, bool bubbles, bool cancelable) {
    event.setData(std::move(data));
    event.setBubbles(bubbles);
    event.setCancelable(cancelable);
    event.resetDispatchState();
}

QXEvent& EventPool::fromPool(std::string_view type, const EventClass& eventClass, EventData data,
                             bool bubbles, bool cancelable) {
    ByType& byType = classes_[eventClass.id];
    auto it = byType.find(type);
    if (it == byType.end()) {
        it = byType.emplace(std::string(type), Entry{eventClass.make(std::string(type)), false}).first;
    }
    Entry& entry = it->second;
    QXEvent* event = entry.event.get();
    if (entry.inUse) {
        nested_.push_back(eventClass.make(std::string(type)));
        event = nested_.back().get();
        out_.push_back(Out{event, nullptr});
    } else {
        entry.inUse = true;
        // The entry's address stays good while the maps grow: unordered_map does not move its
        // elements on a rehash, and entries are not erased.
        out_.push_back(Out{event, &entry});
    }
    prepare(*event, std::move(data), bubbles, cancelable);
    return *event;
}

void EventPool::toPool(QXEvent& event, const EventClass& /*eventClass*/) {
    prepare(event, {}, false, false);
    // Dispatches nest, so what comes back is the innermost one out; the search
    // covers events given back out of order.
    auto out = std::find_if(out_.rbegin(), out_.rend(), [&](const Out& o) { return o.event == &event; });
    if (out == out_.rend()) {
        return;  // not one of ours, or back already
    }
    if (out->entry != nullptr) {
        out->entry->inUse = false;
    } else {
        // Destroys the event, so the caller's reference is dead after this.
        std::erase_if(nested_, [&](const auto& e) { return e.get() == &event; });
    }
    // base() points one past the element a reverse iterator names, hence the step first: for the
    // last loan it gives end() - 1.
    out_.erase(std::next(out).base());
}

const QXEvent* EventPool::pooled(std::string_view type, const EventClass& eventClass) const {
    auto cls = classes_.find(eventClass.id);
    if (cls == classes_.end()) {
        return nullptr;
    }
    auto it = cls->second.find(type);
    return it == cls->second.end() ? nullptr : it->second.event.get();
}

std::size_t EventPool::size() const {
    std::size_t n = 0;
    for (const auto& [id, byType] : classes_) {
        n += byType.size();
    }
    return n;
}

}  // namespace qx::korvel_internal
