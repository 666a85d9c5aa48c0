#pragma once

#include <string>

#include "device/SettingValue.h"

namespace qx::device {

// The type a setting's value must have: a kind and, for objects, the class alias.
struct SettingType {
    enum class Kind { Boolean, Text, Number, Object };
    Kind kind;
    std::string alias;  // for Object

    static SettingType boolean() { return {Kind::Boolean, {}}; }
    static SettingType text() { return {Kind::Text, {}}; }
    static SettingType number() { return {Kind::Number, {}}; }
    static SettingType object(std::string alias) { return {Kind::Object, std::move(alias)}; }

    // "Boolean", "String", "Number" or the class alias.
    std::string name() const;
    // Whether a new value may be set: null passes for no type.
    bool accepts(const SettingValue& value) const;
};

// One setting: only its value changes after it is made.
class SettingItem {
public:
    SettingItem(std::string name, std::string eventType, SettingType objectType, SettingValue defaultValue)
        : name_(std::move(name)),
          eventType_(std::move(eventType)),
          defaultValue_(std::move(defaultValue)),
          objectType_(std::move(objectType)) {}

    const std::string& name() const { return name_; }
    const std::string& eventType() const { return eventType_; }
    const SettingValue& value() const { return value_; }
    void setValue(SettingValue value) { value_ = std::move(value); }
    const SettingValue& defaultValue() const { return defaultValue_; }
    const SettingType& objectType() const { return objectType_; }

private:
    std::string name_;
    std::string eventType_;
    SettingValue value_;
    SettingValue defaultValue_;
    SettingType objectType_;
};

}  // namespace qx::device
