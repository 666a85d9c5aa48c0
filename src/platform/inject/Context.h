#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/inject/CommandKeeper.h"
#include "platform/inject/CommandMap.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/inject/Injector.h"
#include "platform/inject/MediatorMap.h"
#include "platform/inject/RelaxedEventMap.h"
#include "platform/runtime/IRuntime.h"

namespace qx::inject {

class Context;

// Installs facilities into a context when it is given (before any configuration runs).
class IExtension {
public:
    virtual ~IExtension() = default;
    virtual void extend(Context& context) = 0;
};

// A configuration: made with the injector when the context initialises, then configured.
class IConfig {
public:
    virtual ~IConfig() = default;
    virtual void configure() = 0;
};

// The framework context: the injector and the command, direct-command, mediator and
// remembered-event maps, all on one event dispatcher and one runtime (both owned
// elsewhere and outliving the context). The injector hands out the injector, the
// runtime, the dispatcher (under events::IEventDispatcher) and each map.
// Configurations run once, in the order they were added, when initialize() is called;
// the after-initialisation handlers follow.
class Context {
public:
    Context(runtime::IRuntime& runtime, events::IEventDispatcher& dispatcher);
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    Injector& injector() { return *injector_; }
    runtime::IRuntime& runtime() { return runtime_; }
    events::IEventDispatcher& eventDispatcher() { return dispatcher_; }
    CommandKeeper& commandKeeper() { return *keeper_; }
    CommandMap& commandMap() { return *commandMap_; }
    DirectCommandMap& directCommandMap() { return *directCommandMap_; }
    MediatorMap& mediatorMap() { return *mediatorMap_; }
    RelaxedEventMap& relaxedEventMap() { return *relaxedEventMap_; }

    Context& install(IExtension& extension);
    // Adds a configuration of class C (made as C(Injector&) or C()).
    template <class C>
    Context& configure() {
        static_assert(std::is_base_of_v<IConfig, C>, "a configuration derives from IConfig");
        configs_.push_back([](Injector& injector) { injector.instantiate<C>()->configure(); });
        return *this;
    }
    Context& configure(std::function<void(Injector&)> config);
    Context& afterInitializing(std::function<void()> handler);

    void initialize();
    bool isInitialized() const { return initialized_; }

private:
    runtime::IRuntime& runtime_;
    events::IEventDispatcher& dispatcher_;
    std::unique_ptr<Injector> injector_;
    std::unique_ptr<CommandKeeper> keeper_;
    std::unique_ptr<RelaxedEventMap> relaxedEventMap_;
    std::unique_ptr<CommandMap> commandMap_;
    std::unique_ptr<DirectCommandMap> directCommandMap_;
    std::unique_ptr<MediatorMap> mediatorMap_;
    std::vector<std::function<void(Injector&)>> configs_;
    std::vector<std::function<void()>> afterInit_;
    bool initialized_ = false;
};

}  // namespace qx::inject
