#pragma once

#include <stdexcept>
#include <string>

namespace qx {

// A value is not of the kind the operation needs.
class TypeError : public std::runtime_error {
public:
    explicit TypeError(const std::string& message = {}) : std::runtime_error(message) {}
};

}  // namespace qx
