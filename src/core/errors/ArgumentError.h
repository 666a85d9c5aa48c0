#pragma once

#include <stdexcept>
#include <string>

namespace qx {

// A call was given an argument it cannot work with.
class ArgumentError : public std::invalid_argument {
public:
    explicit ArgumentError(const std::string& message = {}) : std::invalid_argument(message) {}
};

}  // namespace qx
