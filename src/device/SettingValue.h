#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>

#include "platform/storage/Amf3.h"

namespace qx::device {

// The value of a setting: null, a Boolean, a number, a text or a stored object
// (a class that writes its own form). Whole numbers are numbers.
class SettingValue {
public:
    using Object = std::shared_ptr<storage::IExternalizable>;
    using Variant = std::variant<std::monostate, bool, double, std::string, Object>;

    SettingValue() = default;
    SettingValue(std::nullptr_t) {}
    SettingValue(bool value) : value_(value) {}
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) SettingValue(T value)
        : value_(static_cast<double>(value)) {}
    SettingValue(double value) : value_(value) {}
    SettingValue(const char* text) : value_(std::string(text)) {}
    SettingValue(std::string text) : value_(std::move(text)) {}
    template <class T>
    requires std::derived_from<T, storage::IExternalizable> SettingValue(std::shared_ptr<T> object)
        : value_(fromObject(std::move(object))) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool isBool() const { return std::holds_alternative<bool>(value_); }
    bool isNumber() const { return std::holds_alternative<double>(value_); }
    bool isText() const { return std::holds_alternative<std::string>(value_); }
    bool isObject() const { return std::holds_alternative<Object>(value_); }

    // Each throws std::bad_variant_access for a value of another kind.
    bool asBool() const { return std::get<bool>(value_); }
    double asNumber() const { return std::get<double>(value_); }
    const std::string& asText() const { return std::get<std::string>(value_); }
    const Object& asObject() const { return std::get<Object>(value_); }
    // The object as its class, or nullptr.
    template <class T>
    std::shared_ptr<T> objectAs() const {
        return isObject() ? std::dynamic_pointer_cast<T>(asObject()) : nullptr;
    }

    const Variant& variant() const { return value_; }

    // Same Boolean, number or text, or the very same object (equal fields do not count).
    bool operator==(const SettingValue& other) const { return value_ == other.value_; }

    // "true", "5", "de", "null", or "[object Alias]", for logs.
    std::string toString() const;

private:
    static Variant fromObject(Object object) {
        if (!object) {
            return Variant();
        }
        return Variant(std::in_place_type<Object>, std::move(object));
    }

    Variant value_;
};

}  // namespace qx::device
