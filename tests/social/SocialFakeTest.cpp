// The desktop sign-in against the loopback fake of the networks' pages and APIs, over
// real HTTP: the dialog's reading of redirects, the refusals and the API's errors.
#include <gtest/gtest.h>

#include <chrono>

#include "SocialFake.h"
#include "SocialHarness.h"
#include "core/input/KeyboardEvent.h"
#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "fixtures/TestServers.h"
#include "platform/net/QtHttpClient.h"
#include "platform/runtime/qt/QtRuntime.h"
#include "platform/scene/Stage.h"
#include "social/model/SocialEvent.h"
#include "social/panel/IStageOrientation.h"
#include "social/realms/SocialOKMobile.h"

namespace qx::social {
namespace {

using namespace std::chrono_literals;
using Events = std::vector<std::string>;

// Given to the fake as the token to issue, listed as expired in some runs and searched for in the
// logs. It has to be a text that would not turn up there by chance.
constexpr const char* kToken = "vk-fake-token-91c2";

// One sign-in: consent tells the fake how its page behaves, and expiredTokens names the tokens its
// API refuses.
struct VKRun {
    const char* name;
    const char* consent;
    std::vector<std::string> expiredTokens;
    Events events;  // after sign-in (and the profile when signed in)
};

class SocialFakeVKTest : public ::testing::TestWithParam<VKRun> {
protected:
    // Qt's event loop and network classes need an application object, so it is made before the
    // first test of the suite.
    static void SetUpTestSuite() { qx::testing::ensureQtApplication(); }
};

TEST_P(SocialFakeVKTest, SignInOverRealHttp) {
    const VKRun& run = GetParam();
    socialfake::SocialFake fake({});
    // The port is known only once the fake has started, so everything that contains the address is
    // built after this line.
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

    // Declared before the harness, whose injector refers to the client, so both outlive it when
    // the test ends.
    runtime::QtRuntime qtRuntime;
    net::QtHttpClient http(qtRuntime);
    testing::SocialHarness h;
    // Sends the realm to the loopback address for both the page and the API. It has to come before
    // auth, which opens the page.
    h.properties.prepareConfigs("vk.oauthHost = " + host + "\nvk.apiHost = " + host + "\n");
    h.injector.map<net::IHttpClient>().toValue(http);
    testing::EventRecorder events(
        h.service(), {SocialEvent::ON_AUTH_COMPLETE, SocialEvent::ON_AUTH_ERROR, SocialEvent::ON_AUTH_CANCEL,
                      SocialEvent::ON_USER_SOCIAL_MODEL_RESULT, SocialEvent::ON_USER_SOCIAL_MODEL_ERROR});
    h.service().auth("VK_MOBILE");
    // A lookalike redirect ends nothing: the page waits until a cancel.
    qx::testing::runLoopUntil([&] { return !events.types.empty(); }, 1500ms);
    if (!events.types.empty() && events.types[0] == SocialEvent::ON_AUTH_COMPLETE) {
        h.service().getMyUserModel();
        // Waits for a count and not for a certain event, so a profile error ends the wait as
        // promptly as a result.
        qx::testing::runLoopUntil([&] { return events.types.size() == 2; }, 5s);
    }
    EXPECT_EQ(events.types, run.events);
    for (const auto& entry : fake.log()) {
        // The redirect address carries the answer of the sign-in, so the dialog must read it and
        // stop before requesting the page.
        EXPECT_NE(entry.at("path"), "/blank.html") << "the redirect is never loaded";
        // The entry is turned into text as a whole, so the token is found in whichever field it
        // appears.
        EXPECT_EQ(entry.dump().find(kToken), std::string::npos);
    }
    EXPECT_FALSE(h.logHolds(kToken));
    fake.stop();
}

class SocialFakeFBTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qx::testing::ensureQtApplication(); }
};

// The expired run signs in normally, since its consent is allow, and fails only when the profile
// call presents the refused token. The last argument names each test after its run, and GoogleTest
// accepts only letters, digits and underscores there, hence names such as wrong_state beside the
// consent value wrongState.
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

