/*
 * Runs a callback and turns whatever it throws into text for the provider.
 */
#include "server/operations/GuardedCall.h"

#include <exception>

namespace qx::server {

void callGuarded(const OperationHost& reportTo, std::string operation, const std::function<void()>& call) {
    std::string what;
    try {
        call();
        return;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
        what = "unknown exception";
    }
    // Checked after the call, since the callback itself may have ended the provider.
    if (reportTo.present() && reportTo.owner != nullptr) {
        reportTo.owner->onOperationCallbackFailed(operation, what);
    }
}

}  // namespace qx::server
