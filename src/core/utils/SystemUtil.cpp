/*
 * Holds the platform facts and the active state that the runtime's activation signals drive, and
 * passes real changes on to listeners.
 */
#include "core/utils/SystemUtil.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace qx {

namespace {

// Only text is upper-cased, so what must already be in capitals: "Windows 11" matches "WINDOWS".
bool containsNoCase(std::string text, std::string_view what) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text.find(what) != std::string::npos;
}

}  // namespace

SystemUtil::SystemUtil(runtime::IRuntime& runtime)
    : platform_(runtime.platform().platform),
      windows_(containsNoCase(runtime.platform().osName, "WINDOWS")),
      active_(runtime.isActive()) {
    // Bound to this trackable object, so the runtime drops them when it goes.
    runtime.activated().connect(sigc::mem_fun(*this, &SystemUtil::onActivated));
    runtime.deactivated().connect(sigc::mem_fun(*this, &SystemUtil::onDeactivated));
}

void SystemUtil::setActive(bool active) {
    if (active == active_) {
        return;
    }
    // Stored before the emit, so a listener that calls isAppActive sees the new state.
    active_ = active;
    changed_.emit(active_);
}

}  // namespace qx
