/*
 * Turns a setting value into text for logs and error messages, testing each kind in turn.
 */
#include "device/SettingValue.h"

#include "core/utils/StringUtil.h"

namespace qx::device {

std::string SettingValue::toString() const {
    if (isNull()) {
        return "null";
    }
    if (isBool()) {
        return asBool() ? "true" : "false";
    }
    if (isNumber()) {
        return StringUtil::numberText(asNumber());
    }
    if (isText()) {
        return asText();
    }
    // Only the object kind is left, so asObject() cannot throw.
    return "[object " + asObject()->externalAlias() + "]";
}

}  // namespace qx::device
