#pragma once

#include <concepts>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "core/utils/StringUtil.h"
#include "core/utils/TypeUtil.h"

namespace qx {

// The data object of an event: empty (the system's "null"), or one value of any
// type, read back with its exact type.
//
// A value is held in one of two ways. An owned value lives as long as any holder
// that shares it (copies of an owning holder share one object, as event clones
// share their data). A borrowed value is the sender's own object, referred to for
// the length of one dispatch: listeners see and may change that very object, and
// nothing is copied or allocated. Copying a borrowing holder makes an owned copy of
// the value, so whatever outlives the dispatch never refers to the sender's object.
class EventData {
public:
    EventData() noexcept = default;
    EventData(std::nullptr_t) noexcept {}  // NOLINT: null converts implicitly, as the system passes it

    template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, EventData> &&
             !std::is_same_v<std::remove_cvref_t<T>, std::nullptr_t> && !std::is_pointer_v<std::decay_t<T>> &&
             std::copy_constructible<std::remove_cvref_t<T>>)
        EventData(T&& value)  // NOLINT: any value converts implicitly
    {
        using V = std::remove_cvref_t<T>;
        auto owned = std::make_shared<V>(std::forward<T>(value));
        object_ = owned.get();
        owned_ = std::move(owned);
        ops_ = &opsFor<V>;
    }
    // Text literals and C strings are held as std::string.
    EventData(const char* text) : EventData(text ? EventData(std::string(text)) : EventData()) {}  // NOLINT

    // Refers to the sender's object; valid while that object lives (one dispatch).
    template <class T>
    requires std::copy_constructible<T>
    static EventData borrow(T& object) noexcept {
        EventData data;
        data.object_ = const_cast<std::remove_const_t<T>*>(&object);
        data.ops_ = &opsFor<std::remove_const_t<T>>;
        data.readOnly_ = std::is_const_v<T>;
        return data;
    }

    EventData(const EventData& other)
        : owned_(other.owned_), object_(other.object_), ops_(other.ops_), readOnly_(other.readOnly_) {
        if (object_ != nullptr && !owned_) {
            owned_ = ops_->copy(object_);
            object_ = owned_.get();
            readOnly_ = false;
        }
    }
    EventData(EventData&& other) noexcept
        : owned_(std::move(other.owned_)),
          object_(std::exchange(other.object_, nullptr)),
          ops_(std::exchange(other.ops_, nullptr)),
          readOnly_(std::exchange(other.readOnly_, false)) {}
    EventData& operator=(const EventData& other) {
        if (this != &other) {
            EventData copy(other);
            swap(copy);
        }
        return *this;
    }
    EventData& operator=(EventData&& other) noexcept {
        EventData moved(std::move(other));
        swap(moved);
        return *this;
    }
    ~EventData() = default;

    void swap(EventData& other) noexcept {
        std::swap(owned_, other.owned_);
        std::swap(object_, other.object_);
        std::swap(ops_, other.ops_);
        std::swap(readOnly_, other.readOnly_);
    }

    bool hasValue() const noexcept { return object_ != nullptr; }
    explicit operator bool() const noexcept { return hasValue(); }
    bool isBorrowed() const noexcept { return object_ != nullptr && !owned_; }
    void reset() noexcept { *this = EventData(); }

    // typeid(void) when empty.
    const std::type_info& type() const noexcept { return ops_ ? ops_->type : typeid(void); }

    template <class T>
    bool is() const noexcept {
        return ops_ != nullptr && ops_->type == typeid(std::remove_cvref_t<T>);
    }

    // The value when it is exactly a T, else nullptr.
    template <class T>
    const std::remove_cvref_t<T>* get() const noexcept {
        return is<T>() ? static_cast<const std::remove_cvref_t<T>*>(object_) : nullptr;
    }
    // The value for change; nullptr too when the sender lent it read-only.
    template <class T>
    std::remove_cvref_t<T>* getMutable() noexcept {
        return is<T>() && !readOnly_ ? static_cast<std::remove_cvref_t<T>*>(object_) : nullptr;
    }
    // The value; a missing value or one of another type throws std::bad_cast's kin
    // with both type names, so a wrong assumption is reported where it is made.
    template <class T>
    const std::remove_cvref_t<T>& as() const {
        if (const auto* value = get<T>()) {
            return *value;
        }
        throw std::invalid_argument("event data is " + typeName() + ", not " +
                                    TypeUtil::qualifiedName(typeid(std::remove_cvref_t<T>)));
    }

    // Texts as they are, numbers and booleans as their text, JSON as JSON, objects
    // with a toString() by it, other objects as "[object Name]"; "null" when empty.
    std::string toString() const { return ops_ ? ops_->describe(object_) : "null"; }

private:
    struct Ops {
        const std::type_info& type;
        std::shared_ptr<void> (*copy)(const void*);
        std::string (*describe)(const void*);
    };

    template <class V>
    static std::string describeValue(const void* object) {
        const V& value = *static_cast<const V*>(object);
        if constexpr (std::is_same_v<V, bool>) {
            return value ? "true" : "false";
        } else if constexpr (std::is_arithmetic_v<V>) {
            return StringUtil::toText(+value);
        } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (std::is_same_v<V, nlohmann::json>) {
            return value.dump();
        } else if constexpr (requires {
                                 { value.toString() } -> std::convertible_to<std::string>;
                             }) {
            return value.toString();
        } else {
            return "[object " + TypeUtil::getClassName(typeid(V)) + "]";
        }
    }

    template <class V>
    static inline const Ops opsFor{
        typeid(V),
        [](const void* object) -> std::shared_ptr<void> {
            return std::make_shared<V>(*static_cast<const V*>(object));
        },
        &describeValue<V>,
    };

    std::string typeName() const { return ops_ ? TypeUtil::qualifiedName(ops_->type) : "null"; }

    std::shared_ptr<void> owned_;
    void* object_ = nullptr;
    const Ops* ops_ = nullptr;
    bool readOnly_ = false;
};

}  // namespace qx
