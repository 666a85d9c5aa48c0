#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/errors/Error.h"
#include "core/logging/ILogger.h"
#include "platform/net/IHttpClient.h"
#include "platform/runtime/IRuntime.h"

namespace qx::device {

// A failed lookup: "Get IP error: " or "Get location error: ", the kind of failure
// ("ioError", "securityError", or "invalidAnswer" for an IP reply that is no IP
// address), " | " and the description.
class LookupError : public Error {
public:
    using Error::Error;
};

// The device's public IP address, found by asking a public-IP service, and the
// GET of the geolocation service. One instance for the run.
class PublicIPAddress {
public:
    using Complete = std::function<void(const std::string& body)>;
    using Fail = std::function<void(const LookupError& error)>;

    static constexpr std::int64_t kDefaultTimeoutMs = 10'000;

    PublicIPAddress(net::IHttpClient& http, runtime::IRuntime& runtime, std::string ipApiUrl,
                    std::int64_t timeoutMs = kDefaultTimeoutMs);
    ~PublicIPAddress();
    PublicIPAddress(const PublicIPAddress&) = delete;
    PublicIPAddress& operator=(const PublicIPAddress&) = delete;

    std::string IP_API_URL;

    // The address of the last successful lookup, as the service answered it; none
    // before any, while one runs, and after a failed one.
    const std::optional<std::string>& IP() const { return ip_; }
    void setIP(std::optional<std::string> ip) { ip_ = std::move(ip); }

    // Asks the public-IP service. Throws ArgumentError "IP_API_URL is invalid" when
    // the address is blank. A reply that is not an IPv4 or IPv6 address fails.
    void getIP(Complete complete = {}, Fail fail = {});
    // GET of url with the params as query; complete gets the raw body. Throws
    // ArgumentError "GEOLOCATION_API_URL is invalid" when url is blank.
    void getLocationData(const std::string& url,
                         const std::vector<std::pair<std::string, std::string>>& params = {},
                         Complete complete = {}, Fail fail = {});

    // Whether text is an IPv4 or IPv6 address and nothing else.
    static bool isIPAddress(const std::string& text);

private:
    struct Slots {
        Complete complete;
        Fail fail;
    };
    void request(const std::string& url, const std::vector<std::pair<std::string, std::string>>& params,
                 bool isIP);

    net::IHttpClient& http_;
    runtime::IRuntime& runtime_;
    std::int64_t timeoutMs_;
    std::optional<std::string> ip_;
    Slots ipSlots_, locationSlots_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The device's country (ISO 3166-1 alpha-2) from the last successful lookup.
class LocationData {
public:
    std::optional<std::string> countryCode;
};

// The lookup that the network-wait step starts: the public IP, then the
// geolocation service at "<geoBase>/json/<ip>", whose "countryCode" becomes the
// country. Nothing is reported: a failed step just ends the lookup.
class CountryLookup {
public:
    CountryLookup(PublicIPAddress& ip, LocationData& location, std::string geolocationBaseUrl,
                  logging::LoggerPtr logger);

    void start();

private:
    PublicIPAddress& ip_;
    LocationData& location_;
    std::string geolocationBaseUrl_;
    logging::LoggerPtr log_;
};

}  // namespace qx::device
