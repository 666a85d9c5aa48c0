/*
 * Checks an OAuth implicit grant from the authorization URL to the reading of the redirect, and
 * the URL helpers on their own. A flow holds one grant and one state string. readRedirect gives no
 * value for a URL that is not the grant's redirect; otherwise it gives a result with parameters,
 * an error code or both. The flow under test has a fixed state, so the expected URLs can be
 * written out in full.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/sdk/OAuthImplicitGrant.h"

namespace qx::sdk {
namespace {

// Gives a new flow on each call, with the same 32-character state each time instead of a random
// one from newState.
ImplicitGrantFlow flow() {
    return ImplicitGrantFlow(
        ImplicitGrant{"5", "https://oauth.vk.com/blank.html", "friends", {{"display", "mobile"}}},
        "0123456789abcdef0123456789abcdef");
}

TEST(ImplicitGrantTest, AuthorizationRequestCarriesTheGrantAndTheState) {
    // The redirect address is a value inside the query, so it is percent-encoded: ':' becomes %3A
    // and '/' becomes %2F. The grant's extra parameter comes last, after the state.
    EXPECT_EQ(flow().authorizationUrl("https://oauth.vk.com/authorize"),
              "https://oauth.vk.com/"
              "authorize?response_type=token&client_id=5&redirect_uri=https%3A%2F%2Foauth.vk.com%"
              "2Fblank.html&scope=friends&state=0123456789abcdef0123456789abcdef&display=mobile");
}

TEST(ImplicitGrantTest, EveryAttemptGetsAFreshState) {
    // A set drops repeats, so 64 entries after 64 rounds mean that no state came twice.
    std::set<std::string> states;
    for (int i = 0; i < 64; ++i) {
        const std::string state = ImplicitGrantFlow::newState();
        EXPECT_EQ(state.size(), 32u);
        states.insert(state);
    }
    EXPECT_EQ(states.size(), 64u);
}

TEST(ImplicitGrantTest, OnlyTheExactRedirectIsRead) {
    const ImplicitGrantFlow grant = flow();
    // A complete answer with the right state, so that in the cases using it the address alone
    // decides.
    const std::string ok =
        "#access_token=abc&expires_in=86400&user_id=7&state=0123456789abcdef0123456789abcdef";
    struct Case {
        std::string url;
        bool redirect;
    };
    // Scheme, host, port and path all have to match. Upper case in scheme and host does not count,
    // and 443 is the default port of https, so the second case is the same address as the first.
    // The refused ones have a longer path, another port or scheme, a host that merely begins with
    // the right name, or the right name in the query or before an '@', where it is user
    // information and the real host follows.
    for (const Case& c :
         {Case{"https://oauth.vk.com/blank.html" + ok, true},
          Case{"HTTPS://OAUTH.VK.COM:443/blank.html" + ok, true},
          Case{"https://oauth.vk.com/blank.html.x" + ok, false},
          Case{"https://oauth.vk.com:8443/blank.html" + ok, false},
          Case{"http://oauth.vk.com/blank.html" + ok, false},
          Case{"https://oauth.vk.com.evil.example/blank.html" + ok, false},
          Case{"https://evil.example/?u=https://oauth.vk.com/blank.html" + ok, false},
          Case{"https://oauth.vk.com@evil.example/blank.html" + ok, false},
          Case{"https://oauth.vk.com/authorize?redirect_uri=https://oauth.vk.com/blank.html", false}}) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(grant.readRedirect(c.url).has_value(), c.redirect);
    }
    const auto result = grant.readRedirect("https://oauth.vk.com/blank.html" + ok);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->succeeded());
    EXPECT_EQ(result->parameters.at("access_token"), "abc");
    EXPECT_EQ(result->parameters.at("user_id"), "7");
}

TEST(ImplicitGrantTest, AWrongMissingOrRepeatedStateIsAMismatchWithoutToken) {
    const ImplicitGrantFlow grant = flow();
    const std::string base = "https://oauth.vk.com/blank.html#access_token=abc";
    // The address is right, so there is a result, but its parameters are empty: an answer with the
    // wrong state may belong to another attempt. A state given twice is refused even though both
    // copies are correct.
    for (const std::string& tail :
         {std::string("&state=ffff"), std::string(),
          std::string("&state=0123456789abcdef0123456789abcdef&state=0123456789abcdef"
                      "0123456789abcdef")}) {
        const auto result = grant.readRedirect(base + tail);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->errorCode, std::optional<std::string>("state_mismatch"));
        EXPECT_TRUE(result->parameters.empty()) << "no token leaves a refused redirect";
    }
}

TEST(ImplicitGrantTest, ErrorsOfTheRedirectAreTheResultsError) {
    const ImplicitGrantFlow grant = flow();
    // The description arrives percent-encoded; each %20 has to be a blank in errorMessage.
    const auto denied = grant.readRedirect(
        "https://oauth.vk.com/"
        "blank.html#error=access_denied&error_description=User%20denied%20your%20request&state="
        "0123456789abcdef0123456789abcdef");
    ASSERT_TRUE(denied);
    EXPECT_EQ(denied->errorCode, std::optional<std::string>("access_denied"));
    EXPECT_EQ(denied->errorMessage, std::optional<std::string>("User denied your request"));
    // With neither an error code nor a token, a description alone must not pass as success.
    const auto messageOnly = grant.readRedirect(
        "https://oauth.vk.com/blank.html?error_description=x&state=0123456789abcdef0123456789abcdef");
    ASSERT_TRUE(messageOnly);
    EXPECT_FALSE(messageOnly->succeeded());
}

TEST(ImplicitGrantTest, TheTokenIsReadFromTheFragmentOnly) {
    const ImplicitGrantFlow grant = flow();
    const std::string redirect = "https://oauth.vk.com/blank.html";
    const std::string state = "state=0123456789abcdef0123456789abcdef";
    struct Case {
        std::string tail;
        const char* token;  // none: the redirect gives no token
    };
    // The value tells which part was read: "q" stands in the query and "f" in the fragment. When
    // both are there, the result has to hold "f".
    for (const Case& c :
         {Case{"?access_token=q&user_id=7&" + state, nullptr}, Case{"?access_token=q#" + state, nullptr},
          Case{"?access_token=q&" + state + "#access_token=f&" + state, "f"}}) {
        SCOPED_TRACE(c.tail);
        const auto result = grant.readRedirect(redirect + c.tail);
        ASSERT_TRUE(result);
        const auto token = result->parameters.find("access_token");
        if (c.token) {
            EXPECT_TRUE(result->succeeded());
            ASSERT_NE(token, result->parameters.end());
            EXPECT_EQ(token->second, c.token);
        } else {
            EXPECT_EQ(token, result->parameters.end());
            EXPECT_EQ(result->parameters.count("user_id"), 0u) << "nothing of the query but its error";
        }
    }
    const auto queryOnly = grant.readRedirect(redirect + "?access_token=q&" + state);
    ASSERT_TRUE(queryOnly);
    EXPECT_EQ(queryOnly->errorCode, std::optional<std::string>("token_not_in_fragment"));
    // A refusal in the query is still the result's error.
    const auto refused =
        grant.readRedirect(redirect + "?error=access_denied&error_reason=user_denied&" + state);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->errorCode, std::optional<std::string>("access_denied"));
    EXPECT_EQ(refused->parameters.at("error_reason"), "user_denied");
}

TEST(UrlTest, TransportIsHttpsExceptOnLoopback) {
    struct Case {
        const char* url;
        bool allowed;
    };
    for (const Case& c : {Case{"https://api.vk.com/method/", true}, Case{"http://127.0.0.1:8080/x", true},
                          Case{"http://localhost/x", true}, Case{"http://api.vk.com/method/", false},
                          Case{"http://127.0.0.1.evil.example/", false}}) {
        const auto parts = parseUrl(c.url);
        ASSERT_TRUE(parts) << c.url;
        EXPECT_EQ(isTransportAllowed(*parts), c.allowed) << c.url;
    }
    // Refused at parsing: the ftp scheme, a port above 65535 and an empty host.
    EXPECT_FALSE(parseUrl("ftp://x/"));
    EXPECT_FALSE(parseUrl("https://x:99999/"));
    EXPECT_FALSE(parseUrl("https:///path"));
    // The fragment is cut along with the query.
    EXPECT_EQ(withoutQuery("https://x/p?access_token=s#t=1"), "https://x/p");
}

}  // namespace
}  // namespace qx::sdk
