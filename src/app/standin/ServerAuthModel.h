#pragma once

#include <string>

namespace qx::app {

// Stand-in of the sign-in answer's model: only the ban attributes the ban message reads.
class ServerAuthModel {
public:
    std::string banEndDate;  // ISO 8601
    std::string banReason;   // reason tag
};

}  // namespace qx::app
