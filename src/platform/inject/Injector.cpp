#include "platform/inject/Injector.h"

#include <algorithm>

namespace qx::inject {

namespace {

std::string describe(const detail::Key& key) {
    std::string text = "'" + typeName(key.type) + "'";
    if (!key.name.empty()) {
        text += " named '" + key.name + "'";
    }
    return text;
}

}  // namespace

// What a parent and its children share while resolving: the classes being made
// (for per-target providers) and the mappings being resolved (to catch cycles).
struct Injector::Shared {
    std::vector<InjectionTarget> targets;
    std::vector<std::pair<const Injector*, detail::Key>> resolving;
};

Injector::TargetScope::TargetScope(Injector& injector, InjectionTarget target) : shared_(*injector.shared_) {
    shared_.targets.push_back(std::move(target));
}

Injector::TargetScope::~TargetScope() {
    shared_.targets.pop_back();
}

Injector::Injector() : shared_(std::make_shared<Shared>()) {}

Injector::Injector(Injector* parent) : parent_(parent), shared_(parent->shared_) {}

Injector::~Injector() = default;

std::unique_ptr<Injector> Injector::createChild() {
    return std::unique_ptr<Injector>(new Injector(this));
}

InjectionTarget Injector::currentTarget() const {
    return shared_->targets.empty() ? InjectionTarget() : shared_->targets.back();
}

void Injector::mapEvent(std::type_index asClass, events::Event& event) {
    detail::Key key{asClass, {}};
    uninstall(key);
    install(key, std::make_shared<detail::ValueProvider<events::Event>>(
                     std::shared_ptr<events::Event>(std::shared_ptr<events::Event>(), &event)));
}

void Injector::install(detail::Key key, std::shared_ptr<detail::Provider> provider) {
    if (providers_.count(key) != 0) {
        throw InjectionError("a mapping for " + describe(key) +
                             " exists already; unmap it first or use remap");
    }
    providers_.emplace(std::move(key), std::move(provider));
}

bool Injector::uninstall(const detail::Key& key) {
    return providers_.erase(key) != 0;
}

const Injector* Injector::owner(const detail::Key& key) const {
    for (const Injector* injector = this; injector != nullptr; injector = injector->parent_) {
        if (injector->providers_.count(key) != 0) {
            return injector;
        }
    }
    return nullptr;
}

std::shared_ptr<detail::Provider> Injector::find(const detail::Key& key) const {
    const Injector* holder = owner(key);
    return holder ? holder->providers_.at(key) : nullptr;
}

std::any Injector::resolve(const detail::Key& key, const InjectionTarget& target, bool required) {
    const Injector* holder = owner(key);
    if (holder == nullptr) {
        if (!required) {
            return {};
        }
        std::string message = "no mapping for " + describe(key);
        if (!target.empty()) {
            message += " (needed by '" + target.name() + "')";
        }
        throw InjectionError(message);
    }
    auto& resolving = shared_->resolving;
    const auto entry = std::make_pair(holder, key);
    if (std::find(resolving.begin(), resolving.end(), entry) != resolving.end()) {
        throw InjectionError("circular dependency while making " + describe(key));
    }
    // Held here, so that an unmap during the call does not free the provider under it.
    std::shared_ptr<detail::Provider> provider = holder->providers_.at(key);
    resolving.push_back(entry);
    struct Pop {
        std::vector<std::pair<const Injector*, detail::Key>>& list;
        ~Pop() { list.pop_back(); }
    } pop{resolving};
    return provider->get(*this, target);
}

void Injector::throwWrongType(const std::type_info& type, const std::string& name) {
    throw InjectionError("the mapping for " + describe(detail::Key{type, name}) + " holds another type");
}

}  // namespace qx::inject
