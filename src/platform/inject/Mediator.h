#pragma once

#include <sigc++/trackable.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/events/ListenerGroup.h"
#include "platform/inject/Injector.h"
#include "platform/inject/RelaxedEventMap.h"
#include "platform/inject/ScopedConnection.h"
#include "platform/runtime/IRuntime.h"

namespace qx::inject {

class MediatorMap;

// The base of every mediator: lives exactly as long as its view is mediated. It
// receives its collaborators from the injector (the shared event dispatcher, the
// runtime and the remembered-event map are taken here). Every listener, timer and
// connection added through the base goes when the mediator is destroyed; destroy()
// only has to release what the mediator attached by other means.
class Mediator : public sigc::trackable {
public:
    explicit Mediator(Injector& injector);
    virtual ~Mediator();
    Mediator(const Mediator&) = delete;
    Mediator& operator=(const Mediator&) = delete;

    // After injection, once the mediator is registered for its view.
    virtual void initialize() {}
    // When the view leaves; the base's listeners are removed right after.
    virtual void destroy() {}

protected:
    // Listeners on the shared dispatcher, optionally only for events of exactly class E.
    events::ListenerId addContextListener(const std::string& type, events::Listener listener,
                                          int priority = 0);
    template <class E>
    events::ListenerId addContextListener(const std::string& type, std::function<void(E&)> listener,
                                          int priority = 0) {
        return addContextListener(type, events::forClass<E>(std::move(listener)), priority);
    }
    void removeContextListener(const std::string& type, events::ListenerId id);
    // Receives at once the last remembered event of the type, then each new one.
    void addRelaxedListener(const std::string& type, events::Listener listener);
    // Listeners on the view or any other dispatcher (removed safely even if it went first).
    void addViewListener(events::EventDispatcher& target, const std::string& type, events::Listener listener);
    bool dispatch(events::Event& event) { return eventDispatcher_->dispatchEvent(event); }

    runtime::TimerId setTimeout(std::int64_t delayMs, std::function<void()> callback);
    runtime::TimerId setInterval(std::int64_t periodMs, std::function<void()> callback);
    void clearTimer(runtime::TimerId id);
    // A signal connection that goes with the mediator.
    void track(sigc::connection connection) { connections_.emplace_back(std::move(connection)); }

    Injector& injector() { return injector_; }
    events::IEventDispatcher& eventDispatcher() { return *eventDispatcher_; }
    runtime::IRuntime& runtime() { return *runtime_; }
    bool isDestroyed() const { return destroyed_; }

private:
    friend class MediatorMap;
    void release();

    struct ContextListener {
        std::string type;
        events::ListenerId id;
    };

    Injector& injector_;
    std::shared_ptr<events::IEventDispatcher> eventDispatcher_;
    std::shared_ptr<runtime::IRuntime> runtime_;
    std::shared_ptr<RelaxedEventMap> relaxed_;
    events::ListenerGroup contextListeners_;  // on eventDispatcher_
    std::vector<ContextListener> relaxedListeners_;
    std::vector<events::ScopedListener> viewListeners_;
    std::vector<runtime::ScopedTimer> timers_;
    std::vector<ScopedConnection> connections_;
    bool destroyed_ = false;
};

// A mediator of views of class V: the view is injected under V.
template <class V>
class ViewMediator : public Mediator {
public:
    explicit ViewMediator(Injector& injector) : Mediator(injector), view_(injector.getInstance<V>()) {}

protected:
    V& view() const { return *view_; }

private:
    std::shared_ptr<V> view_;
};

}  // namespace qx::inject
