#pragma once

#include <string>

#include "core/errors/DataError.h"

namespace qx::server {

// Thrown by connect when the service is connected already.
class ConnectionError : public DataError {
public:
    explicit ConnectionError(const std::string& message = {}, int id = 0) : DataError(id, nullptr, message) {}
};

}  // namespace qx::server
