/*
 * Builds the authorization address of an implicit grant and interprets the address the browser is
 * sent back to. The flow parses its redirect URI once at construction; each candidate address is
 * then split by the same parser and compared part by part. Only a match is read further, and its
 * state must equal the one placed in the request before any token or error is reported. The same
 * state string must therefore serve both the request and the reading of its answer.
 */
#include "platform/sdk/OAuthImplicitGrant.h"

#include <algorithm>
#include <cctype>
#include <random>

#include "platform/net/HexDigit.h"

namespace qx::sdk {

namespace {

constexpr int kMaxPort = 65535;

std::string lower(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: passing a negative char to tolower is undefined
    // behaviour.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string decode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            // Form encoding writes a space as '+', while encode() writes "%20"; both decode to a
            // space.
            out.push_back(' ');
        } else if (c == '%' && i + 2 < text.size() && net::hexDigitValue(text[i + 1]) >= 0 &&
                   net::hexDigitValue(text[i + 2]) >= 0) {
            out.push_back(
                static_cast<char>(net::hexDigitValue(text[i + 1]) * 16 + net::hexDigitValue(text[i + 2])));
            i += 2;
        } else {
            // A '%' without two hexadecimal digits after it is kept literally, so "5%" stays "5%"
            // and decoding cannot fail.
            out.push_back(c);
        }
    }
    return out;
}

std::string encode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            // The high four bits come first: a space, byte 0x20, becomes "%20". Bytes of a
            // multi-byte UTF-8 character are escaped one by one.
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0xF]);
        }
    }
    return out;
}

bool isLoopback(const std::string& host) {
    // An exact comparison with the form parseUrl() yields: lower case, with the brackets of an
    // IPv6 host kept.
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

}  // namespace

std::optional<UrlParts> parseUrl(std::string_view url) {
    UrlParts parts;
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) {
        return std::nullopt;
    }
    parts.scheme = lower(url.substr(0, schemeEnd));
    if (parts.scheme != "http" && parts.scheme != "https") {
        return std::nullopt;
    }
    std::string_view rest = url.substr(schemeEnd + 3);
    // The fragment is cut off before the query is sought, because a '?' after '#' belongs to the
    // fragment.
    const std::size_t hash = rest.find('#');
    if (hash != std::string_view::npos) {
        parts.hasFragment = true;
        parts.fragment = std::string(rest.substr(hash + 1));
        rest = rest.substr(0, hash);
    }
    const std::size_t question = rest.find('?');
    if (question != std::string_view::npos) {
        parts.hasQuery = true;
        parts.query = std::string(rest.substr(question + 1));
        rest = rest.substr(0, question);
    }
    const std::size_t slash = rest.find('/');
    std::string_view authority = rest.substr(0, slash);
    parts.path = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
    if (authority.find('@') != std::string_view::npos) {
        return std::nullopt;  // user info hides the real host from a reader
    }
    std::string_view portText;
    const std::size_t bracket = authority.rfind(']');
    const std::size_t colon = authority.rfind(':');
    // Only a colon after the closing bracket starts a port. "[::1]" keeps all its colons in the
    // host, while "[::1]:8080" gives host "[::1]" and port 8080.
    if (colon != std::string_view::npos && (bracket == std::string_view::npos || colon > bracket)) {
        portText = authority.substr(colon + 1);
        authority = authority.substr(0, colon);
    }
    parts.host = lower(authority);
    if (parts.host.empty()) {
        return std::nullopt;
    }
    if (portText.empty()) {
        parts.port = parts.scheme == "https" ? 443 : 80;
    } else {
        // Limiting the text to five digits keeps std::stoi in range: at most 99999 reaches it, and
        // the check below then refuses 0 and anything above 65535.
        if (portText.size() > 5 || !std::all_of(portText.begin(), portText.end(), [](char c) {
                return std::isdigit(static_cast<unsigned char>(c)) != 0;
            })) {
            return std::nullopt;
        }
        parts.port = std::stoi(std::string(portText));
        if (parts.port <= 0 || parts.port > kMaxPort) {
            return std::nullopt;
        }
    }
    return parts;
}

bool isTransportAllowed(const UrlParts& url) {
    return url.scheme == "https" || (url.scheme == "http" && isLoopback(url.host));
}

std::string withoutQuery(std::string_view url) {
    const std::size_t cut = url.find_first_of("?#");
    return std::string(url.substr(0, cut));
}

