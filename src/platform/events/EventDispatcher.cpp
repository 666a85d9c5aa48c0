/*
 * Keeps listeners in one bucket per event type and calls them in priority order when an event of
 * that type is dispatched. The buckets live in a shared Registry, which a running dispatch and the
 * weak handles can still reach after the dispatcher is gone. While a bucket is being dispatched
 * its entry list keeps its length and order: additions wait in a second list, and removals only
 * empty the callable. When the outermost dispatch of that type ends, settle() sweeps and merges.
 * ScopedListener removes through the Registry directly, so it needs no living dispatcher.
 */
#include "platform/events/EventDispatcher.h"

#include <algorithm>

namespace qx::events {

namespace {

// Lets find() take a string_view without building a std::string; the map needs both this marker
// and the transparent std::equal_to<> for that.
struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct Entry {
    ListenerId id;
    int priority;
    Listener listener;  // empty once removed
};

struct Bucket {
    std::vector<Entry> entries;
    std::vector<Entry> added;  // added while dispatching
    int dispatching = 0;
    bool dirty = false;  // has removed entries to sweep

    // Counts waiting additions too, so hasEventListener() is true for a listener added during a
    // dispatch that will first run in the next one.
    std::size_t live() const {
        return static_cast<std::size_t>(
            std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return bool(e.listener); }) +
            added.size());
    }
};

void insertByPriority(std::vector<Entry>& entries, Entry entry) {
    // Stops at the first strictly lower priority, so equals stay in the order added: 3 goes
    // between 5 and 0, and a second 0 goes after the first.
    auto pos = std::find_if(entries.begin(), entries.end(),
                            [&](const Entry& e) { return e.priority < entry.priority; });
    entries.insert(pos, std::move(entry));
}

}  // namespace

struct EventDispatcher::Registry {
    std::unordered_map<std::string, Bucket, StringHash, std::equal_to<>> buckets;
    ListenerId nextId = 1;
    bool dispatcherAlive = true;

    // Applies the deferred changes once no dispatch of this bucket runs. When a nested dispatch
    // ends, the count drops from 2 to 1 and this returns without touching the entries that the
    // outer loop indexes.
    void settle(Bucket& bucket) {
        if (bucket.dispatching > 0) {
            return;
        }
        if (bucket.dirty) {
            std::erase_if(bucket.entries, [](const Entry& e) { return !e.listener; });
            bucket.dirty = false;
        }
        for (auto& entry : bucket.added) {
            insertByPriority(bucket.entries, std::move(entry));
        }
        bucket.added.clear();
    }

    void remove(std::string_view type, ListenerId id) {
        auto it = buckets.find(type);
        if (it == buckets.end()) {
            return;
        }
        Bucket& bucket = it->second;
        for (auto& entry : bucket.entries) {
            if (entry.id == id) {
                // Emptied, not erased: a running loop in dispatchEvent() skips it and its indexes
                // still fit.
                entry.listener = nullptr;
                bucket.dirty = true;
            }
        }
        std::erase_if(bucket.added, [&](const Entry& e) { return e.id == id; });
        settle(bucket);
    }
};

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() {
    if (registry_) {
        registry_->dispatcherAlive = false;
    }
}

EventDispatcher::Registry& EventDispatcher::made() const {
    if (!registry_) {
        registry_ = std::make_shared<Registry>();
    }
    return *registry_;
}

std::weak_ptr<EventDispatcher::Registry> EventDispatcher::registry() const {
    made();
    return registry_;
}

// A weak handle can still be locked while a dispatch holds the registry, so the flag cleared by
// the destructor decides.
bool EventDispatcher::isAlive(const std::weak_ptr<Registry>& registry) {
    const std::shared_ptr<Registry> live = registry.lock();
    return live && live->dispatcherAlive;
}

ListenerId EventDispatcher::addEventListener(std::string_view type, Listener listener, int priority) {
    if (!listener) {
        return 0;
    }
    Registry& registry = made();
    auto it = registry.buckets.find(type);
    if (it == registry.buckets.end()) {
        it = registry.buckets.emplace(std::string(type), Bucket{}).first;
    }
    Bucket& bucket = it->second;
    // One counter serves all types of this dispatcher and starts at 1, which leaves 0 to mean that
    // nothing was registered.
    const ListenerId id = registry.nextId++;
    Entry entry{id, priority, std::move(listener)};
    if (bucket.dispatching > 0) {
        bucket.added.push_back(std::move(entry));
    } else {
        insertByPriority(bucket.entries, std::move(entry));
    }
    return id;
}

void EventDispatcher::removeEventListener(std::string_view type, ListenerId id) {
    if (registry_) {
        registry_->remove(type, id);
    }
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    if (!registry_) {
        return false;
    }
    auto it = registry_->buckets.find(type);
    return it != registry_->buckets.end() && it->second.live() > 0;
}

bool EventDispatcher::dispatchEvent(Event& event) {
    event.resetDispatchState();
    event.target_ = this;
    event.currentTarget_ = this;
    if (!registry_) {
        event.currentTarget_ = nullptr;
        return !event.isDefaultPrevented();
    }
    auto it = registry_->buckets.find(event.type());
    if (it != registry_->buckets.end()) {
        // Buckets never move while in the map (node-based), and a bucket is not
        // erased, so the reference stays valid across listener calls.
        Bucket& bucket = it->second;
        // Declared before depth, so destroyed after it: a listener may destroy the dispatcher, and
        // depth still needs the bucket to settle it.
        std::shared_ptr<Registry> keep = registry_;
        struct Depth {
            Registry& registry;
            Bucket& bucket;
            // Runs also when a listener throws; otherwise the count would stay up and later
            // additions would wait forever.
            ~Depth() {
                --bucket.dispatching;
                registry.settle(bucket);
            }
        } depth{*registry_, bucket};
        ++bucket.dispatching;
        const std::size_t count = bucket.entries.size();
        for (std::size_t i = 0; i < count && !event.isImmediatePropagationStopped(); ++i) {
            if (bucket.entries[i].listener) {
                // A copy keeps the callable alive if it removes itself.
                Listener listener = bucket.entries[i].listener;
                listener(event);
            }
        }
    }
    event.currentTarget_ = nullptr;
    return !event.isDefaultPrevented();
}

void EventDispatcher::removeAllListeners() {
    if (!registry_) {
        return;
    }
    for (auto& [type, bucket] : registry_->buckets) {
        for (auto& entry : bucket.entries) {
            entry.listener = nullptr;
        }
        bucket.dirty = true;
        bucket.added.clear();
        registry_->settle(bucket);
    }
}

ScopedListener::ScopedListener(EventDispatcher& dispatcher, std::string_view type, Listener listener,
                               int priority)
    : registry_(dispatcher.registry()),
      type_(type),
      id_(dispatcher.addEventListener(type, std::move(listener), priority)) {}

ScopedListener::ScopedListener(ScopedListener&& other) noexcept {
    *this = std::move(other);
}

ScopedListener& ScopedListener::operator=(ScopedListener&& other) noexcept {
    if (this != &other) {
        // Drops the registration held so far before taking the other one. When called from the
        // move constructor, id_ is still 0 and nothing is removed.
        reset();
        registry_ = std::move(other.registry_);
        type_ = std::move(other.type_);
        id_ = other.id_;
        other.id_ = 0;
    }
    return *this;
}

void ScopedListener::reset() {
    if (id_ != 0) {
        if (auto registry = registry_.lock()) {
            registry->remove(type_, id_);
        }
    }
    id_ = 0;
}

}  // namespace qx::events
