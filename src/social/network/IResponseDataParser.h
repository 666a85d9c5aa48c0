#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "core/errors/Handler.h"

namespace qx::social {

// Turns a network's API reply text into a result or an error, exactly one of them.
class IResponseDataParser {
public:
    virtual ~IResponseDataParser() = default;
    virtual void parse(const std::string& data, const Handler<nlohmann::json>& handler) = 0;
};

}  // namespace qx::social
