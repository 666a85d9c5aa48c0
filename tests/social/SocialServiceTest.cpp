/*
 * Drives SocialService through sign-in, profile, friends, stored sign-in and logout, and checks
 * the events it sends together with the record left in the store. The local realm runs on the
 * harness alone; for the guest realm FakeAccountManager supplies the name and the device id. The
 * factory test at the end goes through platforms and realms and tells from scripted kits, a fake
 * HTTP client and the log which way a sign-in went.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "SocialHarness.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/sdk/FacebookKit.h"
#include "platform/sdk/VKSignInKit.h"
#include "social/model/SocialEvent.h"
#include "social/realms/SocialGuestMobile.h"
#include "social/realms/SocialImplFactory.h"

namespace qx::social {
namespace {

using testing::EventRecorder;
using testing::SocialHarness;

// Tests that watch this whole list compare the complete sequence, so a stray extra event fails
// them just as a wrong one does. At namespace scope the array behind the list lives as long as the
// program.
constexpr std::initializer_list<const char*> kAllEvents = {SocialEvent::ON_AUTH_COMPLETE,
                                                           SocialEvent::ON_AUTH_ERROR,
                                                           SocialEvent::ON_AUTH_CANCEL,
                                                           SocialEvent::ON_AUTH_FROM_STORED_COMPLETE,
                                                           SocialEvent::ON_AUTH_FROM_STORED_ERROR,
                                                           SocialEvent::ON_USER_SOCIAL_MODEL_RESULT,
                                                           SocialEvent::ON_USER_SOCIAL_MODEL_ERROR,
                                                           SocialEvent::ON_USER_FRIENDS_RESULT,
                                                           SocialEvent::ON_USER_FRIENDS_ERROR};

using Events = std::vector<std::string>;

// Answers from two public fields that are read at the time of the call, so a test can change or
// clear the device id between two calls to the service.
class FakeAccountManager final : public IAccountManager {
public:
    std::optional<std::string> userName = "Anna";
    std::optional<std::string> deviceId = "device-1";
    std::optional<std::string> getUserName() override { return userName; }
    std::optional<std::string> getDeviceId() override { return deviceId; }
};

// Follows one record through two runs: auth() writes it, and a second service finds it in the same
// store and is authorized without a call to auth().
TEST(SocialServiceLocalTest, SignsInStoresTheRecordAndSignsInAgainFromIt) {
    SocialHarness h;
    EventRecorder events(h.service(), kAllEvents);
    h.service().auth("LOCAL_MOBILE");
    EXPECT_EQ(events.types, Events{SocialEvent::ON_AUTH_COMPLETE});
    EXPECT_TRUE(h.service().isAuthorized());

    const auto stored = nlohmann::json::parse(h.storedText());
    EXPECT_EQ(stored.at("realm"), "LOCAL_MOBILE");
    EXPECT_EQ(stored.at("userId"), "TestGuest");
    EXPECT_EQ(stored.at("token"), SocialHarness::LOCAL_KEY);
    EXPECT_EQ(stored.at("expiresInSeconds"), -1);
    // With a lifetime of -1 there is no end to work out, so no time is stored, and the next run
    // below accepts the record without one.
    EXPECT_TRUE(stored.at("storedTimeSeconds").is_null());

    const server::AuthData data = h.service().authData();
    EXPECT_EQ(data.realm, "LOCAL_MOBILE");
    EXPECT_EQ(data.socialId, "TestGuest");
    EXPECT_EQ(data.authKey, SocialHarness::LOCAL_KEY);
    EXPECT_TRUE(data.isMobile);

    // The next run: a new service over the same store.
    SocialHarness next;
    next.store = h.store;
    // Setting the field alone is not enough: the injector would still hand out the store mapped in
    // the constructor. The remap comes before next.service() is first called, so the service is
    // built on the shared store.
    next.injector.remap<storage::ISecureStore>().toValue(next.store);
    EventRecorder nextEvents(next.service(), kAllEvents);
    next.service().authFromStoredData();
    EXPECT_EQ(nextEvents.types, Events{SocialEvent::ON_AUTH_FROM_STORED_COMPLETE});
    EXPECT_TRUE(next.service().isAuthorized());
    EXPECT_FALSE(h.logHolds(SocialHarness::LOCAL_KEY));
}

TEST(SocialServiceLocalTest, ProfileKeepsTheConfiguredNameAndCutsTheNickname) {
    SocialHarness h;
    // Set before auth(), because the configured name also becomes the user's id, as the checks
    // below show.
    h.properties.prepareConfigs("localNickName = Abcdefghij klmnopqrstuvwxyz\n");
    h.service().auth("LOCAL_MOBILE");
    // Attached after auth(), so the list starts with the profile's event and not with the
    // sign-in's.
    EventRecorder events(h.service(), kAllEvents);
    h.service().getMyUserModel();
    EXPECT_EQ(events.types, Events{SocialEvent::ON_USER_SOCIAL_MODEL_RESULT});
    const UserSocialModel& profile = *h.service().userSocialModel();
    EXPECT_EQ(profile.userIdSocial, std::optional<std::string>("Abcdefghij klmnopqrstuvwxyz"));
    EXPECT_EQ(profile.firstName, "Abcdefghij klmnopqrstuvwxyz");
    // The blank goes first and the cut to 20 comes after: 27 characters become 26, then 20, ending
    // in "t". Cutting first would leave 19. The id and the first name keep the full text.
    EXPECT_EQ(profile.nickName, "Abcdefghijklmnopqrst");
    EXPECT_EQ(profile.birthDate, std::optional<std::string>("0000-01-01T00:00:00Z"));
    EXPECT_EQ(profile.socialNetType, std::optional<std::string>("LOCAL"));
    EXPECT_EQ(profile.locale, std::optional<std::string>("en"));
    EXPECT_EQ(h.service().userIdSocial(), "Abcdefghij klmnopqrstuvwxyz");

    h.service().getMyFriends();
    // The profile's event is still in the list, so the last entry is the one to look at.
    EXPECT_EQ(events.types.back(), SocialEvent::ON_USER_FRIENDS_RESULT);
    EXPECT_TRUE(h.service().friendsIds().empty());
}

// The record is well formed and has no end, but it names "Someone" and not the identity this run
// signs in with. Its realm has an adapter to judge it, and the refusal also deletes it, unlike the
// records in the next test.
TEST(SocialServiceLocalTest, RefusesAndRemovesARecordOfAnotherIdentity) {
    SocialHarness h;
    h.storeText(R"({"realm":"LOCAL_MOBILE","userId":"Someone","token":"x","expiresInSeconds":-1})");
    EventRecorder events(h.service(), kAllEvents);
    h.service().authFromStoredData();
    EXPECT_EQ(events.types, Events{SocialEvent::ON_AUTH_FROM_STORED_ERROR});
    EXPECT_EQ(h.storedText(), "");
    EXPECT_FALSE(h.service().isAuthorized());
}

// None of these gets as far as an adapter: there is no record, no usable JSON object, or a realm
// that cannot be made on the desktop. The answer is the same error event, but what is stored must
// stay unchanged, character for character.
TEST(SocialServiceStoredTest, LeavesRecordsItCannotUseInTheStore) {
    struct Case {
        const char* name;
        const char* stored;  // nullptr: nothing stored
    };
    for (const Case& c : {Case{"nothing", nullptr}, Case{"not JSON", "{oops"}, Case{"null", "null"},
                          Case{"no adapter here", R"({"realm":"GOOGLE_PLAY","userId":"g","token":"t"})"},
                          Case{"unknown realm", R"({"realm":"MIR","userId":"1"})"}}) {
        SCOPED_TRACE(c.name);
        // A new harness for each case, so neither a stored text nor a logged line carries over.
        SocialHarness h;
        if (c.stored) {
            h.storeText(c.stored);
        }
        EventRecorder events(h.service(), kAllEvents);
        h.service().authFromStoredData();
        EXPECT_EQ(events.types, Events{SocialEvent::ON_AUTH_FROM_STORED_ERROR});
        EXPECT_EQ(h.storedText(), c.stored ? c.stored : "");
        EXPECT_FALSE(h.service().isAuthorized());
    }
}

TEST(SocialServiceTest, LogoutDropsTheAdapterAndTheRecord) {
    SocialHarness h;
    h.service().auth("LOCAL_MOBILE");
    // Without this the later check for an empty store would prove nothing, as it would also pass
    // if sign-in had stored no record.
    ASSERT_NE(h.storedText(), "");
    h.service().logout();
    EXPECT_FALSE(h.service().isAuthorized());
    EXPECT_EQ(h.storedText(), "");
    // Caught by hand and not with EXPECT_THROW, so that the message can be compared too.
    try {
        (void)h.service().realm();
        ADD_FAILURE() << "no adapter after logout";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Social must be non null");
    }
}

TEST(SocialServiceTest, ARealmWithoutAnAdapterAnswersAnError) {
    SocialHarness h;
    EventRecorder events(h.service(), kAllEvents);
    h.service().auth("");
    // VK_MOBILE is a known realm, but the harness maps no HTTP client, and the tests that reach
    // the VK dialog map one first. The earlier refusal must not swallow this one, hence two
    // events.
    h.service().auth("VK_MOBILE");
    EXPECT_EQ(events.types, (Events{SocialEvent::ON_AUTH_ERROR, SocialEvent::ON_AUTH_ERROR}));
    EXPECT_FALSE(h.service().isAuthorized());
    // The message ends with the realm, which is empty in the first call, so nothing follows the
    // colon.
    EXPECT_TRUE(h.log->contains(logging::LogLevel::Error, "Social realm is not valid: "));
}

class SocialServiceGuestTest : public ::testing::Test {
protected:
    // Members are initialised before the constructor's body runs, so accounts exists here although
    // it is declared further down. The remap precedes the tests' first use of the service.
    SocialServiceGuestTest() { h.injector.remap<IAccountManager>().toValue(accounts); }
    SocialHarness h;
    std::shared_ptr<FakeAccountManager> accounts = std::make_shared<FakeAccountManager>();
};

// An empty key is a valid outcome for a guest, whose identity is the device id. "Anna" has four
// letters, just enough for the nickname to be kept.
TEST_F(SocialServiceGuestTest, SignsInWithTheDeviceIdAndAnEmptyKey) {
    EventRecorder events(h.service(), kAllEvents);
    h.service().auth("GUEST");
    h.service().getMyUserModel();
    EXPECT_EQ(events.types,
              (Events{SocialEvent::ON_AUTH_COMPLETE, SocialEvent::ON_USER_SOCIAL_MODEL_RESULT}));
    const server::AuthData data = h.service().authData();
    EXPECT_EQ(data.realm, "GUEST");
    EXPECT_EQ(data.socialId, "device-1");
    EXPECT_EQ(data.authKey, "");
    EXPECT_EQ(h.service().socialNetType(), "GUEST");
    EXPECT_EQ(h.service().userSocialModel()->userIdSocial, std::optional<std::string>("device-1"));
    EXPECT_EQ(h.service().userSocialModel()->nickName, "Anna");
}

// A refused guest must leave no record, or the next run would try to sign in from it.
TEST_F(SocialServiceGuestTest, WithoutADeviceIdTheGuestIsRefused) {
    accounts->deviceId.reset();
    EventRecorder events(h.service(), kAllEvents);
    h.service().auth("GUEST");
    EXPECT_EQ(events.types, Events{SocialEvent::ON_AUTH_ERROR});
    EXPECT_EQ(h.storedText(), "");
    EXPECT_TRUE(h.log->contains(logging::LogLevel::Error, "On auth error: Invalid auth"));
}

TEST_F(SocialServiceGuestTest, ADeviceIdThatChangesMakesTheRecordInvalid) {
    h.service().auth("GUEST");
    ASSERT_TRUE(h.service().isAuthorized());
    accounts->deviceId = "DEVICE-1";  // letter case only
    // No logout took place: the record is compared with the current device id on each question,
    // and "DEVICE-1" differs from "device-1" because letter case counts.
    EXPECT_FALSE(h.service().isAuthorized());
    EventRecorder events(h.service(), kAllEvents);
    h.service().authFromStoredData();
    EXPECT_EQ(events.types, Events{SocialEvent::ON_AUTH_FROM_STORED_ERROR});
    // The refusal also removes the record, as it does for a foreign local identity.
    EXPECT_EQ(h.storedText(), "");
}

TEST_F(SocialServiceGuestTest, ProfileBeforeSignInAndShortNames) {
    // Made by the injector and not through the service, so this adapter has not signed in when the
    // profile is asked for.
    auto guest = h.injector.instantiate<SocialGuestMobile>();
    struct Listener final : IGetMyUserSocialModelListener {
        // Takes the nickname or the error message, so one comparison shows both which handler was
        // called and with what.
        std::string answer;
        void onGetMyUserSocialModelResultHandler(ISocial&, UserSocialModel& p) override {
            answer = p.nickName;
        }
        void onGetMyUserSocialModelErrorHandler(ISocial&, const SocialFailure& e) override {
            answer = e.message;
        }
    } listener;
    guest->getMyUserModel(listener);
    EXPECT_EQ(listener.answer, "Invalid get user profile");

    // Three letters are too few for a nickname, so "Gamer" and a number take their place.
    accounts->userName = "Bob";
    h.service().auth("GUEST");
    h.service().getMyUserModel();
    EXPECT_EQ(h.service().userSocialModel()->nickName.rfind("Gamer", 0), 0u);
}

}  // namespace
}  // namespace qx::social

namespace qx::social {
namespace {

// Which manager each platform's VK and Facebook adapters sign in through: the
// mapped kit on the phones (the inert one, announced, where none is mapped), the web
// dialog on the desktop build.
TEST(SocialImplFactoryTest, ChoosesTheKitOnThePhonesAndTheWebDialogOnTheDesktop) {
    // The signs to look for: calls on a scripted kit, a warning with an immediate error, or a page
    // request.
    enum class Through { Kit, InertKit, Dialog };
    struct Case {
        runtime::Platform platform;
        const char* realm;
        // The desktop rows map the kits as well, which shows that the dialog is chosen for the
        // platform and not for want of a kit.
        bool kitMapped;
        Through through;
    };
    const Case cases[] = {
        {runtime::Platform::Desktop, "VK_MOBILE", true, Through::Dialog},
        {runtime::Platform::Desktop, "FB_MOBILE", true, Through::Dialog},
        {runtime::Platform::Android, "VK_MOBILE", true, Through::Kit},
        {runtime::Platform::Android, "FB_MOBILE", true, Through::Kit},
        {runtime::Platform::IOS, "VK_MOBILE", true, Through::Kit},
        {runtime::Platform::IOS, "FB_MOBILE", true, Through::Kit},
        {runtime::Platform::Android, "VK_MOBILE", false, Through::InertKit},
        {runtime::Platform::IOS, "FB_MOBILE", false, Through::InertKit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.realm) + " on " + std::to_string(static_cast<int>(c.platform)));
        testing::SocialHarness h;
        // The harness starts out as a desktop, so the platform is changed before the service is
        // first asked for.
        h.runtime.facts().platform = c.platform;
        net::FakeHttpClient http(h.runtime);
        h.injector.map<net::IHttpClient>().toValue(http);
        const auto vk = std::make_shared<sdk::ScriptedVKSignInKit>();
        const auto fb = std::make_shared<sdk::ScriptedFacebookKit>();
        if (c.kitMapped) {
            h.injector.map<sdk::IVKSignInKit>().toValue(vk);
            h.injector.map<sdk::IFacebookKit>().toValue(fb);
        }
        testing::EventRecorder events(h.service(), {SocialEvent::ON_AUTH_ERROR});
        h.service().auth(c.realm);
        h.runtime.advance(0);
        const bool kitAsked = !vk->calls.empty() || !fb->calls.empty();
        // Comparing two booleans checks both directions: a sign must appear in the rows that
        // expect it and be absent from the others. The next two checks work the same way.
        EXPECT_EQ(kitAsked, c.through == Through::Kit);
        EXPECT_EQ(!http.requests().empty(), c.through == Through::Dialog) << "the dialog loads its page";
        EXPECT_EQ(h.log->contains(logging::LogLevel::Warn, "stand-in: "), c.through == Through::InertKit);
        // In the kit and dialog rows the sign-in is still waiting for an answer, so no error may
        // have arrived.
        EXPECT_EQ(events.types.size(), c.through == Through::InertKit ? 1u : 0u)
            << "the inert kit ends the sign-in at once";
        // The adapter stays in place even when the sign-in has ended in an error; realm() would
        // throw without one.
        EXPECT_EQ(h.service().realm(), c.realm);
    }
    // The second table asks the factory itself, without a sign-in, whether it makes an adapter for
    // the realm.
    struct Made {
        runtime::Platform platform;
        const char* realm;
        bool made;
    };
    for (const Made& c : {Made{runtime::Platform::Desktop, "OK_MOBILE", true},
                          Made{runtime::Platform::IOS, "OK_MOBILE", true},
                          Made{runtime::Platform::Desktop, "GOOGLE_PLAY", false}}) {
        SCOPED_TRACE(c.realm);
        testing::SocialHarness h;
        h.runtime.facts().platform = c.platform;
        net::FakeHttpClient http(h.runtime);
        h.injector.map<net::IHttpClient>().toValue(http);
        SocialImplFactory factory(h.injector);
        if (c.made) {
            EXPECT_EQ(factory.getSocialInstanceByRealm(c.realm)->realm(), c.realm);
        } else {
            // A known realm on the wrong platform has its own message, "not available on this
            // build", which sets it apart from a realm that is not valid.
            try {
                factory.getSocialInstanceByRealm(c.realm);
                ADD_FAILURE() << "made off its platform";
            } catch (const SocialDataError& error) {
                EXPECT_EQ(std::string(error.what()),
                          std::string("Social realm is not available on this build: ") + c.realm);
            }
        }
    }
    // An empty realm is refused as not valid, with the same text the service writes to its log for
    // auth("").
    testing::SocialHarness h;
    try {
        SocialImplFactory(h.injector).getSocialInstanceByRealm("");
        ADD_FAILURE() << "no adapter for an empty realm";
    } catch (const SocialDataError& error) {
        EXPECT_STREQ(error.what(), "Social realm is not valid: ");
    }
}

}  // namespace
}  // namespace qx::social
