#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/events/Event.h"

namespace qx::events {

using Listener = std::function<void(Event&)>;
using ListenerId = std::uint64_t;

// A registry of listeners by event type, the runtime's event-dispatcher contract.
class IEventDispatcher {
public:
    virtual ~IEventDispatcher() = default;

    // Higher priority runs first; equal priorities run in the order they were added.
    virtual ListenerId addEventListener(std::string_view type, Listener listener, int priority = 0) = 0;
    virtual void removeEventListener(std::string_view type, ListenerId id) = 0;
    virtual bool hasEventListener(std::string_view type) const = 0;
    // Delivers the event to every listener of its type; false when the default was prevented.
    virtual bool dispatchEvent(Event& event) = 0;
};

// Listeners added while their type is being dispatched wait for the next
// dispatch; listeners removed meanwhile are not called again. A listener that
// throws leaves the dispatcher consistent; the exception reaches the sender.
class EventDispatcher : public virtual IEventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher() override;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    ListenerId addEventListener(std::string_view type, Listener listener, int priority = 0) override;
    void removeEventListener(std::string_view type, ListenerId id) override;
    bool hasEventListener(std::string_view type) const override;
    bool dispatchEvent(Event& event) override;

    void removeAllListeners();

    // Keeps the registry alive for handles that outlive the dispatcher.
    struct Registry;
    std::weak_ptr<Registry> registry() const;
    // The dispatcher of that registry is still there (a registry outlives its
    // dispatcher while a dispatch of it unwinds).
    static bool isAlive(const std::weak_ptr<Registry>& registry);

private:
    // Made with the first listener or handle: most dispatchers (a cached user's
    // models) never get one.
    Registry& made() const;
    mutable std::shared_ptr<Registry> registry_;
};

// Owns one registration and removes it when it goes, even if the dispatcher went first.
class ScopedListener {
public:
    ScopedListener() = default;
    ScopedListener(EventDispatcher& dispatcher, std::string_view type, Listener listener, int priority = 0);
    ScopedListener(ScopedListener&& other) noexcept;
    ScopedListener& operator=(ScopedListener&& other) noexcept;
    ScopedListener(const ScopedListener&) = delete;
    ScopedListener& operator=(const ScopedListener&) = delete;
    ~ScopedListener() { reset(); }

    void reset();
    bool active() const { return id_ != 0; }

private:
    std::weak_ptr<EventDispatcher::Registry> registry_;
    std::string type_;
    ListenerId id_ = 0;
};

// A listener that only takes events of the exact class E.
template <class E>
Listener forClass(std::function<void(E&)> handler) {
    return [handler = std::move(handler)](Event& event) {
        if (isExactly<E>(event)) {
            handler(static_cast<E&>(event));
        }
    };
}

}  // namespace qx::events
