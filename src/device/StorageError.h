#pragma once

#include <string>

#include "core/errors/Error.h"

namespace qx::device {

// A failed read or write of the value store while safe mode is off.
class StorageError : public Error {
public:
    explicit StorageError(const std::string& message = "", int id = 0) : Error(message, id) {}
};

}  // namespace qx::device
