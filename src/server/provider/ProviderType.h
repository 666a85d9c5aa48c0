/*
 * Turns an interface known at compile time into a value with a name, a test and a binding step, so
 * that code holding only a plain Provider can check and map it. The test has to pass before map is
 * called, or the injector is handed a null pointer.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/inject/Injector.h"
#include "platform/inject/TypeName.h"
#include "server/provider/Provider.h"

namespace qx::server {

// The interface a provider is made injectable under: IGameProvider and the
// others. Checked at run time, as the registry is handed plain providers.
class ProviderType {
public:
    template <class I>
    static const ProviderType& of() {
        // Built once for each interface, on the first call; later calls return the same object.
        static const ProviderType type(
            inject::typeName<I>(),
            [](const std::shared_ptr<Provider>& provider) {
                // A null provider also gives false here.
                return std::dynamic_pointer_cast<I>(provider) != nullptr;
            },
            [](inject::Injector& injector, const std::shared_ptr<Provider>& provider) {
                injector.map<I>().toValue(std::dynamic_pointer_cast<I>(provider));
            });
        return type;
    }

    const std::string& name() const { return name_; }
    bool isImplementedBy(const std::shared_ptr<Provider>& provider) const { return test_(provider); }
    void map(inject::Injector& injector, const std::shared_ptr<Provider>& provider) const {
        map_(injector, provider);
    }

private:
    using Test = bool (*)(const std::shared_ptr<Provider>&);
    using Map = void (*)(inject::Injector&, const std::shared_ptr<Provider>&);
    ProviderType(std::string name, Test test, Map mapper)
        : name_(std::move(name)), test_(test), map_(mapper) {}

    std::string name_;
    // Plain function pointers, so the lambdas in of() can not capture anything.
    Test test_;
    Map map_;
};

}  // namespace qx::server
