// The Google realm on the phones, over a scripted Google sign-in kit.
#include <gtest/gtest.h>

#include "SocialHarness.h"
#include "core/errors/ArgumentError.h"
#include "platform/sdk/GoogleSignInKit.h"
#include "social/accounts/GoogleIdentityManager.h"
#include "social/model/SocialEvent.h"
#include "social/realms/SocialGoogleMobile.h"
#include "social/realms/SocialImplFactory.h"

namespace qx::social {
namespace {

using testing::EventRecorder;
using Events = std::vector<std::string>;
using Calls = std::vector<std::string>;

constexpr const char* kIdToken = "google-fake-id-token-0b7c";

// Builds the user that the scripted kit hands back. Passing std::nullopt gives an account without
// an ID token, which the failure table uses.
sdk::GoogleUser account(std::optional<std::string> token = kIdToken) {
    return {"1044", std::move(token), "Anna Maria", "Anna", "Berg", "https://photos.test/a.jpg"};
}

class GoogleRealmTest : public ::testing::Test {
protected:
    // Android is the platform where the services check comes before the sign-in. Platform and kit
    // are both set before a test first asks for the service.
    GoogleRealmTest() {
        h.runtime.facts().platform = runtime::Platform::Android;
        h.injector.map<sdk::IGoogleSignInKit>().toValue(kit);
    }
    // The scripted kit answers within auth(), so the events can be read straight away with no turn
    // of the runtime. The list is copied out before the recorder goes.
    Events signIn() {
        EventRecorder events(h.service(), {SocialEvent::ON_AUTH_COMPLETE, SocialEvent::ON_AUTH_ERROR,
                                           SocialEvent::ON_AUTH_CANCEL});
        h.service().auth(SocialGoogleMobile::REALM);
        return events.types;
    }

