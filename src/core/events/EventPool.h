#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/events/QXEvent.h"

namespace qx::korvel_internal {

// An event class as the pool knows it: its identity and how to make one from a type.
struct EventClass {
    std::type_index id;
    std::unique_ptr<QXEvent> (*make)(std::string type);

    template <class E>
    requires std::derived_from<E, QXEvent> && std::constructible_from<E, std::string>
    static const EventClass& of() {
        static const EventClass eventClass{typeid(E), [](std::string type) -> std::unique_ptr<QXEvent> {
                                               return std::make_unique<E>(std::move(type));
                                           }};
        return eventClass;
    }
};

// One reusable event per (event class, event type), made on first use and kept.
// While an instance is out (being dispatched), a nested request for the same pair
// gets a fresh instance of its own, so the outer dispatch's listeners keep seeing
// the outer data; the fresh one is dropped when it comes back.
class EventPool {
public:
    EventPool() = default;
    EventPool(const EventPool&) = delete;
    EventPool& operator=(const EventPool&) = delete;

    QXEvent& fromPool(std::string_view type, const EventClass& eventClass, EventData data = {},
                      bool bubbles = false, bool cancelable = false);
    // Clears the event (no data, no flags) and frees it for the next send of its pair.
    void toPool(QXEvent& event, const EventClass& eventClass);

    // The instance kept for the pair, or nullptr; for tests and diagnostics.
    const QXEvent* pooled(std::string_view type, const EventClass& eventClass) const;
    std::size_t size() const;

private:
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct Entry {
        std::unique_ptr<QXEvent> event;
        bool inUse = false;
    };
    using ByType = std::unordered_map<std::string, Entry, StringHash, std::equal_to<>>;

    static void prepare(QXEvent& event, EventData data, bool bubbles, bool cancelable);

    std::unordered_map<std::type_index, ByType> classes_;
    std::vector<std::unique_ptr<QXEvent>> nested_;  // fresh instances out for nested sends
    struct Out {
        QXEvent* event;
        Entry* entry;  // nullptr for a nested fresh instance
    };
    std::vector<Out> out_;  // events being dispatched, innermost last
};

}  // namespace qx::korvel_internal