TEST_F(SocialFakeFBTest, SignInProfileAndOnePageOfFriendsOverRealHttp) {
    struct Case {
        const char* consent;
        std::vector<std::string> expiredTokens;
        Events events;
        // The number of ids expected after the friends call. With 0 the call is not made at all.
        std::size_t friends;
    };
    std::vector<std::string> friends;
    // Gives 150 ids, 9000 to 9149. The allow case expects 100 of them, which shows that the realm
    // takes one page and does not go on to the next.
    for (int i = 0; i < 150; ++i) {
        friends.push_back(std::to_string(9000 + i));
    }
    for (const Case& c :
         {Case{"allow", {}, {SocialEvent::ON_AUTH_COMPLETE, SocialEvent::ON_USER_SOCIAL_MODEL_RESULT}, 100},
          Case{"deny", {}, {SocialEvent::ON_AUTH_ERROR}, 0},
          Case{"allow",
               {kToken},
               {SocialEvent::ON_AUTH_COMPLETE, SocialEvent::ON_USER_SOCIAL_MODEL_ERROR},
               0}}) {
        SCOPED_TRACE(c.consent);
        // Each case has its own fake, client and harness, so a token, an event or a log line from
        // one case cannot satisfy or break the checks of another.
        socialfake::SocialFake fake({});
        const std::string host = "http://127.0.0.1:" + std::to_string(fake.start());
        fake.setScenario(
            {{"fb",
              {{"redirectUri", host + "/index_fb.php"},
               {"consent", c.consent},
               {"token", kToken},
               {"expiresIn", 5183999},
               {"me", {{"id", "555"}, {"first_name", "Alice"}, {"picture", {{"data", {{"url", "x"}}}}}}},
               {"friends", friends},
               {"expiredTokens", c.expiredTokens}}}});
        runtime::QtRuntime qtRuntime;
        net::QtHttpClient http(qtRuntime);
        testing::SocialHarness h;
        // This realm reads its redirect address from the settings too. It must equal the
        // redirectUri in the scenario, or the dialog would wait for an address the fake does not
        // use.
        h.properties.prepareConfigs("fb.webHost = " + host + "\nfb.graphHost = " + host +
                                    "\nfb.redirectURI = " + host + "/index_fb.php\n");
        h.injector.map<net::IHttpClient>().toValue(http);
        testing::EventRecorder events(
            h.service(), {SocialEvent::ON_AUTH_COMPLETE, SocialEvent::ON_AUTH_ERROR,
                          SocialEvent::ON_USER_SOCIAL_MODEL_RESULT, SocialEvent::ON_USER_SOCIAL_MODEL_ERROR,
                          SocialEvent::ON_USER_FRIENDS_RESULT});
        h.service().auth("FB_MOBILE");
        qx::testing::runLoopUntil([&] { return !events.types.empty(); }, 3s);
        // True only when the sign-in completed and nothing else was recorded, so the deny case
        // goes straight to the comparison.
        if (events.types == Events{SocialEvent::ON_AUTH_COMPLETE}) {
            h.service().getMyUserModel();
            qx::testing::runLoopUntil([&] { return events.types.size() == 2; }, 5s);
        }
        // Compared before the friends call, which adds a third event that c.events does not list.
        EXPECT_EQ(events.types, c.events);
        if (c.friends > 0) {
            h.service().getMyFriends();
            qx::testing::runLoopUntil([&] { return events.types.size() == 3; }, 5s);
            EXPECT_EQ(h.service().friendsIds().size(), c.friends);
        }
        if (!c.expiredTokens.empty()) {
            // The listener learns only that the profile failed. The network's own message is
            // expected in the log, written at error level with the parser's name.
            EXPECT_TRUE(h.log->contains(logging::LogLevel::Error,
                                        "FBResponseDataParser Error validating access token"));
        }
        EXPECT_FALSE(h.logHolds(kToken));
        for (const auto& entry : fake.log()) {
            EXPECT_EQ(entry.dump().find(kToken), std::string::npos);
        }
        fake.stop();
    }
}

struct OKRun {
    const char* name;
    const char* consent;
    // When true, the fake leaves the lifetime out of its answer to the sign-in.
    bool withoutExpiresIn;
    std::vector<std::string> expiredTokens;
    Events events;  // after sign-in, then the profile, friends and membership when signed in
    // Says how the test closes a page that never redirects. The default lets the runs that end by
    // themselves leave it out.
    enum Cancel { None, Escape, ControlB, Button } cancel = None;  // once the page waits
};

class SocialFakeOKTest : public ::testing::TestWithParam<OKRun> {
protected:
    static void SetUpTestSuite() { qx::testing::ensureQtApplication(); }
};

