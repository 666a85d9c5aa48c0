#pragma once

#include "social/network/IResponseDataParser.h"

namespace qx::social {

// VK's replies: "response" is the result; "error" is "VKResponseDataParser " and
// its error_code. Only the reading is guarded: a failure in the result handling is
// logged by the caller's boundary and never becomes a second answer.
class VKResponseDataParser final : public IResponseDataParser {
public:
    static constexpr const char* PREFIX = "VKResponseDataParser";

    void parse(const std::string& data, const Handler<nlohmann::json>& handler) override;
};

}  // namespace qx::social
