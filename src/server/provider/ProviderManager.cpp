/*
 * Keeps the providers in a map by name and, in the injecting version, binds a provider in the
 * injector before storing it. A null provider, a taken name or a type that is not implemented
 * throws before anything changes.
 */
#include "server/provider/ProviderManager.h"

#include "core/errors/ArgumentError.h"
#include "core/errors/Error.h"

namespace qx::server {

void ProviderManager::addProvider(std::shared_ptr<Provider> provider, const ProviderType*) {
    if (!provider) {
        throw ArgumentError("Argument can not be null");
    }
    // Taken first, because the move into the map leaves the pointer empty.
    const std::string name = provider->name();
    if (hasProvider(name)) {
        throw Error("Provider '" + name + "', already added.");
    }
    providers_.emplace(name, std::move(provider));
}

std::shared_ptr<Provider> ProviderManager::getProvider(const std::string& name) const {
    // An unknown name gives a null pointer, not an error.
    const auto it = providers_.find(name);
    return it == providers_.end() ? nullptr : it->second;
}

void ProviderManager::disconnect() {
    // A copy: a callback may register a provider meanwhile.
    const auto providers = providers_;
    // A provider added during the loop is not disconnected by this call.
    for (const auto& [name, provider] : providers) {
        provider->disconnect();
    }
}

void InjectionProviderManager::addProvider(std::shared_ptr<Provider> provider, const ProviderType* type) {
    if (!provider) {
        throw ArgumentError("Argument can not be null");
    }
    if (type != nullptr && !type->isImplementedBy(provider)) {
        throw Error("Provider '" + provider->name() + "' not implements a type '" + type->name() + "'");
    }
    // The base checks this too, but only after the mapping; a refused duplicate must not reach the
    // injector.
    if (hasProvider(provider->name())) {
        throw Error("Provider '" + provider->name() + "', already added.");
    }
    if (type != nullptr) {
        type->map(injector_, provider);
    } else {
        injector_.map<Provider>(provider->name()).toValue(provider);
    }
    // Moved last, since the mapping above still needs the pointer.
    ProviderManager::addProvider(std::move(provider), type);
}

}  // namespace qx::server
