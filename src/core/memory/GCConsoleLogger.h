#pragma once

#include <iostream>
#include <ostream>
#include <string_view>

#include "core/memory/IGCLogger.h"

namespace qx {

// Writes the tracker's messages as error lines of the debug console.
class GCConsoleLogger final : public IGCLogger {
public:
    explicit GCConsoleLogger(std::ostream& console = std::cerr) : console_(console) {}
    void log(std::string_view message) override { console_ << "GCConsoleLogger: " << message << '\n'; }

private:
    std::ostream& console_;
};

}  // namespace qx