constexpr const char* kOkToken = "ok-fake-token-3e77";
// Calls to this network are signed, so the session has a secret beside its token, and both must
// stay out of the logs.
constexpr const char* kOkSecret = "ok-fake-secret-1a9d";

TEST_P(SocialFakeOKTest, SignInAndSignedCallsOverRealHttp) {
    const OKRun& run = GetParam();
    socialfake::SocialFake fake({});
    const std::string host = "http://127.0.0.1:" + std::to_string(fake.start());
    // Whatever the realm holds goes before the service that owns the realm.
    runtime::QtRuntime qtRuntime;
    net::QtHttpClient http(qtRuntime);
    PriorityKeyDownEventDispatcher keys{&qtRuntime};
    auto orientation = std::make_shared<KeptStageOrientation>();
    scene::Stage stage;
    testing::SocialHarness h;
    // Set after the harness is built, because the public key the fake should expect is read from
    // the harness's properties.
    fake.setScenario({{"ok",
                       {{"redirectUri", host + "/blank.html"},
                        {"consent", run.consent},
                        {"token", kOkToken},
                        {"secret", kOkSecret},
                        {"publicKey", h.properties.getProperty("ok.publicKey")},
                        {"withoutExpiresIn", run.withoutExpiresIn},
                        {"user", {{"uid", "5123"}, {"first_name", "Olga"}, {"last_name", "S"}}},
                        {"friends", {"21", "22"}},
                        {"groups", {{SocialOKMobile::GROUP_ID, {{"5123", "ADMIN"}}}}},
                        {"expiredTokens", run.expiredTokens}}}});

    h.properties.prepareConfigs("ok.webHost = " + host + "\nok.apiHost = " + host + "\n");
    h.injector.map<net::IHttpClient>().toValue(http);
    h.injector.map<PriorityKeyDownEventDispatcher>().toValue(keys);
    h.injector.map<IStageOrientation>().toValue(orientation);
    // The stage has its size before auth opens the dialog, and the Button run later works out its
    // touch point from the dialog's place on this stage.
    stage.setViewport(1138, 640);
    h.injector.map<scene::Stage>().toValue(stage);
    testing::EventRecorder events(
        h.service(), {SocialEvent::ON_AUTH_COMPLETE, SocialEvent::ON_AUTH_ERROR, SocialEvent::ON_AUTH_CANCEL,
                      SocialEvent::ON_USER_SOCIAL_MODEL_RESULT, SocialEvent::ON_USER_SOCIAL_MODEL_ERROR,
                      SocialEvent::ON_USER_FRIENDS_RESULT, SocialEvent::ON_USER_FRIENDS_ERROR});
    h.service().auth(SocialOKMobile::REALM);
    if (run.cancel != OKRun::None) {
        // Here the timeout is the wanted outcome: 500 ms without an event show that the page is
        // waiting. The ASSERT stops the run otherwise, as there would be no dialog left to cancel.
        qx::testing::runLoopUntil([&] { return !events.types.empty(); }, 500ms);
        ASSERT_TRUE(events.types.empty()) << "a page that does not redirect waits";
        // While the dialog is open the orientation is held. The check after the sign-in looks for
        // its release.
        EXPECT_FALSE(orientation->autoOrients());
        if (run.cancel == OKRun::Escape) {
            // A true return means that a handler took the key.
            EXPECT_TRUE(keys.onKeyDown(KeyboardEvent::BACK));
        } else if (run.cancel == OKRun::ControlB) {
            EXPECT_TRUE(keys.onKeyDown(KeyboardEvent::KEY_B, true));
        } else {
            // Takes the cancel button to be the last child of the stage, so a node added above it
            // would receive the touch instead.
            scene::Node* button = stage.childAt(stage.numChildren() - 1);
            // The middle of the button in stage coordinates: a button of 200 by 60 is touched at
            // its local point 100, 30.
            const scene::Point at = button->localToGlobal({button->width() / 2, button->height() / 2});
            // The button's tap goes by the service's (manual) runtime, and its cancel on the next turn.
            stage.processTouch(1, scene::TouchPhase::Began, at, h.runtime.millisecondsSinceStart());
            // Began and Ended share the same point and finger and lie 20 ms apart, so the pair
            // counts as a tap and not as a drag.
            stage.processTouch(1, scene::TouchPhase::Ended, at, h.runtime.millisecondsSinceStart() + 20);
            h.runtime.advance(1);
        }
    }
    qx::testing::runLoopUntil([&] { return !events.types.empty(); }, 1500ms);
    // Runs that expect no event still have their dialog open, so only the others must have
    // released the orientation.
    EXPECT_TRUE(orientation->autoOrients() || run.events.empty()) << "the dialog gave the orientation back";
    std::vector<bool> member;
    struct Group final : IIsGroupMemberSocialListener {
        // A local struct cannot capture the test's variables, so it is given a pointer, which has
        // to be set before the listener is used.
        std::vector<bool>* answers;
        void isGroupMemberSocialListener(bool value) override { answers->push_back(value); }
    } group;
    group.answers = &member;
    if (!events.types.empty() && events.types[0] == SocialEvent::ON_AUTH_COMPLETE) {
        // The three calls go one after another, each waiting for the one before, so the recorded
        // order is fixed.
        h.service().getMyUserModel();
        qx::testing::runLoopUntil([&] { return events.types.size() == 2; }, 5s);
        h.service().getMyFriends();
        qx::testing::runLoopUntil([&] { return events.types.size() == 3; }, 5s);
        h.service().groupIsMember("5123", group);
        // Membership is answered through the listener and adds no event, so this waits on the
        // vector and the event count stays at three.
        qx::testing::runLoopUntil([&] { return !member.empty(); }, 5s);
    }
    EXPECT_EQ(events.types, run.events);
    // The expired run has three events as well, two of them errors, so the count alone would not
    // single out the run whose calls succeeded.
    if (run.events.size() == 3 && run.expiredTokens.empty()) {
        EXPECT_EQ(h.service().friendsIds(), (std::vector<std::string>{"21", "22"}));
        EXPECT_EQ(member, std::vector<bool>{true}) << "a signature the API refused would answer no";
    }
    if (!run.expiredTokens.empty()) {
        EXPECT_TRUE(h.log->contains(logging::LogLevel::Error, "OKResponseDataParser 102"));
    }
    for (const auto& entry : fake.log()) {
        // As with VK, the dialog has to take the answer from the redirect address without loading
        // it.
        EXPECT_NE(entry.at("path"), "/blank.html") << "the redirect is never loaded";
        EXPECT_EQ(entry.dump().find(kOkToken), std::string::npos);
        EXPECT_EQ(entry.dump().find(kOkSecret), std::string::npos);
    }
    EXPECT_FALSE(h.logHolds(kOkToken));
    EXPECT_FALSE(h.logHolds(kOkSecret));
    fake.stop();
}

