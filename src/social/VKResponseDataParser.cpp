/*
 * Sorts a VK API reply into a result or an error and passes it to the matching callback of the
 * handler.
 */
#include "social/VKResponseDataParser.h"

#include <cmath>
#include <stdexcept>

namespace qx::social {

namespace {

std::int64_t errorCodeOf(const nlohmann::json& error) {
    if (!error.is_object()) {
        return 0;
    }
    const auto code = error.find("error_code");
    if (code == error.end() || !code->is_number()) {
        return 0;
    }
    // Casting an infinite or NaN double to an integer is undefined, so such a code becomes 0, like
    // a missing one.
    const double value = code->get<double>();
    return std::isfinite(value) ? static_cast<std::int64_t>(value) : 0;
}

}  // namespace

void VKResponseDataParser::parse(const std::string& data, const Handler<nlohmann::json>& handler) {
    nlohmann::json reply;
    std::optional<std::string> failure;
    try {
        reply = nlohmann::json::parse(data);
    } catch (const std::exception& error) {
        failure = std::string(PREFIX) + " " + error.what() + " | data: " + data;
    }
    // A "response" wins over an "error" when both are present.
    if (!failure && reply.is_object() && reply.contains("response")) {
        handler.onResult(reply.at("response"));
        return;
    }
    if (!failure && reply.is_object() && reply.contains("error")) {
        // An error_code of 5 gives the prefix followed by " 5"; a reply with neither key gives the
        // prefix alone.
        failure = std::string(PREFIX) + " " + std::to_string(errorCodeOf(reply.at("error")));
    }
    handler.onError(std::make_exception_ptr(std::runtime_error(failure.value_or(PREFIX))));
}

}  // namespace qx::social
