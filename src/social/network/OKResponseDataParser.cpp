/*
 * Sorts a reply into result or error and calls the handler once with it.
 */
#include "social/network/OKResponseDataParser.h"

#include <stdexcept>

#include "social/network/ResponseReading.h"

namespace qx::social {

void OKResponseDataParser::parse(const std::string& data, const Handler<nlohmann::json>& handler) {
    std::string failure;
    const std::optional<nlohmann::json> reply = reading::parseReply(data, PREFIX, failure);
    if (reply && !reply->is_null() && !(reply->is_object() && reply->contains("error_code"))) {
        handler.onResult(*reply);
        return;
    }
    // A reply that was not JSON keeps the text parseReply put into failure; a JSON null echoes the
    // data; {"error_code":100} gives "OKResponseDataParser 100".
    if (reply && reply->is_null()) {
        failure = std::string(PREFIX) + " " + data;
    } else if (reply) {
        failure = std::string(PREFIX) + " " + std::to_string(reading::integerOf(*reply, "error_code"));
    }
    handler.onError(std::make_exception_ptr(std::runtime_error(failure)));
}

}  // namespace qx::social
