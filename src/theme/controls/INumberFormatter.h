#pragma once

#include <string>

namespace qx::theme {

// Turns a counting number into the text a label shows.
class INumberFormatter {
public:
    virtual ~INumberFormatter() = default;
    virtual std::string format(double value) const = 0;
};

}  // namespace qx::theme
