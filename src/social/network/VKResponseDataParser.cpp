/*
 * Unwraps the "response" member for the handler or reports a failure text.
 */
#include "social/network/VKResponseDataParser.h"

#include <stdexcept>

#include "social/network/ResponseReading.h"

namespace qx::social {

void VKResponseDataParser::parse(const std::string& data, const Handler<nlohmann::json>& handler) {
    // Stays as the whole message when the reply is JSON without either member;
    // {"error":{"error_code":5}} gives "VKResponseDataParser 5".
    std::string failure = PREFIX;
    const std::optional<nlohmann::json> reply = reading::parseReply(data, PREFIX, failure);
    // A null "response" still counts as a result.
    if (reply && reply->is_object() && reply->contains("response")) {
        handler.onResult(reply->at("response"));
        return;
    }
    if (reply && reply->is_object() && reply->contains("error")) {
        failure =
            std::string(PREFIX) + " " + std::to_string(reading::integerOf(reply->at("error"), "error_code"));
    }
    handler.onError(std::make_exception_ptr(std::runtime_error(failure)));
}

}  // namespace qx::social
