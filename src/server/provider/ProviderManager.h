#pragma once

#include <map>
#include <memory>
#include <string>

#include "server/provider/Provider.h"
#include "server/provider/ProviderType.h"

namespace qx::server {

// The providers by name, for the connection's routing.
class ProviderManager {
public:
    virtual ~ProviderManager() = default;

    // A name already registered is refused: "Provider '<name>', already added.".
    virtual void addProvider(std::shared_ptr<Provider> provider, const ProviderType* type = nullptr);
    std::shared_ptr<Provider> getProvider(const std::string& name) const;
    bool hasProvider(const std::string& name) const { return providers_.count(name) != 0; }
    // Every provider drops its stored pushes and fails what is pending.
    void disconnect();

    const std::map<std::string, std::shared_ptr<Provider>>& providers() const { return providers_; }

private:
    std::map<std::string, std::shared_ptr<Provider>> providers_;
};

// The registry of the application: each provider also becomes injectable under
// its interface (IGameProvider and the others).
class InjectionProviderManager final : public ProviderManager {
public:
    explicit InjectionProviderManager(inject::Injector& injector) : injector_(injector) {}

    // With a type, the provider must implement it: "Provider '<name>' not
    // implements a type '<type>'". Without one it is injectable as a Provider.
    void addProvider(std::shared_ptr<Provider> provider, const ProviderType* type = nullptr) override;

private:
    inject::Injector& injector_;
};

}  // namespace qx::server
