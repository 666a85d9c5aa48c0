/*
 * Holds shared ownership of pending operations in a plain vector and searches it linearly.
 * Membership goes by pointer, while lookup goes by correlation id and returns the first match.
 * Operations leave the list before they are failed or disposed, so callbacks that look here no
 * longer find them.
 */
#include "server/provider/OperationManager.h"

#include <algorithm>

#include "core/errors/ArgumentError.h"
#include "core/errors/Error.h"

namespace qx::server {

void OperationManager::addOperation(std::shared_ptr<Operation> operation) {
    if (!operation) {
        throw ArgumentError("Argument can not be null");
    }
    if (hasOperation(operation.get())) {
        throw Error("Operation already added");
    }
    operations_.push_back(std::move(operation));
}

void OperationManager::removeOperation(const Operation* operation, bool dispose) {
    if (operation == nullptr) {
        throw ArgumentError("Argument can not be null");
    }
    const auto it = std::find_if(operations_.begin(), operations_.end(),
                                 [operation](const auto& held) { return held.get() == operation; });
    if (it == operations_.end()) {
        throw Error("Operation not found");
    }
    // The local reference keeps the operation alive after the erase, which may drop the last other
    // owner, until dispose() has returned.
    std::shared_ptr<Operation> removed = std::move(*it);
    operations_.erase(it);
    if (dispose) {
        removed->dispose();
    }
}

std::shared_ptr<Operation> OperationManager::getOperationById(const std::string& correlationID) const {
    for (const auto& operation : operations_) {
        if (operation->correlationID() == correlationID) {
            return operation;
        }
    }
    return nullptr;
}

std::shared_ptr<Listener> OperationManager::getListenerById(const std::string& correlationID) const {
    auto operation = getOperationById(correlationID);
    // Only the first operation with the id is examined; if that is a request, the result is null.
    // The check is also what justifies the static cast.
    if (operation && operation->isListener()) {
        return std::static_pointer_cast<Listener>(operation);
    }
    return nullptr;
}

bool OperationManager::hasOperation(const Operation* operation) const {
    if (operation == nullptr) {
        throw ArgumentError("Argument can not be null");
    }
    return std::any_of(operations_.begin(), operations_.end(),
                       [operation](const auto& held) { return held.get() == operation; });
}

void OperationManager::disconnect() {
    // Iterates over a copy, because callbacks may add or remove operations and so invalidate
    // iterators into operations_. The copy also keeps each operation alive until the end.
    const std::vector<std::shared_ptr<Operation>> pending = operations_;
    for (const auto& operation : pending) {
        if (operation->isDisposed()) {
            continue;
        }
        std::erase_if(operations_, [&](const auto& held) { return held == operation; });
        operation->onError(
            OperationError(OperationError::NOT_CONNECTED, OperationError::DISCONNECT_FROM_SERVER));
        operation->dispose();
    }
    // Anything of the old set a callback put back is dropped as well.
    std::erase_if(operations_, [&](const auto& held) {
        // Only members of the copy match. If A and B were held and A's callback added C, then A
        // and B are gone and C stays.
        return std::find(pending.begin(), pending.end(), held) != pending.end();
    });
}

}  // namespace qx::server