// The page consent never redirects, so those three runs end only through their cancel, and all
// must give the same event as a denial. In without_expires_in the user agrees, yet an answer
// without a lifetime counts as an error and not as a sign-in. The expired run shows that the
// friends call is still answered after the profile call has failed.
INSTANTIATE_TEST_SUITE_P(
    OK, SocialFakeOKTest,
    ::testing::Values(OKRun{"allow",
                            "allow",
                            false,
                            {},
                            {SocialEvent::ON_AUTH_COMPLETE, SocialEvent::ON_USER_SOCIAL_MODEL_RESULT,
                             SocialEvent::ON_USER_FRIENDS_RESULT}},
                      OKRun{"deny", "deny", false, {}, {SocialEvent::ON_AUTH_CANCEL}},
                      OKRun{"server_error", "error", false, {}, {SocialEvent::ON_AUTH_ERROR}},
                      OKRun{"wrong_state", "wrongState", false, {}, {SocialEvent::ON_AUTH_ERROR}},
                      OKRun{"lookalike", "lookalike", false, {}, {}},
                      OKRun{"escape", "page", false, {}, {SocialEvent::ON_AUTH_CANCEL}, OKRun::Escape},
                      OKRun{"control_b", "page", false, {}, {SocialEvent::ON_AUTH_CANCEL}, OKRun::ControlB},
                      OKRun{"cancel_button", "page", false, {}, {SocialEvent::ON_AUTH_CANCEL}, OKRun::Button},
                      OKRun{"without_expires_in", "allow", true, {}, {SocialEvent::ON_AUTH_ERROR}},
                      OKRun{"expired",
                            "allow",
                            false,
                            {kOkToken},
                            {SocialEvent::ON_AUTH_COMPLETE, SocialEvent::ON_USER_SOCIAL_MODEL_ERROR,
                             SocialEvent::ON_USER_FRIENDS_ERROR}}),
    [](const ::testing::TestParamInfo<OKRun>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace qx::social
