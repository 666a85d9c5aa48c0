/*
 * Answers native calls by comparing the function name with a fixed list, one branch after another.
 * Queries return a field of the stored facts; actions emit a signal or hand a link to the URL
 * opener, then return a default value. Once dispose() has run, each call throws before its name is
 * looked at.
 */
#include "platform/sdk/DesktopDeviceExtension.h"

#include <stdexcept>

namespace qx::sdk {

namespace {

// A missing argument and one of another type both give an empty string, so callers here cannot
// tell them apart.
std::string textArgument(const std::vector<NativeValue>& arguments, std::size_t index) {
    if (index < arguments.size()) {
        if (const auto* text = std::get_if<std::string>(&arguments[index])) {
            return *text;
        }
    }
    return {};
}

NativeValue optionalText(const std::optional<std::string>& text) {
    return text ? NativeValue(*text) : NativeValue();
}

}  // namespace

NativeValue DesktopDeviceExtension::call(const std::string& name, const std::vector<NativeValue>& arguments) {
    if (disposed_) {
        throw std::logic_error("native call after dispose: " + name);
    }
    if (name == "callLog") {
        log_.emit(textArgument(arguments, 0));
        return {};
    }
    if (name == "getAndroidID") {
        return facts_.androidId;
    }
    if (name == "getAccountIdentity") {
        return optionalText(facts_.accountIdentity);
    }
    if (name == "getDeviceImei") {
        return optionalText(facts_.imei);
    }
    if (name == "isMusicActive") {
        return facts_.musicActive;
    }
    if (name == "openMarket") {
        urls_.open(textArgument(arguments, 0));
        return {};
    }
    if (name == "showToast") {
        std::int64_t duration = 0;
        if (arguments.size() > 1) {
            // A duration held as another type is not converted: it leaves 0, just like a missing
            // one.
            if (const auto* d = std::get_if<std::int64_t>(&arguments[1])) {
                duration = *d;
            }
        }
        toast_.emit(textArgument(arguments, 0), duration);
        return {};
    }
    if (name == "getSerialNumber") {
        return facts_.serialNumber;
    }
    if (name == "getVersionCode") {
        return facts_.apiLevel;
    }
    throw std::invalid_argument("unknown native function: " + name);
}

}  // namespace qx::sdk
