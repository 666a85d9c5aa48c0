#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace qx::sdk {

// An address split into its parts; the port is filled in from the scheme.
struct UrlParts {
    std::string scheme;  // lower case
    std::string host;    // lower case
    int port = 0;
    std::string path;  // "/" when the address has none
    std::string query;
    std::string fragment;
    bool hasQuery = false;
    bool hasFragment = false;
};

// None for an address that is not absolute http(s) with a host and a valid port.
std::optional<UrlParts> parseUrl(std::string_view url);
// https, or http on a loopback host only.
bool isTransportAllowed(const UrlParts& url);
// The address without its query and fragment, for logs.
std::string withoutQuery(std::string_view url);
// "a=1&b=x%20y" into its fields; later duplicates are kept apart by the count.
std::multimap<std::string, std::string> parseForm(std::string_view text);

// The sign-in page's request of an OAuth 2.0 implicit grant (RFC 6749, 4.2.1).
struct ImplicitGrant {
    std::string clientId;
    std::string redirectUri;
    std::string scope;
    std::map<std::string, std::string> extraQuery;
};

// What the redirect carried: an error code and message, or neither, and every parameter.
struct AccessTokenResult {
    std::optional<std::string> errorCode;
    std::optional<std::string> errorMessage;
    std::map<std::string, std::string> parameters;

    bool succeeded() const { return !errorCode && !errorMessage; }
};

class ImplicitGrantFlow {
public:
    static constexpr const char* STATE_MISMATCH = "state_mismatch";
    static constexpr const char* NOT_SECURE = "insecure_transport";
    // A redirect whose fragment is empty: its query is read for an error, never for a token.
    static constexpr const char* NO_TOKEN = "token_not_in_fragment";
    static constexpr int MAX_HOPS = 10;
    static constexpr std::int64_t HOP_TIMEOUT_MS = 15000;

    // A fresh state of 128 random bits, as 32 hexadecimal digits.
    static std::string newState();

    ImplicitGrantFlow(ImplicitGrant grant, std::string state);

    // The authorization request for the endpoint.
    std::string authorizationUrl(const std::string& endpoint) const;
    // Whether the address is the redirect: scheme, host, port and path exactly those of
    // the redirect URI. A lookalike (another port, a longer path) is not.
    bool isRedirect(std::string_view url) const;
    // The result of a redirect address (none for any other address): its fragment's
    // parameters; a state absent, repeated or different is STATE_MISMATCH. Without a
    // fragment only the query's error fields are read: a refusal, or NO_TOKEN.
    std::optional<AccessTokenResult> readRedirect(std::string_view url) const;

    const std::string& state() const { return state_; }
    const ImplicitGrant& grant() const { return grant_; }

private:
    ImplicitGrant grant_;
    std::string state_;
    std::optional<UrlParts> redirect_;
};

}  // namespace qx::sdk
