#pragma once

#include "social/network/IResponseDataParser.h"

namespace qx::social {

// Odnoklassniki's REST replies: a value without "error_code" is the result;
// otherwise "OKResponseDataParser " and the code. Only the reading is guarded.
class OKResponseDataParser final : public IResponseDataParser {
public:
    static constexpr const char* PREFIX = "OKResponseDataParser";

    void parse(const std::string& data, const Handler<nlohmann::json>& handler) override;
};

}  // namespace qx::social
