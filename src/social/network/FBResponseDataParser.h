#pragma once

#include "social/network/IResponseDataParser.h"

namespace qx::social {

// Graph API replies: an object without "error" is the result; otherwise
// "FBResponseDataParser " and the error's message. Only the reading is guarded.
class FBResponseDataParser final : public IResponseDataParser {
public:
    static constexpr const char* PREFIX = "FBResponseDataParser";

    void parse(const std::string& data, const Handler<nlohmann::json>& handler) override;
};

}  // namespace qx::social
