#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/events/Event.h"
#include "platform/inject/TypeName.h"

namespace qx::inject {

// A mapping that is missing, doubled or circular: the message names the type and the name.
class InjectionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The class an instance is being made for: what a per-target provider (one logger
// per class) is told. Empty when a value is asked for outside an instantiation.
class InjectionTarget {
public:
    InjectionTarget() = default;
    explicit InjectionTarget(std::type_index type) : type_(type) {}

    bool empty() const { return !type_.has_value(); }
    std::type_index type() const { return type_.value_or(std::type_index(typeid(void))); }
    // Demangled, with namespaces: "qx::GameProvider".
    std::string name() const { return type_ ? typeName(*type_) : std::string(); }
    // Without namespaces: "GameProvider".
    std::string className() const { return std::string(withoutNamespace(name())); }

private:
    std::optional<std::type_index> type_;
};

class Injector;

namespace detail {

struct Key {
    std::type_index type;
    std::string name;
    bool operator==(const Key& other) const { return type == other.type && name == other.name; }
};

struct KeyHash {
    std::size_t operator()(const Key& key) const {
        return std::hash<std::type_index>()(key.type) ^ (std::hash<std::string>()(key.name) << 1);
    }
};

// Hands out the instance of one mapping as a std::any holding std::shared_ptr<T> of
// the mapped type T (or std::shared_ptr<events::Event> for an event mapped under its class).
class Provider {
public:
    virtual ~Provider() = default;
    virtual std::any get(Injector& requester, const InjectionTarget& target) = 0;
};

template <class T>
std::unique_ptr<T> construct(Injector& injector) {
    if constexpr (std::is_constructible_v<T, Injector&>) {
        return std::make_unique<T>(injector);
    } else {
        static_assert(std::is_default_constructible_v<T>,
                      "an injected class takes Injector& in its constructor or has a default constructor");
        return std::make_unique<T>();
    }
}

// The after-injection hook: onInjected(Injector&) or onInjected(), when the class has one.
template <class T>
void afterInjection(T& object, Injector& injector) {
    if constexpr (requires { object.onInjected(injector); }) {
        object.onInjected(injector);
    } else if constexpr (requires { object.onInjected(); }) {
        object.onInjected();
    }
}

}  // namespace detail

template <class T>
class Mapping;

// The dependency-injection container. Types are mapped, optionally under a name, to
// values, singletons (made on first request or at once), new instances per request,
// factories or per-target providers. A mapped class takes what it needs from the
// injector in its constructor (T(Injector&)) or in an onInjected() hook that runs
// once the instance is made. Mappings can be removed and replaced at run time;
// holders of an earlier instance keep it. A child injector sees its parent's mappings
// and may override them.
class Injector {
public:
    Injector();
    ~Injector();
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;

    template <class T>
    Mapping<T> map(std::string name = {});
    // Replaces the mapping if there is one.
    template <class T>
    Mapping<T> remap(std::string name = {});
    // Removes this injector's own mapping; false when there was none.
    template <class T>
    bool unmap(const std::string& name = {}) {
        return uninstall(detail::Key{typeid(T), name});
    }

    // Mapped here or in a parent.
    template <class T>
    bool hasMapping(const std::string& name = {}) const {
        return find(detail::Key{typeid(T), name}) != nullptr;
    }
    // Mapped in this injector itself.
    template <class T>
    bool hasDirectMapping(const std::string& name = {}) const {
        return providers_.count(detail::Key{typeid(T), name}) != 0;
    }

    // The instance of the mapping; InjectionError when there is none.
    template <class T>
    std::shared_ptr<T> getInstance(const std::string& name = {}) {
        std::any value = resolve(detail::Key{typeid(T), name}, currentTarget(), true);
        return cast<T>(value, name);
    }
    // As getInstance, for an explicit target (a per-target provider sees that class).
    template <class T>
    std::shared_ptr<T> getInstanceFor(const InjectionTarget& target, const std::string& name = {}) {
        std::any value = resolve(detail::Key{typeid(T), name}, target, true);
        return cast<T>(value, name);
    }
    // nullptr when there is no mapping.
    template <class T>
    std::shared_ptr<T> tryGetInstance(const std::string& name = {}) {
        std::any value = resolve(detail::Key{typeid(T), name}, currentTarget(), false);
        if (!value.has_value()) {
            return nullptr;
        }
        return cast<T>(value, name);
    }

    // A new instance of T, made with this injector and given its after-injection hook.
    template <class T>
    std::unique_ptr<T> instantiate() {
        TargetScope scope(*this, InjectionTarget(typeid(T)));
        std::unique_ptr<T> object = detail::construct<T>(*this);
        detail::afterInjection(*object, *this);
        return object;
    }
    // Runs the after-injection hook of an object made elsewhere ("value, filled").
    template <class T>
    void injectInto(T& object) {
        TargetScope scope(*this, InjectionTarget(typeid(T)));
        detail::afterInjection(object, *this);
    }

    // An event under a class it is known by at run time only (its own class, the
    // class an entry names). Not owned: valid while the event is.
    void mapEvent(std::type_index asClass, events::Event& event);
    void unmapEvent(std::type_index asClass) { uninstall(detail::Key{asClass, {}}); }

    std::unique_ptr<Injector> createChild();
    Injector* parent() const { return parent_; }

    // The class being instantiated right now, if any.
    InjectionTarget currentTarget() const;

private:
    template <class>
    friend class Mapping;

    struct Shared;
    class TargetScope {
    public:
        TargetScope(Injector& injector, InjectionTarget target);
        ~TargetScope();
        TargetScope(const TargetScope&) = delete;
        TargetScope& operator=(const TargetScope&) = delete;

    private:
        Shared& shared_;
    };

    explicit Injector(Injector* parent);

    void install(detail::Key key, std::shared_ptr<detail::Provider> provider);
    bool uninstall(const detail::Key& key);
    const Injector* owner(const detail::Key& key) const;
    std::shared_ptr<detail::Provider> find(const detail::Key& key) const;
    std::any resolve(const detail::Key& key, const InjectionTarget& target, bool required);
    [[noreturn]] static void throwWrongType(const std::type_info& type, const std::string& name);

    template <class T>
    static std::shared_ptr<T> cast(std::any& value, const std::string& name) {
        if (auto* typed = std::any_cast<std::shared_ptr<T>>(&value)) {
            return *typed;
        }
        if constexpr (std::is_base_of_v<events::Event, T> && std::is_polymorphic_v<T>) {
            if (auto* event = std::any_cast<std::shared_ptr<events::Event>>(&value)) {
                if (auto typed = std::dynamic_pointer_cast<T>(*event)) {
                    return typed;
                }
            }
        }
        throwWrongType(typeid(T), name);
    }

    Injector* parent_ = nullptr;
    std::shared_ptr<Shared> shared_;
    std::unordered_map<detail::Key, std::shared_ptr<detail::Provider>, detail::KeyHash> providers_;
};

namespace detail {

template <class T>
class ValueProvider final : public Provider {
public:
    explicit ValueProvider(std::shared_ptr<T> value) : value_(std::move(value)) {}
    std::any get(Injector&, const InjectionTarget&) override { return value_; }

private:
    std::shared_ptr<T> value_;
};

// One instance, made by the injector that holds the mapping, on first request.
template <class T, class Impl>
class SingletonProvider final : public Provider {
public:
    explicit SingletonProvider(Injector& owner) : owner_(owner) {}
    std::any get(Injector&, const InjectionTarget&) override {
        if (!instance_) {
            std::shared_ptr<Impl> made = owner_.instantiate<Impl>();
            instance_ = std::move(made);
        }
        return instance_;
    }

private:
    Injector& owner_;
    std::shared_ptr<T> instance_;
};

// A new instance per request, made by the requesting injector (so a child's
// mappings apply).
template <class T, class Impl>
class TypeProvider final : public Provider {
public:
    std::any get(Injector& requester, const InjectionTarget&) override {
        std::shared_ptr<T> made = requester.instantiate<Impl>();
        return made;
    }
};

template <class T>
class FactoryProvider final : public Provider {
public:
    using Factory = std::function<std::shared_ptr<T>(Injector&, const InjectionTarget&)>;
    explicit FactoryProvider(Factory factory) : factory_(std::move(factory)) {}
    std::any get(Injector& requester, const InjectionTarget& target) override {
        std::shared_ptr<T> made = factory_(requester, target);
        return made;
    }

private:
    Factory factory_;
};

}  // namespace detail

// What a type (and name) is mapped to; made by Injector::map.
template <class T>
class Mapping {
public:
    Mapping(Injector& injector, detail::Key key) : injector_(injector), key_(std::move(key)) {}

    // Hands out this object, shared with whoever holds it.
    void toValue(std::shared_ptr<T> value) {
        if (!value) {
            throw InjectionError("null value mapped for " + typeName<T>() + describeName());
        }
        injector_.install(key_, std::make_shared<detail::ValueProvider<T>>(std::move(value)));
    }
    // Hands out an object owned elsewhere, which must outlive the mapping.
    void toValue(T& value) { toValue(std::shared_ptr<T>(std::shared_ptr<T>(), &value)); }
    // As toValue, and runs the object's after-injection hook now.
    void toFilledValue(std::shared_ptr<T> value) {
        T& object = *value;
        toValue(std::move(value));
        injector_.injectInto(object);
    }
    void toFilledValue(T& value) {
        toValue(value);
        injector_.injectInto(value);
    }

    // One instance of Impl, made on the first request.
    template <class Impl = T>
    void toSingleton() {
        static_assert(std::is_base_of_v<T, Impl> || std::is_same_v<T, Impl>);
        injector_.install(key_, std::make_shared<detail::SingletonProvider<T, Impl>>(injector_));
    }
    // One instance of Impl, made now.
    template <class Impl = T>
    void toEagerSingleton() {
        toSingleton<Impl>();
        injector_.resolve(key_, InjectionTarget(), true);
    }
    // A new instance of Impl for every request.
    template <class Impl = T>
    void toType() {
        static_assert(std::is_base_of_v<T, Impl> || std::is_same_v<T, Impl>);
        injector_.install(key_, std::make_shared<detail::TypeProvider<T, Impl>>());
    }
    // The factory's result for every request.
    void toFactory(std::function<std::shared_ptr<T>(Injector&)> factory) {
        injector_.install(key_,
                          std::make_shared<detail::FactoryProvider<T>>(
                              [factory = std::move(factory)](Injector& injector, const InjectionTarget&) {
                                  return factory(injector);
                              }));
    }
    // The provider's result for the class being injected (one logger per class).
    void toProvider(std::function<std::shared_ptr<T>(Injector&, const InjectionTarget&)> provider) {
        injector_.install(key_, std::make_shared<detail::FactoryProvider<T>>(std::move(provider)));
    }

private:
    std::string describeName() const {
        return key_.name.empty() ? std::string() : " named '" + key_.name + "'";
    }

    Injector& injector_;
    detail::Key key_;
};

template <class T>
Mapping<T> Injector::map(std::string name) {
    return Mapping<T>(*this, detail::Key{typeid(T), std::move(name)});
}

template <class T>
Mapping<T> Injector::remap(std::string name) {
    unmap<T>(name);
    return map<T>(std::move(name));
}

}  // namespace qx::inject
