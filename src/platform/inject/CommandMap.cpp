/*
 * Starts commands in answer to events. A mapping ties an event type, an optional event class and a
 * command class to a factory, guards and hooks. add() keeps one dispatcher listener per type, and
 * that listener calls handle(), which builds a child injector for each matching entry and hands
 * the command to the keeper. Entries are shared, so a removed flag set meanwhile is seen by a
 * handle() that loops over its copy of the list. When a type loses its last entry, its listener
 * and its record in types_ go too.
 */
#include "platform/inject/CommandMap.h"

#include <algorithm>

namespace qx::inject {

namespace {

// Two absent classes count as the same, an absent and a present one do not: a mapping without a
// class is a key of its own.
bool sameClass(const std::optional<std::type_index>& a, const std::optional<std::type_index>& b) {
    return a.has_value() == b.has_value() && (!a || *a == *b);
}

}  // namespace

CommandMap::CommandMap(events::IEventDispatcher& dispatcher, Injector& injector, CommandKeeper& keeper)
    : dispatcher_(dispatcher), injector_(injector), keeper_(keeper) {}

CommandMap::~CommandMap() {
    for (auto& [type, perType] : types_) {
        if (perType.listener != 0) {
            dispatcher_.removeEventListener(type, perType.listener);
        }
        for (auto& entry : perType.entries) {
            entry->removed = true;
        }
    }
}

CommandMap::Mapping CommandMap::add(std::string type, std::optional<std::type_index> eventClass,
                                    std::type_index commandClass, CommandFactory factory) {
    // Mapping the same triple again replaces the entry, so an entry is never present twice.
    remove(type, eventClass, commandClass);
    auto entry = std::make_shared<detail::CommandEntry>(
        detail::CommandEntry{type, eventClass, commandClass, std::move(factory), {}, {}, false, false});
    // Looked up only after remove(), which may have erased the type's record with its last entry;
    // the listener is then 0 again and is registered anew.
    PerType& perType = types_[type];
    perType.entries.push_back(entry);
    if (perType.listener == 0) {
        perType.listener =
            dispatcher_.addEventListener(type, [this, type](events::Event& event) { handle(type, event); });
    }
    // Shares the stored entry, so guards and hooks set through it apply to the mapping in place.
    return Mapping(entry);
}

void CommandMap::remove(const std::string& type, std::optional<std::type_index> eventClass,
                        std::type_index commandClass) {
    auto it = types_.find(type);
    if (it == types_.end()) {
        return;
    }
    auto& entries = it->second.entries;
    for (auto& entry : entries) {
        if (sameClass(entry->eventClass, eventClass) && entry->commandClass == commandClass) {
            entry->removed = true;
        }
    }
    std::erase_if(entries, [](const auto& entry) { return entry->removed; });
    dropListenerIfUnused(type);
}

void CommandMap::removeAll(const std::string& type, std::optional<std::type_index> eventClass) {
    auto it = types_.find(type);
    if (it == types_.end()) {
        return;
    }
    auto& entries = it->second.entries;
    for (auto& entry : entries) {
        if (sameClass(entry->eventClass, eventClass)) {
            entry->removed = true;
        }
    }
    std::erase_if(entries, [](const auto& entry) { return entry->removed; });
    dropListenerIfUnused(type);
}

void CommandMap::dropListenerIfUnused(const std::string& type) {
    auto it = types_.find(type);
    if (it != types_.end() && it->second.entries.empty()) {
        if (it->second.listener != 0) {
            dispatcher_.removeEventListener(type, it->second.listener);
        }
        types_.erase(it);
    }
}

bool CommandMap::has(std::string_view type, std::optional<std::type_index> eventClass,
                     std::type_index commandClass) const {
    auto it = types_.find(std::string(type));
    if (it == types_.end()) {
        return false;
    }
    return std::any_of(it->second.entries.begin(), it->second.entries.end(), [&](const auto& entry) {
        return sameClass(entry->eventClass, eventClass) && entry->commandClass == commandClass;
    });
}

bool CommandMap::hasMappingsFor(std::string_view type) const {
    // remove() and removeAll() drop the record together with its last entry, so its presence is
    // enough.
    return types_.count(std::string(type)) != 0;
}

std::vector<std::type_index> CommandMap::commandsFor(std::string_view type) const {
    std::vector<std::type_index> classes;
    if (auto it = types_.find(std::string(type)); it != types_.end()) {
        for (const auto& entry : it->second.entries) {
            if (!entry->removed) {
                classes.push_back(entry->commandClass);
            }
        }
    }
    return classes;
}

// Takes one mapping out and returns a function that puts it back, or an empty function when none
// matches. The restored entry goes to the end of the type's list. The function holds this, so it
// must not be called after the map is gone.
std::function<void()> CommandMap::takeOut(const std::string& type, std::type_index eventClass,
                                          std::type_index commandClass) {
    auto it = types_.find(type);
    if (it == types_.end()) {
        return {};
    }
    std::shared_ptr<detail::CommandEntry> found;
    // An exact event class wins over a mapping without one: with both present for a command, only
    // the exact one is taken out.
    for (const std::optional<std::type_index> wanted :
         {std::optional<std::type_index>(eventClass), std::optional<std::type_index>()}) {
        for (const auto& entry : it->second.entries) {
            if (!entry->removed && sameClass(entry->eventClass, wanted) &&
                entry->commandClass == commandClass) {
                found = entry;
                break;
            }
        }
        if (found) {
            break;
        }
    }
    if (!found) {
        return {};
    }
    const detail::CommandEntry kept = *found;
    remove(kept.type, kept.eventClass, kept.commandClass);
    return [this, kept] {
        Mapping mapping = add(kept.type, kept.eventClass, kept.commandClass, kept.factory);
        mapping.entry_->guards = kept.guards;
        mapping.entry_->hooks = kept.hooks;
        mapping.entry_->once = kept.once;
    };
}

void CommandMap::handle(const std::string& type, events::Event& event) {
    auto it = types_.find(type);
    if (it == types_.end()) {
        return;
    }
    // The entries as they were when the event came: an entry added meanwhile waits for
    // the next event, one removed meanwhile (also by a running command) runs nothing.
    const auto entries = it->second.entries;
    for (const auto& entry : entries) {
        if (entry->removed) {
            continue;
        }
        // Exact class only: a mapping for events::Event does not take an event of a derived class,
        // while one without a class takes both.
        if (entry->eventClass && *entry->eventClass != event.eventClass()) {
            continue;
        }
        auto injector = injector_.createChild();
        injector->mapEvent(event.eventClass(), event);
        // An event of the plain base class is already mapped under this key.
        if (event.eventClass() != std::type_index(typeid(events::Event))) {
            injector->mapEvent(typeid(events::Event), event);
        }
        // A guard may itself remove the mapping, so the flag is read again after they approve. A
        // refusal leaves a once mapping in place for the next event.
        if (!approveAll(entry->guards, *injector) || entry->removed) {
            continue;
        }
        if (entry->once) {
            // Removed before the hooks and the command run, so an event of the same type sent by
            // them does not start it again. The copied list keeps the entry, and the strings
            // passed here, alive.
            remove(entry->type, entry->eventClass, entry->commandClass);
        }
        for (const auto& hook : entry->hooks) {
            hook(*injector);
        }
        std::unique_ptr<ICommand> command = entry->factory(*injector);
        // The event is valid only during its dispatch; a command still running asks for it no more.
        if (Injector* held = keeper_.run(std::move(injector), std::move(command))) {
            held->unmapEvent(event.eventClass());
            held->unmapEvent(typeid(events::Event));
        }
    }
}

}  // namespace qx::inject
