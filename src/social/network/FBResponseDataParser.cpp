#include "social/network/FBResponseDataParser.h"

#include <stdexcept>

#include "social/network/ResponseReading.h"

namespace qx::social {

void FBResponseDataParser::parse(const std::string& data, const Handler<nlohmann::json>& handler) {
    std::string failure;
    const std::optional<nlohmann::json> reply = reading::parseReply(data, PREFIX, failure);
    if (reply && reply->is_object() && !reply->contains("error")) {
        handler.onResult(*reply);
        return;
    }
    if (reply && !reply->is_null()) {
        std::string message;
        if (reply->is_object() && reply->at("error").is_object()) {
            const auto& error = reply->at("error");
            if (error.contains("message") && error.at("message").is_string()) {
                message = error.at("message").get<std::string>();
            }
        }
        failure = std::string(PREFIX) + " " + message;
    } else if (reply) {
        failure = std::string(PREFIX) + " " + data;
    }
    handler.onError(std::make_exception_ptr(std::runtime_error(failure)));
}

}  // namespace qx::social
