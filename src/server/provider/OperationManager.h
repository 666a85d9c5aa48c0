#pragma once

#include <memory>
#include <string>
#include <vector>

#include "server/operations/Listener.h"
#include "server/operations/Operation.h"

namespace qx::server {

// The pending list of one provider: requests waiting for replies and listeners
// waiting for pushes, in order of registration, told apart by identity.
class OperationManager {
public:
    // Refuses null ("Argument can not be null") and doubles ("Operation already added").
    void addOperation(std::shared_ptr<Operation> operation);
    // Refuses null and operations not held ("Operation not found").
    void removeOperation(const Operation* operation, bool dispose);
    // The first operation with that id, or nullptr.
    std::shared_ptr<Operation> getOperationById(const std::string& correlationID) const;
    std::shared_ptr<Listener> getListenerById(const std::string& correlationID) const;
    bool hasOperation(const Operation* operation) const;

    // Every operation held when it begins gets error 2 "Disconnect from server"
    // once, in order, and is then disposed; one a callback disposed meanwhile is
    // skipped. Afterwards none of them is held.
    void disconnect();

    std::size_t size() const { return operations_.size(); }
    const std::vector<std::shared_ptr<Operation>>& operations() const { return operations_; }

private:
    std::vector<std::shared_ptr<Operation>> operations_;
};

}  // namespace qx::server
