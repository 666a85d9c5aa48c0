#pragma once

#include <functional>
#include <string>

#include "server/operations/OperationContracts.h"

namespace qx::server {

// Calls a callback of an operation; what it throws is reported to the provider in
// reportTo (when it still exists) under the operation's name and goes no further.
// The name is taken by value: the callback may clear the operation it came from.
void callGuarded(const OperationHost& reportTo, std::string operation, const std::function<void()>& call);

}  // namespace qx::server
