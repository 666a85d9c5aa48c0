// The country lookup over the real HTTP client against a server on loopback.
#include <gtest/gtest.h>
#include <httplib.h>

#include <QCoreApplication>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "core/logging/NullLogger.h"
#include "device/PublicIPAddress.h"
#include "platform/net/QtHttpClient.h"
#include "platform/runtime/qt/QtRuntime.h"
#include "support/LoopbackServer.h"

namespace qx::device {
namespace {

using qx::testing::LoopbackServer;

// Holds a server's answer back until the test lets it go.
class Gate {
public:
    void open() {
        {
            const std::lock_guard lock(mutex_);
            open_ = true;
        }
        changed_.notify_all();
    }
    // The bound only keeps a broken test from hanging the run.
    void wait() {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, std::chrono::seconds(30), [this] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
};

class CountryLookupLoopback : public ::testing::Test {
protected:
    CountryLookupLoopback() : app(argc, argv) {}
    // Before the server stops, so no handler is left waiting.
    ~CountryLookupLoopback() override { answer.open(); }

    // Runs the loop until done() says so, or gives up after a few seconds.
    void runUntil(const std::function<bool()>& done) {
        runtime::TimerId poll = rt.setInterval(5, [&] {
            if (done()) {
                rt.exit(0);
            }
        });
        runtime::TimerId guard = rt.setTimeout(8000, [&] { rt.exit(1); });
        EXPECT_EQ(rt.run(), 0) << "gave up waiting";
        rt.clearTimer(poll);
        rt.clearTimer(guard);
    }

    int argc = 1;
    char name[16] = "device_tests";
    char* argv[2] = {name, nullptr};
    QCoreApplication app;
    runtime::QtRuntime rt;
    net::QtHttpClient http{rt};
    // Outlive the server's threads, which use them until the fixture goes.
    Gate answer;
    std::atomic<bool> answered = false;
    LoopbackServer peer;
    LocationData location;
};

TEST_F(CountryLookupLoopback, FindsTheCountryOfTheAnsweredAddress) {
    std::atomic<int> geoHits = 0;
    peer.server().Get("/ip", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("203.0.113.7", "text/plain");
    });
    peer.server().Get(R"(/json/(.+))", [&](const httplib::Request& req, httplib::Response& res) {
        ++geoHits;
        res.set_content(req.matches[1] == "203.0.113.7" ? R"({"countryCode":"TR"})" : "{}",
                        "application/json");
    });
    PublicIPAddress ip(http, rt, peer.url("/ip"), 2000);
    CountryLookup lookup(ip, location, peer.url(""), logging::NullLogger::shared());
    lookup.start();
    runUntil([&] { return location.countryCode.has_value(); });
    EXPECT_EQ(ip.IP(), "203.0.113.7");
    EXPECT_EQ(location.countryCode, "TR");
    EXPECT_EQ(geoHits, 1);
}

TEST_F(CountryLookupLoopback, ABadAddressAnswerIsNeverSentOn) {
    std::atomic<int> geoHits = 0;
    peer.server().Get("/ip", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("evil.example/#", "text/plain");
    });
    peer.server().Get(R"(/json/.*)", [&](const httplib::Request&, httplib::Response& res) {
        ++geoHits;
        res.set_content(R"({"countryCode":"XX"})", "application/json");
    });
    PublicIPAddress ip(http, rt, peer.url("/ip"), 2000);
    std::string error;
    ip.getIP({}, [&](const LookupError& e) { error = e.what(); });
    runUntil([&] { return !error.empty(); });
    EXPECT_EQ(error, "Get IP error: invalidAnswer | the reply is not an IP address");
    EXPECT_FALSE(ip.IP());
    EXPECT_EQ(geoHits, 0);
}

TEST_F(CountryLookupLoopback, ASilentServerTimesOut) {
    peer.server().Get("/ip", [&](const httplib::Request&, httplib::Response& res) {
        answer.wait();
        answered = true;
        res.set_content("203.0.113.7", "text/plain");
    });
    PublicIPAddress ip(http, rt, peer.url("/ip"), 150);
    std::string error;
    ip.getIP({}, [&](const LookupError& e) { error = e.what(); });
    runUntil([&] { return !error.empty(); });
    // The server has not answered at all, so only the time-out can have ended the
    // lookup. When it falls is pinned on the manual runtime's clock (PublicIPAddressTest).
    EXPECT_FALSE(answered);
    EXPECT_EQ(error.rfind("Get IP error: ioError | ", 0), 0u) << error;
    EXPECT_FALSE(ip.IP());
}

}  // namespace
}  // namespace qx::device
