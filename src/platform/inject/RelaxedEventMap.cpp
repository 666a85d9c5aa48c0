/*
 * Keeps a copy of the last event of each remembered type and replays it to listeners that come
 * late. rememberEvent() puts a keeper listener on the dispatcher, which stores the copy;
 * mapRelaxedListener() registers a listener there and then calls it with the kept event. The
 * dispatcher is held by reference and must outlive this map, whose destructor removes the keepers.
 */
#include "platform/inject/RelaxedEventMap.h"

#include <climits>

namespace qx::inject {

RelaxedEventMap::RelaxedEventMap(events::IEventDispatcher& dispatcher) : dispatcher_(dispatcher) {}

RelaxedEventMap::~RelaxedEventMap() {
    for (auto& [type, remembered] : remembered_) {
        dispatcher_.removeEventListener(type, remembered.keeper);
    }
}

void RelaxedEventMap::rememberEvent(const std::string& type) {
    if (remembered_.count(type) != 0) {
        return;
    }
    // Before every other listener, so that a listener that maps a relaxed listener
    // during the dispatch already finds this event.
    const auto id = dispatcher_.addEventListener(
        type,
        [this, type](events::Event& event) {
            // Looked up on each event instead of holding a reference to the entry, which
            // forgetEvent() may have erased.
            auto it = remembered_.find(type);
            if (it != remembered_.end()) {
                it->second.last = event.clone();
            }
        },
        INT_MAX);
    remembered_[type].keeper = id;
}

void RelaxedEventMap::forgetEvent(const std::string& type) {
    auto it = remembered_.find(type);
    if (it == remembered_.end()) {
        return;
    }
    dispatcher_.removeEventListener(type, it->second.keeper);
    remembered_.erase(it);
}

bool RelaxedEventMap::isRemembered(std::string_view type) const {
    return remembered_.count(std::string(type)) != 0;
}

events::Event* RelaxedEventMap::rememberedEvent(std::string_view type) const {
    auto it = remembered_.find(std::string(type));
    // Null for an unmarked type and also for a marked one that has had no event yet. The pointer
    // holds only until the next event of the type replaces the copy or the mark is dropped.
    return it == remembered_.end() ? nullptr : it->second.last.get();
}

events::ListenerId RelaxedEventMap::mapRelaxedListener(const std::string& type, events::Listener listener,
                                                       int priority) {
    const auto id = dispatcher_.addEventListener(type, listener, priority);
    if (events::Event* last = rememberedEvent(type)) {
        // A copy per listener, so one listener cannot spoil what the next one receives.
        std::unique_ptr<events::Event> copy = last->clone();
        listener(*copy);
    }
    return id;
}

void RelaxedEventMap::unmapRelaxedListener(const std::string& type, events::ListenerId id) {
    dispatcher_.removeEventListener(type, id);
}

}  // namespace qx::inject