std::multimap<std::string, std::string> parseForm(std::string_view text) {
    std::multimap<std::string, std::string> fields;
    std::size_t start = 0;
    // Using <= admits an empty last piece, which is skipped; the step past the end then stops the
    // loop. "a=1&&b" gives a="1" and b="".
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('&', start), text.size());
        const std::string_view pair = text.substr(start, end - start);
        if (!pair.empty()) {
            // Splitting at the first '=' before decoding keeps later ones in the value: "a=b=c"
            // gives a="b=c", and an escaped "%3D" never splits a pair.
            const std::size_t equals = pair.find('=');
            fields.emplace(decode(pair.substr(0, equals)), equals == std::string_view::npos
                                                               ? std::string()
                                                               : decode(pair.substr(equals + 1)));
        }
        start = end + 1;
    }
    return fields;
}

std::string ImplicitGrantFlow::newState() {
    std::random_device device;
    std::string state;
    static constexpr char kHex[] = "0123456789abcdef";
    for (int word = 0; word < 4; ++word) {
        const std::uint32_t bits = device();
        // Each 32-bit word gives eight digits, highest four bits first, so leading zeros are kept
        // and the length is fixed.
        for (int shift = 28; shift >= 0; shift -= 4) {
            state.push_back(kHex[(bits >> shift) & 0xF]);
        }
    }
    return state;
}

ImplicitGrantFlow::ImplicitGrantFlow(ImplicitGrant grant, std::string state)
    : grant_(std::move(grant)), state_(std::move(state)), redirect_(parseUrl(grant_.redirectUri)) {}

std::string ImplicitGrantFlow::authorizationUrl(const std::string& endpoint) const {
    // An endpoint that already has a query is extended with '&' rather than given a second '?'.
    std::string url = endpoint + (endpoint.find('?') == std::string::npos ? "?" : "&");
    url += "response_type=token&client_id=" + encode(grant_.clientId) +
           "&redirect_uri=" + encode(grant_.redirectUri);
    if (!grant_.scope.empty()) {
        url += "&scope=" + encode(grant_.scope);
    }
    url += "&state=" + encode(state_);
    for (const auto& [key, value] : grant_.extraQuery) {
        url += "&" + encode(key) + "=" + encode(value);
    }
    return url;
}

bool ImplicitGrantFlow::isRedirect(std::string_view url) const {
    const std::optional<UrlParts> parts = parseUrl(url);
    return redirect_ && parts && parts->scheme == redirect_->scheme && parts->host == redirect_->host &&
           parts->port == redirect_->port && parts->path == redirect_->path;
}

std::optional<AccessTokenResult> ImplicitGrantFlow::readRedirect(std::string_view url) const {
    if (!isRedirect(url)) {
        return std::nullopt;
    }
    const UrlParts parts = *parseUrl(url);
    AccessTokenResult result;
    // The token comes in the fragment only: a query stays in server logs and Referer
    // headers. Errors may come in the query (a refused request never reaches the
    // fragment step), so that is read for them alone.
    std::multimap<std::string, std::string> fields = parseForm(parts.fragment);
    const bool fromQuery = fields.empty();
    if (fromQuery) {
        for (const auto& [key, value] : parseForm(parts.query)) {
            // The state is taken along with the error fields because the check below applies to a
            // refusal too.
            if (key == "state" || key.rfind("error", 0) == 0) {
                fields.emplace(key, value);
            }
        }
    }
    for (const auto& [key, value] : fields) {
        // emplace keeps the first value of a repeated key.
        result.parameters.emplace(key, value);
    }
    // Counted in the multimap, since result.parameters has already dropped repeats. This runs
    // before the error fields are read, so an answer with the wrong state reports only the
    // mismatch.
    const auto states = fields.equal_range("state");
    if (std::distance(states.first, states.second) != 1 || states.first->second != state_) {
        result.errorCode = STATE_MISMATCH;
        result.errorMessage = "The redirect's state is not the one sent";
        result.parameters.clear();
        return result;
    }
    if (const auto it = result.parameters.find("error"); it != result.parameters.end()) {
        result.errorCode = it->second;
    }
    if (const auto it = result.parameters.find("error_description"); it != result.parameters.end()) {
        result.errorMessage = it->second;
    }
    // With an empty fragment and no error fields the result would otherwise count as a success.
    if (fromQuery && result.succeeded()) {
        result.errorCode = NO_TOKEN;
        result.errorMessage = "The redirect carries no token in its fragment";
        result.parameters.clear();
    }
    return result;
}

}  // namespace qx::sdk
