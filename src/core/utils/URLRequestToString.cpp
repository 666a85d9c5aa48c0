/*
 * Writes a request as one line of log text, with secret values masked by field name.
 */
#include "core/utils/URLRequestToString.h"

#include "core/logging/SecretMasker.h"

namespace qx {

std::string URLRequestToString(const URLRequestFields& request) {
    std::string text = request.url + "?";
    for (const auto& [name, value] : request.data) {
        text += name;
        text += '=';
        text += logging::isSecretKey(name) ? std::string(logging::kMaskedValue) : value;
        text += '&';
    }
    // Drops the last '&'; with no data fields it drops the '?', leaving the plain url.
    text.pop_back();
    return text;
}

std::optional<std::string> URLRequestToString(const std::optional<URLRequestFields>& request) {
    if (!request) {
        return std::nullopt;
    }
    return URLRequestToString(*request);
}

}  // namespace qx
