#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/events/EventDispatcher.h"

namespace qx::table::scene {

// Registrations on a dispatcher that outlives their owner (the application's bus),
// removed together when the owner goes or asks.
class BusListeners {
public:
    explicit BusListeners(events::IEventDispatcher& bus) : bus_(bus) {}
    ~BusListeners() { clear(); }
    BusListeners(const BusListeners&) = delete;
    BusListeners& operator=(const BusListeners&) = delete;

    void add(std::string_view type, events::Listener listener, int priority = 0) {
        ids_.emplace_back(std::string(type), bus_.addEventListener(type, std::move(listener), priority));
    }
    void clear() {
        for (const auto& [type, id] : ids_) {
            bus_.removeEventListener(type, id);
        }
        ids_.clear();
    }

private:
    events::IEventDispatcher& bus_;
    std::vector<std::pair<std::string, events::ListenerId>> ids_;
};

}  // namespace qx::table::scene
