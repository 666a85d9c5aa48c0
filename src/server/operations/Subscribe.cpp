/*
 * Passes the subscription to the provider's subscribe executor, or returns false so that execute()
 * fails it.
 */
#include "server/operations/Subscribe.h"

namespace qx::server {

bool Subscribe::handTo(const OperationHost& host) {
    if (host.subscribeExecutor == nullptr) {
        return false;
    }
    host.subscribeExecutor->executeSubscribe(std::static_pointer_cast<Subscribe>(shared_from_this()));
    return true;
}

}  // namespace qx::server