    testing::SocialHarness h;
    std::shared_ptr<sdk::ScriptedGoogleSignInKit> kit = std::make_shared<sdk::ScriptedGoogleSignInKit>();
};

TEST_F(GoogleRealmTest, TheDevicesAccountSignsInWithItsIdToken) {
    // Answers are queued before the attempt and used up in order, one for each sign-in call.
    kit->signInAnswers.push_back(account());
    EXPECT_EQ(signIn(), Events{SocialEvent::ON_AUTH_COMPLETE});
    // The whole list is compared, so an extra call or a changed order fails too.
    EXPECT_EQ(kit->calls, (Calls{"servicesStatus", "initialize", "setup", "signIn"}));
    ASSERT_TRUE(kit->lastOptions);
    // Both ids are compared with the configured properties, so a change of configuration needs no
    // change here.
    EXPECT_EQ(kit->lastOptions->iOSClientId, h.properties.getProperty("google.iosKey"));
    EXPECT_EQ(kit->lastOptions->serverClientId, h.properties.getProperty("google.serverKey"));
    EXPECT_TRUE(kit->lastOptions->requestIdToken);
    EXPECT_TRUE(kit->lastOptions->requestServerAuthCode);
    EXPECT_EQ(kit->lastOptions->scopes,
              (std::vector<std::string>{"https://www.googleapis.com/auth/plus.login",
                                        "https://www.googleapis.com/auth/plus.me", "profile"}));
    const server::AuthData data = h.service().authData();
    EXPECT_EQ(data.realm, "GOOGLE_PLAY");
    EXPECT_EQ(data.socialId, "1044");
    // The ID token is what serves as the key for the game's own authorization, which is why an
    // account without one is refused in the table below.
    EXPECT_EQ(data.authKey, kIdToken);
    EXPECT_EQ(nlohmann::json::parse(h.storedText()).at("realm"), "GOOGLE_PLAY");

    EventRecorder profileEvents(
        h.service(), {SocialEvent::ON_USER_SOCIAL_MODEL_RESULT, SocialEvent::ON_USER_FRIENDS_RESULT});
    h.service().getMyUserModel();
    h.service().getMyFriends();
    EXPECT_EQ(profileEvents.types,
              (Events{SocialEvent::ON_USER_SOCIAL_MODEL_RESULT, SocialEvent::ON_USER_FRIENDS_RESULT}));
    const UserSocialModel& profile = *h.service().userSocialModel();
    // The name comes from "Anna Maria" with its space taken out, not from the separate "Anna" and
    // "Berg".
    EXPECT_EQ(profile.nickName, "AnnaMaria");
    EXPECT_EQ(profile.gender, 0);
    // The account has a single photo address, and all the sizes share it.
    EXPECT_EQ(profile.photoSmall, profile.photoOriginal);
    EXPECT_EQ(profile.photoBig, profile.photoOriginal);
    EXPECT_EQ(profile.link, std::optional<std::string>("https://plus.google.com/1044"));
    // Asking for friends still gives a result event, with an empty list, so a caller that waits
    // for an answer gets one.
    EXPECT_TRUE(h.service().friendsIds().empty());
    EXPECT_EQ(kit->calls.size(), 4u) << "the profile is the remembered user";
    EXPECT_FALSE(h.logHolds(kIdToken));
}

// Runs the sign-in once for each row and compares the final event, the error text and the full
// list of kit calls. The call list shows how far an attempt got before it ended.
TEST_F(GoogleRealmTest, EachFailureOfTheKitEndsTheAttemptAsItShould) {
    struct Case {
        const char* name;
        // Prepares the kit before it is mapped; whatever a row leaves alone keeps the kit's
        // defaults.
        std::function<void(sdk::ScriptedGoogleSignInKit&)> script;
        runtime::Platform platform;
        const char* event;
        const char* logged;  // in the error's text; "" for a cancel
        Calls calls;
    };
    using P = runtime::Platform;
    // The cancel code depends on the platform: 12501 on Android, -5 on iOS. The iOS rows have no
    // servicesStatus call. disposeService appears just where the kit answered a sign-in with a
    // code that ended the attempt; rows that stop earlier, or that lack an ID token, end without
    // it.
    const Case cases[] = {
        {"android cancel",
         [](auto& k) { k.signInAnswers.push_back(12501); },
         P::Android,
         SocialEvent::ON_AUTH_CANCEL,
         "",
         {"servicesStatus", "initialize", "setup", "signIn", "disposeService"}},
        {"ios cancel",
         [](auto& k) { k.signInAnswers.push_back(-5); },
         P::IOS,
         SocialEvent::ON_AUTH_CANCEL,
         "",
         {"initialize", "setup", "signIn", "disposeService"}},
        {"internal error retried",
         [](auto& k) {
             // Code 8 leads to one more try, this time silent. The second answer is an account, so
             // the attempt completes and the service is not disposed.
             k.signInAnswers = {8, account()};
         },
         P::Android,
         SocialEvent::ON_AUTH_COMPLETE,
         "",
         {"servicesStatus", "initialize", "setup", "signIn", "signIn silent"}},
        {"retry cancelled is an error",
         [](auto& k) {
             // A first answer of 12501 would be a cancel, but after the silent retry it is an
             // error, and the text says that it came from the retry.
             k.signInAnswers = {8, 12501};
         },
         P::Android,
         SocialEvent::ON_AUTH_ERROR,
         "GoogleIdentityError, message: Sign in after internal error, id: 12501",
         {"servicesStatus", "initialize", "setup", "signIn", "signIn silent", "disposeService"}},
        {"other code",
         [](auto& k) { k.signInAnswers.push_back(7); },
         P::Android,
         SocialEvent::ON_AUTH_ERROR,
         "GoogleIdentityError, message: Sign in error, id: 7",
         {"servicesStatus", "initialize", "setup", "signIn", "disposeService"}},
        {"no id token",
         [](auto& k) { k.signInAnswers.push_back(account(std::nullopt)); },
         P::Android,
         SocialEvent::ON_AUTH_ERROR,
         "Invalid auth data",
         {"servicesStatus", "initialize", "setup", "signIn"}},
        {"services resolvable",
         [](auto& k) {
             // With a status that can be resolved the kit shows its dialog for that code, but the
             // attempt still ends as an error and initialize is never reached.
             k.status = 2;
             k.resolvable = true;
         },
         P::Android,
         SocialEvent::ON_AUTH_ERROR,
         "Google Play Services error, code: 2",
         {"servicesStatus", "showErrorDialog 2"}},
        {"services missing",
         [](auto& k) { k.status = 9; },
         P::Android,
         SocialEvent::ON_AUTH_ERROR,
         "Google Play Services functionality will not be available on this device",
         {"servicesStatus"}},
        {"not supported",
         [](auto& k) { k.supported = false; },
         P::IOS,
         SocialEvent::ON_AUTH_ERROR,
         "Is not supported",
         {"initialize"}},
        {"init throws",
         [](auto& k) { k.initializeThrows = true; },
         P::IOS,
         SocialEvent::ON_AUTH_ERROR,
         "Init error: no extension core",
         {"initialize"}},
        {"setup fails",
         [](auto& k) {
             // The text and the code both appear in the logged error. The attempt stops at setup,
             // so signIn is not called.
             k.setupFailure = std::pair<std::string, int>{"no client", 3};
         },
         P::IOS,
         SocialEvent::ON_AUTH_ERROR,
         "Setup error: no client, errorCode: 3",
         {"initialize", "setup"}},
        {"cannot start",
         [](auto& k) { k.signInStarts = false; },
         P::IOS,
         SocialEvent::ON_AUTH_ERROR,
         "Sign in started fail",
         {"initialize", "setup", "signIn"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets its own harness, so no log entry, stored record or signed-in state carries
        // over from the row before. The fixture's own kit is not used here.
        testing::SocialHarness run;
        run.runtime.facts().platform = c.platform;
        auto scripted = std::make_shared<sdk::ScriptedGoogleSignInKit>();
        c.script(*scripted);
        // Mapped before run.service() is first called, so the service works with this row's kit.
        run.injector.map<sdk::IGoogleSignInKit>().toValue(scripted);
        EventRecorder events(run.service(), {SocialEvent::ON_AUTH_COMPLETE, SocialEvent::ON_AUTH_ERROR,
                                             SocialEvent::ON_AUTH_CANCEL});
        run.service().auth(SocialGoogleMobile::REALM);
        EXPECT_EQ(events.types, Events{c.event});
        EXPECT_EQ(scripted->calls, c.calls);
        // Tests the first character: an empty text means there is no error to look for, as in the
        // cancel rows and the retry that completes.
        if (*c.logged) {
            EXPECT_TRUE(run.log->contains(logging::LogLevel::Error, c.logged));
        }
    }
}

TEST_F(GoogleRealmTest, TheStoredPathSignsInSilentlyAndCountsACancelAsAFailure) {
    // The record chooses the realm. Its "old" token must not come back as the key, which the check
    // of authKey below makes sure of.
    h.storeText(R"({"realm":"GOOGLE_PLAY","userId":"old","token":"old"})");
    kit->signInAnswers.push_back(account());
    EventRecorder events(h.service(),
                         {SocialEvent::ON_AUTH_FROM_STORED_COMPLETE, SocialEvent::ON_AUTH_FROM_STORED_ERROR});
    h.service().authFromStoredData();
    EXPECT_EQ(events.types, Events{SocialEvent::ON_AUTH_FROM_STORED_COMPLETE});
    EXPECT_EQ(kit->calls, (Calls{"initialize", "setup", "signIn silent"})) << "no services check";
    EXPECT_EQ(h.service().authData().authKey, kIdToken) << "a fresh ID token";

    // A second harness is needed because the first is already signed in and its kit has used up
    // its answer.
    testing::SocialHarness next;
    next.runtime.facts().platform = runtime::Platform::Android;
    auto cancelling = std::make_shared<sdk::ScriptedGoogleSignInKit>();
    // The code that gives ON_AUTH_CANCEL in an interactive sign-in has to give the stored path's
    // error here.
    cancelling->signInAnswers.push_back(12501);
    next.injector.map<sdk::IGoogleSignInKit>().toValue(cancelling);
    next.storeText(R"({"realm":"GOOGLE_PLAY","userId":"old","token":"old"})");
    EventRecorder failed(next.service(),
                         {SocialEvent::ON_AUTH_FROM_STORED_COMPLETE, SocialEvent::ON_AUTH_FROM_STORED_ERROR});
    next.service().authFromStoredData();
    EXPECT_EQ(failed.types, Events{SocialEvent::ON_AUTH_FROM_STORED_ERROR});
    // The failed restore also removes the record, so the next start does not try it again.
    EXPECT_EQ(next.storedText(), "") << "the panel shows next";
}

// Uses the manager directly, without the service, to check whom it answers and what it forgets.
// Everything heard goes into one list, so the order of the answers is checked as well.
TEST(GoogleIdentityManagerTest, ProfileLogoutAndTheNewestCaller) {
    auto kit = std::make_shared<sdk::ScriptedGoogleSignInKit>();
    GoogleIdentityManager manager(kit, runtime::Platform::IOS, "a", "b", "c", {});
    std::vector<std::string> heard;
    // Writes the user's id on success and the error's text on failure, so both outcomes can be
    // compared as plain strings.
    auto profileHandler = Handler<sdk::GoogleUser>([&](const sdk::GoogleUser& u) { heard.push_back(*u.id); },
                                                   [&](const async::Error& e) {
                                                       try {
                                                           // The error holds an exception, and its text can be
                                                           // read only by throwing it again and catching it.
                                                           std::rethrow_exception(e);
                                                       } catch (const std::exception& x) {
                                                           heard.push_back(x.what());
                                                       }
                                                   });
    // Nobody has signed in yet, so this gives the first "Get profile error".
    manager.getProfile(profileHandler);
    // No answer yet: a second login takes the place of the first.
    manager.login(Handler<AuthSocialData>([&](const AuthSocialData&) { heard.push_back("first"); }));
    // Replaces the waiting handler instead of joining it: the single answer emitted below writes
    // "second", and "first" never appears.
    manager.login(Handler<AuthSocialData>([&](const AuthSocialData&) { heard.push_back("second"); }));
    // Plays the kit's answer by hand, which lets both logins be waiting before it comes.
    kit->signedIn.emit(account());
    manager.getProfile(profileHandler);
    // Logging out drops the remembered user, so the same profile request that has just given
    // "1044" fails again.
    manager.logout();
    manager.getProfile(profileHandler);
    EXPECT_EQ(heard, (std::vector<std::string>{"Get profile error", "second", "1044", "Get profile error"}));
    EXPECT_EQ(kit->calls.back(), "disposeService");

    // Emptied so that the comparison below sees the calls of the second logout alone.
    kit->calls.clear();
    // The kit now refuses to start the sign-out. The manager must still dispose the service
    // instead of waiting for a sign-out that never began.
    kit->signOutStarts = false;
    manager.logout();
    EXPECT_EQ(kit->calls, (Calls{"signOut", "disposeService"})) << "disposed at once";

    // Each row spoils one key and keeps the other two good, so every key is shown to be checked. A
    // key of one space is refused just like an empty one.
    for (const auto& keys :
         std::vector<std::array<const char*, 3>>{{" ", "b", "c"}, {"a", "", "c"}, {"a", "b", " "}}) {
        EXPECT_THROW(GoogleIdentityManager(kit, runtime::Platform::IOS, keys[0], keys[1], keys[2], {}),
                     ArgumentError);
    }
    // The keys are good here, so the error comes from the platform: the factory has no manager for
    // the desktop.
    EXPECT_THROW(GoogleFactory::getManager(kit, runtime::Platform::Desktop, "a", "b", "c", {}), Error);
}

}  // namespace
}  // namespace qx::social
