/*
 * Builds the query part of a URL: encodeQuery() joins name and value pairs in the order given,
 * passing both through percentEncode(), so a '&' or '=' inside them cannot be taken for a
 * separator.
 */
#include "platform/net/IHttpClient.h"

namespace qx::net {

std::string percentEncode(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Unsigned first: a negative char would make byte >> 4 a negative index.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' ||
                                byte == '~';
        if (unreserved) {
            out.push_back(c);
        } else {
            out.push_back('%');
            // High half first: a space, 0x20, gives "%20".
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0x0F]);
        }
    }
    return out;
}

std::string encodeQuery(const std::vector<std::pair<std::string, std::string>>& query) {
    std::string out;
    for (const auto& [name, value] : query) {
        // Even an empty pair leaves a '=', so only the first finds out empty.
        if (!out.empty()) {
            out.push_back('&');
        }
        out += percentEncode(name);
        out.push_back('=');
        out += percentEncode(value);
    }
    return out;
}

}  // namespace qx::net
