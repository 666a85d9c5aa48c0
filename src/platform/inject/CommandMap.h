#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/inject/CommandKeeper.h"

namespace qx::inject {

namespace detail {

struct CommandEntry {
    std::string type;
    std::optional<std::type_index> eventClass;
    std::type_index commandClass;
    CommandFactory factory;
    std::vector<GuardCheck> guards;
    std::vector<HookRun> hooks;
    bool once = false;
    bool removed = false;
};

}  // namespace detail

// The event-to-command map. An entry ties an event type, optionally an exact event
// class, and a command class; an entry is identified by that triple. When an event of
// the type is dispatched, each entry's guards are built and asked in order, its hooks
// run, and a new command is made and executed, all inside the dispatch. The command and
// its guards receive the event by injection under the event's own class, the entry's
// class and events::Event, for the time of the handling only (take what you need then).
// A once entry is removed when its command is made. Entries may be removed and added at
// any time, also by the running command; events are never queued.
class CommandMap {
public:
    class Mapping {
    public:
        template <class... G>
        Mapping& withGuards() {
            (entry_->guards.push_back(guardOf<G>()), ...);
            return *this;
        }
        Mapping& withGuard(GuardCheck guard) {
            entry_->guards.push_back(std::move(guard));
            return *this;
        }
        template <class... H>
        Mapping& withHooks() {
            (entry_->hooks.push_back(hookOf<H>()), ...);
            return *this;
        }
        Mapping& once(bool value = true) {
            entry_->once = value;
            return *this;
        }

    private:
        friend class CommandMap;
        explicit Mapping(std::shared_ptr<detail::CommandEntry> entry) : entry_(std::move(entry)) {}
        std::shared_ptr<detail::CommandEntry> entry_;
    };

    class Target {
    public:
        template <class C>
        Mapping toCommand() {
            return map_.add(type_, eventClass_, typeid(C), commandOf<C>());
        }

    private:
        friend class CommandMap;
        Target(CommandMap& map, std::string type, std::optional<std::type_index> eventClass)
            : map_(map), type_(std::move(type)), eventClass_(eventClass) {}
        CommandMap& map_;
        std::string type_;
        std::optional<std::type_index> eventClass_;
    };

    class Removal {
    public:
        template <class C>
        void fromCommand() {
            map_.remove(type_, eventClass_, typeid(C));
        }
        void fromAll() { map_.removeAll(type_, eventClass_); }

    private:
        friend class CommandMap;
        Removal(CommandMap& map, std::string type, std::optional<std::type_index> eventClass)
            : map_(map), type_(std::move(type)), eventClass_(eventClass) {}
        CommandMap& map_;
        std::string type_;
        std::optional<std::type_index> eventClass_;
    };

    CommandMap(events::IEventDispatcher& dispatcher, Injector& injector, CommandKeeper& keeper);
    ~CommandMap();
    CommandMap(const CommandMap&) = delete;
    CommandMap& operator=(const CommandMap&) = delete;

    // An entry for events of the type whatever their class.
    Target map(std::string type) { return Target(*this, std::move(type), std::nullopt); }
    // An entry for events of the type and exactly the class E.
    template <class E>
    Target map(std::string type) {
        return Target(*this, std::move(type), std::type_index(typeid(E)));
    }
    // Removing an entry that is not there does nothing.
    Removal unmap(std::string type) { return Removal(*this, std::move(type), std::nullopt); }
    template <class E>
    Removal unmap(std::string type) {
        return Removal(*this, std::move(type), std::type_index(typeid(E)));
    }

    template <class C>
    bool hasMapping(std::string_view type) const {
        return has(type, std::nullopt, typeid(C));
    }
    template <class E, class C>
    bool hasMapping(std::string_view type) const {
        return has(type, std::type_index(typeid(E)), typeid(C));
    }
    bool hasMappingsFor(std::string_view type) const;
    // The command classes of the type's entries, whatever their event class.
    std::vector<std::type_index> commandsFor(std::string_view type) const;

    // Takes out the entry of command C that the event triggered (the one naming the
    // event's class, else the one for any class) and returns what maps it again with
    // the same guards, hooks and once flag; for a command that must not run twice at
    // once. Returns an empty function when there is no such entry. Put the entry back
    // while this map exists.
    template <class C>
    std::function<void()> takeOut(const events::Event& event) {
        return takeOut(event.type(), event.eventClass(), typeid(C));
    }

private:
    std::function<void()> takeOut(const std::string& type, std::type_index eventClass,
                                  std::type_index commandClass);
    Mapping add(std::string type, std::optional<std::type_index> eventClass, std::type_index commandClass,
                CommandFactory factory);
    void remove(const std::string& type, std::optional<std::type_index> eventClass,
                std::type_index commandClass);
    void removeAll(const std::string& type, std::optional<std::type_index> eventClass);
    bool has(std::string_view type, std::optional<std::type_index> eventClass,
             std::type_index commandClass) const;
    void handle(const std::string& type, events::Event& event);
    void dropListenerIfUnused(const std::string& type);

    struct PerType {
        events::ListenerId listener = 0;
        std::vector<std::shared_ptr<detail::CommandEntry>> entries;
    };

    events::IEventDispatcher& dispatcher_;
    Injector& injector_;
    CommandKeeper& keeper_;
    std::unordered_map<std::string, PerType> types_;
};

}  // namespace qx::inject
