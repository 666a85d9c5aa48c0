/*
 * Drives a two-step country lookup with a fake HTTP client and a manual clock. The first request
 * asks for the public address, the second puts that address into the geolocation URL, and the
 * country code of its reply lands in the shared LocationData. Answers are queued or made by a
 * handler, and the tests run the pending work to have them delivered. Bad replies, error texts,
 * the timeout, blank URLs and overlapping requests are covered, and a separate test checks the
 * table of country codes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "core/errors/ArgumentError.h"
#include "core/logging/NullLogger.h"
#include "device/ISO_3166.h"
#include "device/PublicIPAddress.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/runtime/ManualRuntime.h"

namespace qx::device {
namespace {

net::HttpResponse ok(std::string body) {
    return net::HttpResponse{200, {}, std::move(body)};
}

// The order of the members matters: the address service is built on the client and the runtime,
// and the lookup on the address service and the location, so each must be declared after what it
// uses.
class PublicIPAddressTest : public ::testing::Test {
protected:
    runtime::ManualRuntime rt;
    net::FakeHttpClient http{rt};
    PublicIPAddress ip{http, rt, "https://ip.test/", 5000};
    LocationData location;
    CountryLookup lookup{ip, location, "http://geo.test", logging::NullLogger::shared()};
};

TEST_F(PublicIPAddressTest, CountryComesFromTheGeolocationOfThePublicAddress) {
    EXPECT_FALSE(ip.IP());
    EXPECT_FALSE(location.countryCode);
    // One handler serves both steps, so it tells them apart by the URL.
    http.setHandler([](const net::HttpRequest& r) -> net::FakeHttpClient::Answer {
        if (r.url == "https://ip.test/") {
            return ok("2a00:1450::1");
        }
        return ok(R"({"status":"success","countryCode":"DE"})");
    });
    lookup.start();
    rt.runPending();
    EXPECT_EQ(ip.IP(), "2a00:1450::1");
    EXPECT_EQ(location.countryCode, "DE");
    ASSERT_EQ(http.requests().size(), 2u);
    // The base URL has no trailing slash here, yet one slash precedes the path, and the colons of
    // the IPv6 address go in unescaped.
    EXPECT_EQ(http.requests()[1].url, "http://geo.test/json/2a00:1450::1");
    EXPECT_EQ(http.requests()[0].timeoutMs, 5000);
}

TEST_F(PublicIPAddressTest, LaterFailuresClearTheAddressAndKeepOrClearTheCountry) {
    location.countryCode = "FR";
    const struct {
        const char* name;
        net::FakeHttpClient::Answer ipAnswer;
        net::FakeHttpClient::Answer geoAnswer;
        // The country expected afterwards. A failed step or a reply that is not JSON keeps the old
        // one; a JSON reply that lacks a country clears it.
        std::optional<std::string> country;
        // 1 means the address was refused and geolocation never asked; 2 means both steps ran.
        int requests;
    } cases[] = {
        {"IP transport failure", net::HttpError(net::HttpError::Kind::Network, "refused"), ok(""), "FR", 1},
        {"IP answer with a path in it", ok("1.2.3.4/../../admin?x="), ok(""), "FR", 1},
        {"IP answer with a newline", ok("1.2.3.4\n"), ok(""), "FR", 1},
        {"IP HTTP error", net::HttpResponse{503, {}, "1.2.3.4"}, ok(""), "FR", 1},
        {"geolocation not JSON", ok("1.2.3.4"), ok("<html>"), "FR", 2},
        {"geolocation without country", ok("1.2.3.4"), ok(R"({"status":"fail"})"), std::nullopt, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        location.countryCode = "FR";
        ip.setIP("9.9.9.9");
        // A new client for each case, since a refused address leaves the geolocation answer in the
        // queue, where the next case would take it as its address.
        net::FakeHttpClient fresh(rt);
        PublicIPAddress address(fresh, rt, "https://ip.test/");
        CountryLookup run(address, location, "http://geo.test/", logging::NullLogger::shared());
        fresh.enqueue(c.ipAnswer);
        fresh.enqueue(c.geoAnswer);
        run.start();
        rt.runPending();
        EXPECT_EQ(fresh.requests().size(), static_cast<std::size_t>(c.requests));
        EXPECT_EQ(location.countryCode, c.country);
        if (c.requests == 1) {
            EXPECT_FALSE(address.IP());
        }
    }
}

TEST_F(PublicIPAddressTest, ErrorsNameTheLookupAndTheKindOfFailure) {
    std::vector<std::string> errors;
    auto fail = [&](const LookupError& e) { errors.push_back(e.what()); };
    http.enqueue(net::HttpError(net::HttpError::Kind::Security, "certificate"));
    http.enqueue(ok("not-an-ip"));
    http.enqueue(net::HttpError(net::HttpError::Kind::Network, "reset"));
    // The empty braces leave out the success callback. Each call is run to its end before the
    // next, so the queued answers and the error lines keep the same order.
    ip.getIP({}, fail);
    rt.runPending();
    ip.getIP({}, fail);
    rt.runPending();
    ip.getLocationData("http://geo.test/json/1.2.3.4", {}, {}, fail);
    rt.runPending();
    // A line names the lookup, then the kind of failure, then the detail. Security errors read as
    // securityError, network errors as ioError, and a 200 reply with unusable text as
    // invalidAnswer.
    EXPECT_EQ(errors,
              (std::vector<std::string>{"Get IP error: securityError | certificate",
                                        "Get IP error: invalidAnswer | the reply is not an IP address",
                                        "Get location error: ioError | reset"}));

    // No answer in time: the request is given up.
    http.setHandler([](const net::HttpRequest&) -> net::FakeHttpClient::Answer { return ok("1.2.3.4"); });
    runtime::ManualRuntime slow;
    // Hands out a promise that is never settled, so only the timeout can end the request.
    class SilentHttp final : public net::IHttpClient {
    public:
        explicit SilentHttp(runtime::IRuntime& rt) : deferred(rt) {}
        async::Promise<net::HttpResponse> get(const net::HttpRequest&) override { return deferred.promise(); }
        async::Deferred<net::HttpResponse> deferred;
    } silent(slow);
    PublicIPAddress hanging(silent, slow, "https://ip.test/", 3000);
    hanging.getIP({}, fail);
    // With a limit of 3000 ms, nothing has happened at 2999 and the fourth error comes with the
    // next millisecond.
    slow.advance(2999);
    EXPECT_EQ(errors.size(), 3u);
    slow.advance(1);
    ASSERT_EQ(errors.size(), 4u);
    // rfind with position 0 tests for a prefix; the detail after the bar is left open.
    EXPECT_EQ(errors[3].rfind("Get IP error: ioError | ", 0), 0u) << errors[3];
}

TEST_F(PublicIPAddressTest, BlankAddressesThrowAtOnceAndSendNothing) {
    ip.setIP("1.1.1.1");
    ip.IP_API_URL = "  ";
    try {
        ip.getIP();
        FAIL() << "no error";
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), "IP_API_URL is invalid");
    }
    // The address set above is gone although the call threw.
    EXPECT_FALSE(ip.IP());
    try {
        ip.getLocationData("", {});
        FAIL() << "no error";
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), "GEOLOCATION_API_URL is invalid");
    }
    EXPECT_TRUE(http.requests().empty());
}

TEST_F(PublicIPAddressTest, TheFirstReplyGoesToTheNewestCallbacksOnly) {
    std::vector<std::string> got;
    http.enqueue(ok("1.1.1.1"));
    http.enqueue(ok("2.2.2.2"));
    ip.getIP([&](const std::string& a) { got.push_back("first " + a); });
    ip.getIP([&](const std::string& a) { got.push_back("second " + a); });
    rt.runPending();
    EXPECT_EQ(got, std::vector<std::string>{"second 1.1.1.1"});
    EXPECT_EQ(ip.IP(), "2.2.2.2") << "a later reply still sets the address";

    http.enqueue(ok("x"));
    ip.getLocationData("http://geo.test/json/1", {{"fields", "countryCode"}, {"lang", "en"}},
                       [&](const std::string& body) { got.push_back("location " + body); });
    rt.runPending();
    EXPECT_EQ(got.back(), "location x");
    EXPECT_EQ(net::FakeHttpClient::fullUrl(http.requests().back()),
              "http://geo.test/json/1?fields=countryCode&lang=en");
}

TEST(ISO_3166, HoldsTheStandardsCodes) {
    EXPECT_STREQ(ISO_3166::DENMARK.ALPHA_2, "DK");
    EXPECT_STREQ(ISO_3166::DENMARK.ALPHA_3, "DNK");
    EXPECT_EQ(ISO_3166::DENMARK.DIGITAL, 208);
    EXPECT_STRNE(ISO_3166::GERMANY.ALPHA_2, ISO_3166::DENMARK.ALPHA_2);
    EXPECT_EQ(ISO_3166::GERMANY.DIGITAL, 276);
    EXPECT_STREQ(ISO_3166::GREAT_BRITAIN.ALPHA_2, "GB");
    EXPECT_EQ(ISO_3166::GREAT_BRITAIN.DIGITAL, 826);
    EXPECT_STREQ(ISO_3166::ROMANIA.ALPHA_3, "ROU");
    EXPECT_EQ(ISO_3166::SUDAN.DIGITAL, 729);
    // The numbers are plain integers, so the standard's 040 and 036 are held as 40 and 36. Written
    // with the leading zero, C++ would read 040 as octal, which is 32.
    EXPECT_EQ(ISO_3166::AUSTRIA.DIGITAL, 40);
    EXPECT_EQ(ISO_3166::AUSTRALIA.DIGITAL, 36);
    // Sets drop repeats, so the sizes below count distinct codes. Adding a country to the table
    // means raising both.
    std::set<std::string> alpha2;
    std::set<int> numbers;
    for (const CountryCode* c : ISO_3166::ALL) {
        EXPECT_EQ(std::strlen(c->ALPHA_2), 2u);
        EXPECT_EQ(std::strlen(c->ALPHA_3), 3u);
        alpha2.insert(c->ALPHA_2);
        numbers.insert(c->DIGITAL);
    }
    EXPECT_EQ(alpha2.size(), 53u);
    EXPECT_EQ(numbers.size(), 53u);
}

}  // namespace
}  // namespace qx::device
