/*
 * Checks how the connector opens an authorization page, watches the addresses it moves to and
 * takes the token from the redirect. The fake client answers the authorization request with a
 * redirect, the web view announces the new address, and the connector either reports a result or
 * lets the page go on. Requests are answered as the manual runtime is advanced, while the first
 * address is announced within getAccessToken(). The last test uses the web view alone, for its
 * redirect limit and its address rules.
 */
#include <gtest/gtest.h>

#include "platform/net/FakeHttpClient.h"
#include "platform/runtime/ManualRuntime.h"
#include "platform/sdk/HttpWebView.h"
#include "social/network/OAuthConnector.h"

namespace qx::social {
namespace {

constexpr const char* kAuthorize = "https://oauth.example/authorize";
constexpr const char* kRedirect = "https://oauth.example/blank.html";

net::HttpResponse redirectTo(const std::string& location) {
    net::HttpResponse response;
    response.status = 302;
    response.headers["location"] = location;
    return response;
}

net::HttpResponse page(const std::string& body) {
    net::HttpResponse response;
    response.status = 200;
    response.body = body;
    return response;
}

// Takes the 32 characters after the 6 of "state=". The address must hold a state, as the result of
// find() is not checked.
std::string stateOf(const std::string& url) {
    const auto at = url.find("state=");
    return url.substr(at + 6, 32);
}

class OAuthConnectorTest : public ::testing::Test {
protected:
    OAuthConnectorTest() {
        // The connector gets a function that makes web views instead of a view, so a view is made
        // from the shared client when it is needed. Results and errors go to separate lists, so a
        // test can tell that neither came.
        connector = std::make_unique<OAuthConnector>(
            OAuthConnector::NativeStage{1920, 1080},
            [this]() -> std::unique_ptr<sdk::IWebView> { return std::make_unique<sdk::HttpWebView>(http); },
            [this](const sdk::AccessTokenResult& r) { completes.push_back(r); },
            [this](const sdk::AccessTokenResult& r) { errors.push_back(r); });
        // The connection is kept so that a test can take this listener off and put its own in its
        // place.
        locations =
            connector->locationChanging().connect([this](const std::string& url) { seen.push_back(url); });
    }

    // Starts an attempt and takes one turn. Tests that wait for the redirect's outcome take
    // another turn themselves.
    void open() {
        connector->getAccessToken(kAuthorize, "", sdk::ImplicitGrant{"5", kRedirect, "friends", {}});
        runtime.advance(0);
    }

    // Answers the authorization request with a redirect carrying the tail (with the state sent).
    void answer(const std::function<std::string(const std::string& state)>& tail) {
        // Captures the tail by value, because the handler is called after answer() has returned.
        http.setHandler([tail](const net::HttpRequest& request) -> net::FakeHttpClient::Answer {
            // Any other address gets a login page, so a redirect that was loaded by mistake would
            // be answered and counted as a further request.
            if (request.url.rfind(kAuthorize, 0) == 0) {
                return redirectTo(tail(stateOf(request.url)));
            }
            return page("<html>login</html>");
        });
    }

