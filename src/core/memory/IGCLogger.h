#pragma once

#include <string_view>

namespace qx {

// Where the memory tracker's messages go.
class IGCLogger {
public:
    virtual ~IGCLogger() = default;
    virtual void log(std::string_view message) = 0;
};

}  // namespace qx
