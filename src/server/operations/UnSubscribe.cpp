/*
 * Passes the unsubscription to its own executor; without one it returns false, which execute()
 * turns into an error.
 */
#include "server/operations/UnSubscribe.h"

namespace qx::server {

bool UnSubscribe::handTo(const OperationHost& host) {
    if (host.unSubscribeExecutor == nullptr) {
        return false;
    }
    host.unSubscribeExecutor->executeUnSubscribe(std::static_pointer_cast<UnSubscribe>(shared_from_this()));
    return true;
}

}  // namespace qx::server
