/*
 * Ties what a mediator attaches to the mediator's own lifetime. The add and timer methods file
 * each registration in a member list by kind, and release() empties those lists. MediatorMap calls
 * release() right after destroy(), and the destructor calls it again, so it has to work on lists
 * that are already empty.
 */
#include "platform/inject/Mediator.h"

#include <algorithm>

namespace qx::inject {

// relaxed_ may be null, and only addRelaxedListener() insists on it. contextListeners_ is built
// from *eventDispatcher_, so that member must stay declared before it.
Mediator::Mediator(Injector& injector)
    : injector_(injector),
      eventDispatcher_(injector.getInstance<events::IEventDispatcher>()),
      runtime_(injector.getInstance<runtime::IRuntime>()),
      relaxed_(injector.tryGetInstance<RelaxedEventMap>()),
      contextListeners_(*eventDispatcher_) {}

Mediator::~Mediator() {
    release();
}

events::ListenerId Mediator::addContextListener(const std::string& type, events::Listener listener,
                                                int priority) {
    return contextListeners_.add(type, std::move(listener), priority);
}

void Mediator::removeContextListener(const std::string&, events::ListenerId id) {
    contextListeners_.remove(id);  // an id names one registration on the dispatcher
}

void Mediator::addRelaxedListener(const std::string& type, events::Listener listener) {
    if (!relaxed_) {
        throw InjectionError("no remembered-event map is mapped for the relaxed listener of '" + type + "'");
    }
    relaxedListeners_.push_back({type, relaxed_->mapRelaxedListener(type, std::move(listener))});
}

void Mediator::addViewListener(events::EventDispatcher& target, const std::string& type,
                               events::Listener listener) {
    viewListeners_.emplace_back(target, type, std::move(listener));
}

runtime::TimerId Mediator::setTimeout(std::int64_t delayMs, std::function<void()> callback) {
    const auto id = runtime_->setTimeout(delayMs, std::move(callback));
    timers_.emplace_back(*runtime_, id);
    return id;
}

runtime::TimerId Mediator::setInterval(std::int64_t periodMs, std::function<void()> callback) {
    const auto id = runtime_->setInterval(periodMs, std::move(callback));
    timers_.emplace_back(*runtime_, id);
    return id;
}

void Mediator::clearTimer(runtime::TimerId id) {
    // An id that is not in the list, such as one cleared before, changes nothing.
    std::erase_if(timers_, [id](const runtime::ScopedTimer& timer) { return timer.id() == id; });
}

void Mediator::release() {
    // Set first, so code reached while the lists are emptied already sees isDestroyed() as true.
    destroyed_ = true;
    contextListeners_.clear();
    // relaxed_ is not null when this loop has an entry, since addRelaxedListener() throws before
    // storing one without it.
    for (const auto& listener : relaxedListeners_) {
        relaxed_->unmapRelaxedListener(listener.type, listener.id);
    }
    relaxedListeners_.clear();
    viewListeners_.clear();
    timers_.clear();
    connections_.clear();
}

}  // namespace qx::inject
