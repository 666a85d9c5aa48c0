/*
 * Names a setting's required type for error messages and checks values against it, both before a
 * change and after a stored value is decoded.
 */
#include "device/SettingItem.h"

namespace qx::device {

std::string SettingType::name() const {
    switch (kind) {
        case Kind::Boolean:
            return "Boolean";
        case Kind::Text:
            return "String";
        case Kind::Number:
            return "Number";
        case Kind::Object:
            return alias;
    }
    return {};
}

bool SettingType::accepts(const SettingValue& value) const {
    switch (kind) {
        case Kind::Boolean:
            return value.isBool();
        case Kind::Text:
            return value.isText();
        case Kind::Number:
            return value.isNumber();
        case Kind::Object:
            // Null is its own kind, so asObject() here is a real object.
            return value.isObject() && value.asObject()->externalAlias() == alias;
    }
    return false;
}

}  // namespace qx::device
