#include "platform/inject/Context.h"

namespace qx::inject {

Context::Context(runtime::IRuntime& runtime, events::IEventDispatcher& dispatcher)
    : runtime_(runtime),
      dispatcher_(dispatcher),
      injector_(std::make_unique<Injector>()),
      keeper_(std::make_unique<CommandKeeper>(runtime)),
      relaxedEventMap_(std::make_unique<RelaxedEventMap>(dispatcher)),
      commandMap_(std::make_unique<CommandMap>(dispatcher, *injector_, *keeper_)),
      directCommandMap_(std::make_unique<DirectCommandMap>(*injector_, *keeper_)),
      mediatorMap_(std::make_unique<MediatorMap>(*injector_, runtime)) {
    injector_->map<Injector>().toValue(*injector_);
    injector_->map<runtime::IRuntime>().toValue(runtime_);
    injector_->map<events::IEventDispatcher>().toValue(dispatcher_);
    injector_->map<CommandMap>().toValue(*commandMap_);
    injector_->map<DirectCommandMap>().toValue(*directCommandMap_);
    injector_->map<MediatorMap>().toValue(*mediatorMap_);
    injector_->map<RelaxedEventMap>().toValue(*relaxedEventMap_);
}

Context::~Context() {
    // Mediators and running commands go before the maps and the injector they use.
    mediatorMap_.reset();
    commandMap_.reset();
    keeper_.reset();
}

Context& Context::install(IExtension& extension) {
    extension.extend(*this);
    return *this;
}

Context& Context::configure(std::function<void(Injector&)> config) {
    configs_.push_back(std::move(config));
    return *this;
}

Context& Context::afterInitializing(std::function<void()> handler) {
    afterInit_.push_back(std::move(handler));
    return *this;
}

void Context::initialize() {
    if (initialized_) {
        return;
    }
    initialized_ = true;
    auto configs = std::move(configs_);
    for (auto& config : configs) {
        config(*injector_);
    }
    auto handlers = std::move(afterInit_);
    for (auto& handler : handlers) {
        handler();
    }
}

}  // namespace qx::inject
