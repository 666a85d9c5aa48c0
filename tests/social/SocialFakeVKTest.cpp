// The desktop's VK sign-in against the loopback fake of VK's pages and API, over
// real HTTP: the dialog's reading of redirects, the refusals and the API's errors.
#include <gtest/gtest.h>

#include <chrono>

#include "SocialFake.h"
#include "SocialHarness.h"
#include "fixtures/TestServers.h"
#include "platform/net/QtHttpClient.h"
#include "platform/runtime/qt/QtRuntime.h"
#include "social/SocialEvent.h"

namespace qx::social {
namespace {

using namespace std::chrono_literals;
using Events = std::vector<std::string>;

// Searched for in both logs at the end of the test, so it must be a text that would not turn up
// there by chance.
constexpr const char* kToken = "vk-fake-token-91c2";

struct VKRun {
    const char* name;
    const char* consent;
    // Handed to the fake as tokens that have run out. The "expired" row lists kToken, so sign-in
    // still completes and the profile request after it is what fails.
    std::vector<std::string> expiredTokens;
    Events events;  // after sign-in (and the profile when signed in)
};

class SocialFakeVKTest : public ::testing::TestWithParam<VKRun> {
protected:
    static void SetUpTestSuite() { qx::testing::ensureQtApplication(); }
};

TEST_P(SocialFakeVKTest, SignInOverRealHttp) {
    const VKRun& run = GetParam();
    // Started with an empty scenario because redirectUri holds the port, which is known once
    // start() has returned; the real scenario follows below.
    socialfake::SocialFake fake({});
    const std::string host = "http://127.0.0.1:" + std::to_string(fake.start());
    fake.setScenario({{"vk",
                       {{"redirectUri", host + "/blank.html"},
                        {"consent", run.consent},
                        {"token", kToken},
                        {"userId", "77"},
                        {"expiresIn", 86400},
                        {"users", {{{"id", 77}, {"first_name", "Ivan"}, {"last_name", "P"}}}},
                        {"friends", {5, 6}},
                        {"expiredTokens", run.expiredTokens}}}});

    runtime::QtRuntime qtRuntime;
    net::QtHttpClient http(qtRuntime);
    // Declared after the runtime and the HTTP client, so it is destroyed before them and the
    // service does not outlive the client it works with.
    testing::SocialHarness h;
    h.properties.prepareConfigs("vk.oauthHost = " + host + "\nvk.apiHost = " + host + "\n");
    h.injector.map<net::IHttpClient>().toValue(http);
    // Attached before auth(), so that an event sent during that call is recorded too.
    testing::EventRecorder events(
        h.service(), {SocialEvent::ON_AUTH_COMPLETE, SocialEvent::ON_AUTH_ERROR, SocialEvent::ON_AUTH_CANCEL,
                      SocialEvent::ON_USER_SOCIAL_MODEL_RESULT, SocialEvent::ON_USER_SOCIAL_MODEL_ERROR});
    h.service().auth("VK_MOBILE");
    // A lookalike redirect ends nothing: the page waits until a cancel.
    qx::testing::runLoopUntil([&] { return !events.types.empty(); }, 1500ms);
    // The profile is asked for after a completed sign-in. In the other rows the list is final
    // here, and an empty one means that 1.5 s passed without a watched event.
    if (!events.types.empty() && events.types[0] == SocialEvent::ON_AUTH_COMPLETE) {
        h.service().getMyUserModel();
        // A timeout is not reported here; it shows as a missing second event in the comparison
        // below.
        qx::testing::runLoopUntil([&] { return events.types.size() == 2; }, 5s);
    }
    EXPECT_EQ(events.types, run.events);
    for (const auto& entry : fake.log()) {
        EXPECT_NE(entry.at("path"), "/blank.html") << "the redirect is never loaded";
        // The whole entry is dumped, so the token is looked for in everything the fake recorded
        // and not just in the path.
        EXPECT_EQ(entry.dump().find(kToken), std::string::npos);
    }
    EXPECT_FALSE(h.logHolds(kToken));
    fake.stop();
}

// A row's name becomes part of the test name, so it has to be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    VK, SocialFakeVKTest,
    ::testing::Values(VKRun{"allow",
                            "allow",
                            {},
                            {SocialEvent::ON_AUTH_COMPLETE, SocialEvent::ON_USER_SOCIAL_MODEL_RESULT}},
                      VKRun{"deny", "deny", {}, {SocialEvent::ON_AUTH_CANCEL}},
                      VKRun{"server_error", "error", {}, {SocialEvent::ON_AUTH_ERROR}},
                      VKRun{"wrong_state", "wrongState", {}, {SocialEvent::ON_AUTH_ERROR}},
                      VKRun{"lookalike", "lookalike", {}, {}}, VKRun{"other_port", "otherPort", {}, {}},
                      VKRun{"expired",
                            "allow",
                            {kToken},
                            {SocialEvent::ON_AUTH_COMPLETE, SocialEvent::ON_USER_SOCIAL_MODEL_ERROR}}),
    [](const ::testing::TestParamInfo<VKRun>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace qx::social