    runtime::ManualRuntime runtime;
    net::FakeHttpClient http{runtime};
    std::unique_ptr<OAuthConnector> connector;
    std::vector<sdk::AccessTokenResult> completes;
    std::vector<sdk::AccessTokenResult> errors;
    std::vector<std::string> seen;
    sigc::connection locations;
};

TEST_F(OAuthConnectorTest, DialogIsEightyByEightyFivePercentCentred) {
    // 80% of 1920 is 1536, which leaves 384, or 192 on each side. 85% of 1080 is 918, which leaves
    // 162, or 81 above and below.
    const sdk::WebViewport viewport = OAuthConnector::viewportFor({1920, 1080});
    EXPECT_DOUBLE_EQ(viewport.x, 192);
    EXPECT_DOUBLE_EQ(viewport.y, 81);
    EXPECT_DOUBLE_EQ(viewport.width, 1536);
    EXPECT_DOUBLE_EQ(viewport.height, 918);
}

TEST_F(OAuthConnectorTest, ReadsTheTokenFromTheRedirectWithoutLoadingIt) {
    answer([](const std::string& state) {
        return std::string(kRedirect) + "#access_token=tok&expires_in=86400&user_id=7&state=" + state;
    });
    open();
    runtime.advance(0);
    ASSERT_EQ(completes.size(), 1u);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(completes[0].parameters.at("access_token"), "tok");
    ASSERT_EQ(seen.size(), 2u) << "the first address and the Location are announced";
    EXPECT_EQ(seen[1].rfind(kRedirect, 0), 0u);
    ASSERT_EQ(http.requests().size(), 1u) << "the redirect itself is never loaded";
    // The client must not follow redirects by itself, or the address with the token would be
    // loaded before the connector could see it.
    EXPECT_FALSE(http.requests()[0].followRedirects);
}

TEST_F(OAuthConnectorTest, LookalikesAndAWrongStateGiveNoToken) {
    struct Case {
        const char* name;
        std::function<std::string(const std::string&)> tail;
        const char* error;  // none: no answer at all, the page waits for a cancel
    };
    // The first row has its token in the right place, but "abc" is not the state that was sent.
    // The second has the right state, but the token stands before the "#". The third begins with
    // the whole redirect address and goes on with ".x", so comparing beginnings alone would accept
    // it.
    const std::vector<Case> cases = {
        {"wrong state",
         [](const std::string&) { return std::string(kRedirect) + "#access_token=tok&state=abc"; },
         "state_mismatch"},
        {"token in the query",
         [](const std::string& s) { return std::string(kRedirect) + "?access_token=tok&state=" + s; },
         "token_not_in_fragment"},
        {"longer path",
         [](const std::string& s) { return std::string(kRedirect) + ".x#access_token=tok&state=" + s; },
         nullptr},
        {"other port",
         [](const std::string& s) {
             // Scheme, host and path all match here; only port 8443 differs, and that is enough to
             // make it another address.
             return "https://oauth.example:8443/blank.html#access_token=tok&state=" + s;
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        completes.clear();
        errors.clear();
        // Ends the attempt of the case before, so that a late answer to it cannot land in the
        // lists just cleared.
        connector->dispose();
        connector = std::make_unique<OAuthConnector>(
            OAuthConnector::NativeStage{800, 600},
            [this]() -> std::unique_ptr<sdk::IWebView> { return std::make_unique<sdk::HttpWebView>(http); },
            [this](const sdk::AccessTokenResult& r) { completes.push_back(r); },
            [this](const sdk::AccessTokenResult& r) { errors.push_back(r); });
        // The handler has to be in place before open(), which sends the request.
        answer(c.tail);
        open();
        runtime.advance(0);
        EXPECT_TRUE(completes.empty());
        ASSERT_EQ(errors.size(), c.error ? 1u : 0u);
        if (c.error) {
            EXPECT_EQ(errors[0].errorCode, std::optional<std::string>(c.error));
            // A refused answer carries no parameters, so the token is not handed on with the
            // error.
            EXPECT_TRUE(errors[0].parameters.empty());
        }
    }
}

TEST_F(OAuthConnectorTest, EveryAttemptSendsAFreshState) {
    // Answers with a plain page and no redirect, so each connector sends exactly one request and
    // the two can be compared by position.
    http.setHandler([](const net::HttpRequest&) -> net::FakeHttpClient::Answer { return page("login"); });
    open();
    auto second = std::make_unique<OAuthConnector>(
        OAuthConnector::NativeStage{800, 600},
        [this]() -> std::unique_ptr<sdk::IWebView> { return std::make_unique<sdk::HttpWebView>(http); },
        nullptr, nullptr);
    // The second connector uses the same client and the same grant, so the state is what must
    // differ between the two requests.
    second->getAccessToken(kAuthorize, "", sdk::ImplicitGrant{"5", kRedirect, "friends", {}});
    runtime.advance(0);
    ASSERT_EQ(http.requests().size(), 2u);
    EXPECT_NE(stateOf(http.requests()[0].url), stateOf(http.requests()[1].url));
}

TEST_F(OAuthConnectorTest, DisposeSilencesTheConnectorForGood) {
    http.setHandler([](const net::HttpRequest&) -> net::FakeHttpClient::Answer {
        return redirectTo(std::string(kRedirect) + "#access_token=tok");
    });
    // Calls the connector directly because open() would take a turn, and the dispose has to come
    // before the redirect is answered.
    connector->getAccessToken(kAuthorize, "", sdk::ImplicitGrant{"5", kRedirect, "friends", {}});
    connector->dispose();
    // Disposing a second time must change nothing.
    connector->dispose();
    runtime.advance(0);
    EXPECT_TRUE(completes.empty());
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(seen.size(), 1u) << "only the first address, announced before the dispose";
}

TEST_F(OAuthConnectorTest, DisposingFromTheAnnouncementIsSafe) {
    http.setHandler([](const net::HttpRequest&) -> net::FakeHttpClient::Answer { return page("login"); });
    // Takes off the fixture's listener, so the one that disposes is the only one to hear the
    // announcement.
    locations.disconnect();
    // This runs while the connector is still announcing its first address, inside
    // getAccessToken(). The dispose has to stop the load that would follow.
    connector->locationChanging().connect([this](const std::string&) { connector->dispose(); });
    open();
    runtime.advance(0);
    EXPECT_TRUE(http.requests().empty()) << "a stopped address is not loaded";
}

TEST(HttpWebViewTest, FollowsAtMostTenHopsAndOnlySecureOnes) {
    runtime::ManualRuntime runtime;
    net::FakeHttpClient http(runtime);
    int hops = 0;
    http.setHandler([&](const net::HttpRequest&) -> net::FakeHttpClient::Answer {
        ++hops;
        // Each answer leads to a new address, so a check for repeated addresses would never end
        // this chain; only the count can. The location has no host and is completed from the
        // current address.
        return redirectTo("/next?n=" + std::to_string(hops));
    });
    sdk::HttpWebView view(http);
    std::vector<std::string> failures;
    view.loadFailed().connect([&](const std::string& why) { failures.push_back(why); });
    view.loadURL("https://loop.example/start?secret=1");
    // Twenty turns are more than the limit needs, so a view that did not stop would go past
    // MAX_HOPS.
    for (int i = 0; i < 20; ++i) {
        runtime.advance(0);
    }
    EXPECT_EQ(hops, sdk::HttpWebView::MAX_HOPS);
    ASSERT_EQ(failures.size(), 1u);
    // The chain ends with one failure, and its text leaves out the query, so values carried there
    // do not reach the message.
    EXPECT_EQ(failures[0], "too many redirects: https://loop.example/next");

    failures.clear();
    view.loadURL("http://plain.example/x");
    // An address that is not https is refused within loadURL() itself, with no turn of the
    // runtime.
    EXPECT_EQ(failures, std::vector<std::string>{"refused address: http://plain.example/x"});
    // A bare name takes the place of the last part of the path, "q", and the old query goes.
    EXPECT_EQ(sdk::resolveLocation("https://a.example/p/q?x", "r"), "https://a.example/p/r");
    // A location that starts with "//" brings its own host and takes only the scheme from the
    // current address.
    EXPECT_EQ(sdk::resolveLocation("https://a.example/p/q", "//b.example/s"), "https://b.example/s");
}

}  // namespace
}  // namespace qx::social
