/*
 * Asks one HTTP service for the public address and another for location data. getIP() and
 * getLocationData() keep their callbacks in separate slots and share request(), whose settle
 * closure handles both outcomes: it empties the slots, updates the kept address for an IP lookup,
 * and calls the matching callback. CountryLookup chains the two, building the address from the
 * first reply into the second URL and taking the country from the JSON that comes back.
 */
#include "device/PublicIPAddress.h"

#include <arpa/inet.h>

#include <nlohmann/json.hpp>

#include "core/errors/ArgumentError.h"
#include "core/utils/StringUtil.h"

namespace qx::device {

namespace {

// Rethrowing the stored exception recovers its type: an HttpError of kind Security gives
// "securityError", its other kinds and other standard exceptions "ioError". The message goes out
// through description.
std::string failureKind(const std::exception_ptr& error, std::string& description) {
    try {
        std::rethrow_exception(error);
    } catch (const net::HttpError& e) {
        description = e.what();
        return e.kind() == net::HttpError::Kind::Security ? "securityError" : "ioError";
    } catch (const std::exception& e) {
        description = e.what();
        return "ioError";
    }
}

}  // namespace

PublicIPAddress::PublicIPAddress(net::IHttpClient& http, runtime::IRuntime& runtime, std::string ipApiUrl,
                                 std::int64_t timeoutMs)
    : IP_API_URL(std::move(ipApiUrl)), http_(http), runtime_(runtime), timeoutMs_(timeoutMs) {}

PublicIPAddress::~PublicIPAddress() {
    *alive_ = false;
}

// inet_pton reads only up to the first NUL, so text containing one is refused beforehand;
// otherwise a valid address followed by NUL and more text would pass. The buffer is sized for
// IPv6, which also holds an IPv4 address.
bool PublicIPAddress::isIPAddress(const std::string& text) {
    unsigned char buffer[sizeof(struct in6_addr)];
    return text.find('\0') == std::string::npos && (::inet_pton(AF_INET, text.c_str(), buffer) == 1 ||
                                                    ::inet_pton(AF_INET6, text.c_str(), buffer) == 1);
}

void PublicIPAddress::getIP(Complete complete, Fail fail) {
    ipSlots_ = {std::move(complete), std::move(fail)};
    // Cleared before the URL check, so a blank URL also leaves no address behind.
    ip_.reset();
    if (StringUtil::isTextNotValid(IP_API_URL)) {
        throw ArgumentError("IP_API_URL is invalid");
    }
    request(IP_API_URL, {}, true);
}

void PublicIPAddress::getLocationData(const std::string& url,
                                      const std::vector<std::pair<std::string, std::string>>& params,
                                      Complete complete, Fail fail) {
    locationSlots_ = {std::move(complete), std::move(fail)};
    if (StringUtil::isTextNotValid(url)) {
        throw ArgumentError("GEOLOCATION_API_URL is invalid");
    }
    request(url, params, false);
}

void PublicIPAddress::request(const std::string& url,
                              const std::vector<std::pair<std::string, std::string>>& params, bool isIP) {
    net::HttpRequest httpRequest;
    httpRequest.url = url;
    httpRequest.query = params;
    httpRequest.timeoutMs = timeoutMs_;
    // The object holds the owning pointer, so this one expires with it and a later reply touches
    // no member.
    const std::weak_ptr<bool> alive = alive_;
    const std::string prefix = isIP ? "Get IP error: " : "Get location error: ";

    auto settle = [this, alive, isIP, prefix](const std::string* body, const std::string& kind,
                                              const std::string& description) {
        if (alive.expired()) {
            return;
        }
        // The slots are emptied before a callback runs, so a callback may start another lookup of
        // the same kind and its new slots survive.
        Slots slots = std::move(isIP ? ipSlots_ : locationSlots_);
        (isIP ? ipSlots_ : locationSlots_) = {};
        if (body != nullptr) {
            if (isIP) {
                ip_ = *body;
            }
            if (slots.complete) {
                slots.complete(*body);
            }
            return;
        }
        if (isIP) {
            ip_.reset();
        }
        if (slots.fail) {
            // A 503 reply to an IP lookup arrives here as "Get IP error: ioError | HTTP status
            // 503".
            slots.fail(LookupError(prefix + kind + " | " + description));
        }
    };

    http_.get(httpRequest)
        .timeout(timeoutMs_)
        .then([settle, isIP](const net::HttpResponse& response) {
            if (response.status < 200 || response.status >= 300) {
                settle(nullptr, "ioError", "HTTP status " + std::to_string(response.status));
            } else if (isIP && !isIPAddress(response.body)) {
                // The answer becomes part of the next request's address: only an address will do.
                settle(nullptr, "invalidAnswer", "the reply is not an IP address");
            } else {
                settle(&response.body, "", "");
            }
        })
        .fail([settle](const async::Error& error) {
            std::string description;
            const std::string kind = failureKind(error, description);
            settle(nullptr, kind, description);
        });
}

CountryLookup::CountryLookup(PublicIPAddress& ip, LocationData& location, std::string geolocationBaseUrl,
                             logging::LoggerPtr logger)
    : ip_(ip),
      location_(location),
      geolocationBaseUrl_(std::move(geolocationBaseUrl)),
      log_(std::move(logger)) {}

void CountryLookup::start() {
    try {
        // No fail callback is passed here or below, so a failed request leaves the country as it
        // was and logs nothing in this class.
        ip_.getIP([this](const std::string& address) {
            std::string base = geolocationBaseUrl_;
            while (!base.empty() && base.back() == '/') {
                base.pop_back();
            }
            // The reply may come after start() has returned, when the outer try no longer covers
            // this code.
            try {
                ip_.getLocationData(base + "/json/" + address, {}, [this](const std::string& body) {
                    // With exceptions turned off, a parse error yields a discarded value; the
                    // country then keeps its earlier value.
                    const auto reply = nlohmann::json::parse(body, nullptr, false);
                    if (reply.is_discarded()) {
                        log_->warn("location reply is not JSON");
                        return;
                    }
                    // A missing code, a non-string one such as null, or a reply that is no object
                    // clears the country.
                    const auto code = reply.is_object() ? reply.find("countryCode") : reply.end();
                    if (code != reply.end() && code->is_string()) {
                        location_.countryCode = code->get<std::string>();
                    } else {
                        location_.countryCode.reset();
                    }
                    log_->info("country: {0}", location_.countryCode.value_or("none"));
                });
            } catch (const std::exception& error) {
                log_->warn("country lookup: {0}", error);
            }
        });
    } catch (const std::exception& error) {
        log_->warn("country lookup: {0}", error);
    }
}

}  // namespace qx::device
