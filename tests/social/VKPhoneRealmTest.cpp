// VK on the phones: the realm over the device's VK kit (scripted here) and VK's
// API over the fake HTTP client.
#include <gtest/gtest.h>

#include "SocialHarness.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/sdk/VKSignInKit.h"
#include "social/model/SocialEvent.h"
#include "social/realms/MobileVKManager.h"
#include "social/realms/VKEvent.h"

namespace qx::social {
namespace {

using testing::EventRecorder;
using testing::SocialHarness;
using Events = std::vector<std::string>;
using Answer = sdk::ScriptedVKSignInKit::Answer;

// The text is unusual enough to be searched for: the first test looks for it in the API addresses
// and then in the whole log.
constexpr const char* kToken = "vk-phone-token-91be";

// The lifetime of 86400 comes back as expiresInSeconds in the stored record. Passing an empty user
// id or a blank token builds the damaged answers that the tables below need.
sdk::VKAccessToken tokenOf(std::string userId, std::string token = kToken) {
    return {std::move(userId), std::move(token), 86400};
}

class VKPhoneRealmTest : public ::testing::Test {
protected:
    // Platform, settings and mappings are set before a test first asks for h.service(). The web
    // page tests in VKRealmTest.cpp use the same realm name, VK_MOBILE, but set no platform and
    // map no kit.
    VKPhoneRealmTest() {
        h.runtime.facts().platform = runtime::Platform::Android;
        h.properties.prepareConfigs(
            "vk.appid = 5123\nvk.scope = friends,groups\nvk.apiHost = https://api.vk.test\n");
        h.injector.map<net::IHttpClient>().toValue(http);
        h.injector.map<sdk::IVKSignInKit>().toValue(kit);
        http.setHandler([this](const net::HttpRequest& request) { return answer(request); });
    }

    // Notes every address before choosing a reply, so the size of apiUrls is the number of HTTP
    // requests made. rfind with position 0 is a prefix test, and a request that matches neither
    // prefix gets the friends list.
    net::FakeHttpClient::Answer answer(const net::HttpRequest& request) {
        const std::string url = net::FakeHttpClient::fullUrl(request);
        apiUrls.push_back(url);
        if (url.rfind("https://api.vk.test/method/users.get", 0) == 0) {
            return net::HttpResponse{200, {}, usersReply};
        }
        // The membership comes as the text "1" here and as the number 1 in VKRealmTest; the
        // listener must hear true for both.
        if (url.rfind("https://api.vk.test/method/groups.isMember", 0) == 0) {
            return net::HttpResponse{200, {}, R"({"response":"1"})"};
        }
        // A number and a text in one list: the ids must come out as the texts "5" and "6".
        return net::HttpResponse{200, {}, R"({"response":[5,"6"]})"};
    }

    // Runs the runtime five times without moving time on, so that an HTTP reply and whatever it
    // queues in turn are delivered. It has to be called before reading results of the API; auth
    // with a queued kit answer ends inside the call and needs none.
    void settle() {
        for (int i = 0; i < 5; ++i) {
            h.runtime.advance(0);
        }
    }

    // Must stay above http, which is built on h.runtime.
    SocialHarness h;
    net::FakeHttpClient http{h.runtime};
    // Shared with the injector, so a test can queue answers and read the calls on the same object
    // the realm uses.
    std::shared_ptr<sdk::ScriptedVKSignInKit> kit = std::make_shared<sdk::ScriptedVKSignInKit>();
    std::vector<std::string> apiUrls;
    // Read when a request arrives, so a test may replace it after signing in. The birth date has
    // no year and is expected back as it stands, "3.4".
    std::string usersReply = R"({"response":[{"id":77,"first_name":"Oleg","last_name":"Ivanov","sex":2,)"
                             R"("bdate":"3.4","photo_50":"https://pics.vk.test/50.jpg"}]})";
};

TEST_F(VKPhoneRealmTest, SignsInThroughTheKitAndCallsTheApiWithItsToken) {
    // Queued before auth, because the kit takes its answer from here while auth is still running.
    kit->authorizeAnswers.push_back({std::nullopt, tokenOf("77")});
    EventRecorder events(h.service(),
                         {SocialEvent::ON_AUTH_COMPLETE, SocialEvent::ON_AUTH_ERROR,
                          SocialEvent::ON_USER_SOCIAL_MODEL_RESULT, SocialEvent::ON_USER_FRIENDS_RESULT});
    h.service().auth("VK_MOBILE");
    ASSERT_EQ(events.types, Events{SocialEvent::ON_AUTH_COMPLETE});
    // The app id from the settings reaches the kit first, then comes one authorize.
    // "friends,groups" is split at the comma into two permissions.
    EXPECT_EQ(kit->calls, (std::vector<std::string>{"initialize 5123 logging", "authorize"}));
    EXPECT_EQ(kit->lastPermissions, (std::vector<std::string>{"friends", "groups"}));
    const auto stored = nlohmann::json::parse(h.storedText());
    EXPECT_EQ(stored.at("realm"), "VK_MOBILE");
    EXPECT_EQ(stored.at("userId"), "77");
    EXPECT_EQ(stored.at("token"), kToken);
    EXPECT_EQ(stored.at("expiresInSeconds"), 86400);
    // The value depends on the clock, so just its kind is checked.
    EXPECT_TRUE(stored.at("storedTimeSeconds").is_number());
    EXPECT_EQ(h.service().authData().socialId, "77");

    h.service().getMyUserModel();
    h.service().getMyFriends();
    // Membership is reported to this listener and not as an event, so it does not count among the
    // three events below.
    struct Group final : IIsGroupMemberSocialListener {
        std::vector<bool> answers;
        void isGroupMemberSocialListener(bool result) override { answers.push_back(result); }
    } group;
    h.service().groupIsMember("77", group);
    settle();
    EXPECT_EQ(events.types.size(), 3u);
    EXPECT_EQ(h.service().userSocialModel()->birthDate, std::optional<std::string>("3.4"));
    EXPECT_EQ(h.service().friendsIds(), (std::vector<std::string>{"5", "6"}));
    EXPECT_EQ(group.answers, std::vector<bool>{true}) << "the text \"1\" counts as 1";
    // Profile, friends and membership make one request each. The sign-in adds none, since it went
    // through the kit.
    ASSERT_EQ(apiUrls.size(), 3u);
    for (const std::string& url : apiUrls) {
        EXPECT_NE(url.find(std::string("access_token=") + kToken), std::string::npos) << url;
        EXPECT_NE(url.find("v=5.52"), std::string::npos) << url;
    }
    // The token has been through the store and three addresses by now, and still must not appear
    // in the log.
    EXPECT_FALSE(h.logHolds(kToken));
}

// What each answer of the kit becomes on the manager: the event, its data and
// whether the API can be called after it.
TEST(MobileVKManagerTest, EachKitAnswerBecomesOneEvent) {
    // The expected type and data are what one listener hears; connector is what hasConnector()
    // must return afterwards.
    struct Case {
        const char* name;
        Answer answer;
        const char* type;
        std::string data;  // "-": none
        bool connector;
    };
    // The order of the checks shows here: an error text wins over a token that came with it, and
    // "user denied" in any letter case, anywhere in the text, makes it a cancel instead of an
    // error. A token of one space counts as no token and gives an error without data.
    const Case cases[] = {
        {"token", {std::nullopt, tokenOf("77")}, VKEvent::ON_LOGIN_SUCCESS, "-", true},
        {"denied",
         {"User denied your request", std::nullopt},
         VKEvent::ON_LOGIN_CANCELED,
         "User denied your request",
         false},
        {"denied in capitals",
         {"Authorization failed: USER DENIED", std::nullopt},
         VKEvent::ON_LOGIN_CANCELED,
         "Authorization failed: USER DENIED",
         false},
        {"other error",
         {"Network is unreachable", std::nullopt},
         VKEvent::ON_LOGIN_ERROR,
         "Network is unreachable",
         false},
        {"error despite a token",
         {"Captcha needed", tokenOf("77")},
         VKEvent::ON_LOGIN_ERROR,
         "Captcha needed",
         false},
        {"neither", {std::nullopt, std::nullopt}, VKEvent::ON_LOGIN_ERROR, "-", false},
        {"blank token", {std::nullopt, tokenOf("77", " ")}, VKEvent::ON_LOGIN_ERROR, "-", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each row, so a connector gained in the "token" row cannot show in a
        // later one.
        SocialHarness h;
        net::FakeHttpClient http(h.runtime);
        auto kit = std::make_shared<sdk::ScriptedVKSignInKit>();
        MobileVKManager manager({5123, "5.52", "https://api.vk.test/method/", "friends"}, kit, http, *h.clock,
                                h.log);
        std::vector<std::pair<std::string, std::string>> heard;
        // Declared after the manager and heard, so the listeners are destroyed before the things
        // they refer to.
        std::vector<events::ScopedListener> listeners;
        for (const char* type :
             {VKEvent::ON_LOGIN_SUCCESS, VKEvent::ON_LOGIN_ERROR, VKEvent::ON_LOGIN_CANCELED}) {
            listeners.emplace_back(manager, type, [&heard](events::Event& event) {
                const auto& e = dynamic_cast<const VKEvent&>(event);
                // dataAs gives null when the event carries something other than a record. A record
                // is noted as "-" plus its user id ("-77"), a text as itself, and no data as "-".
                const AuthSocialData* record = e.dataAs<AuthSocialData>();
                heard.emplace_back(e.type(), record                ? "-" + record->userId.value_or("")
                                             : e.data().hasValue() ? e.data().toString()
                                                                   : "-");
            });
        }
        // No answer is queued, so the login stays open until answerAuthorize is called.
        manager.login();
        EXPECT_TRUE(heard.empty()) << "the kit has not answered yet";
        kit->answerAuthorize(c.answer);
        kit->answerAuthorize(c.answer);  // a second answer is not heard
        // The success row holds "-" in the table, but its event carries the record, which was
        // noted as "-77".
        const std::string data = std::string(c.type) == VKEvent::ON_LOGIN_SUCCESS ? "-77" : c.data;
        EXPECT_EQ(heard, (std::vector<std::pair<std::string, std::string>>{{c.type, data}}));
        EXPECT_EQ(manager.hasConnector(), c.connector);
    }
}

TEST_F(VKPhoneRealmTest, FailuresOfTheKitEndTheSignInWithTheRealmsTexts) {
    // logged is null where the log is not checked, as for the refusal.
    struct Case {
        const char* name;
        bool initThrows;
        Answer answer;
        const char* event;
        const char* logged;  // at error level
    };
    // A token without a user id is not enough: it ends as an error with nothing after the colon. A
    // refusal is a cancel, not an error.
    const Case cases[] = {
        {"kit does not start", true, {}, SocialEvent::ON_AUTH_ERROR, "Init VK error: kit start failed"},
        {"kit error",
         false,
         {"Network is unreachable", std::nullopt},
         SocialEvent::ON_AUTH_ERROR,
         "Login error: Network is unreachable"},
        {"no user id", false, {std::nullopt, tokenOf("")}, SocialEvent::ON_AUTH_ERROR, "On auth error: "},
        {"refusal", false, {"user denied", std::nullopt}, SocialEvent::ON_AUTH_CANCEL, nullptr},
    };
    // All rows share one service, so this also shows that a failed or cancelled attempt does not
    // block the next one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit->initializeThrows = c.initThrows;
        // Assigned rather than appended, so an answer left unused when the kit did not start
        // cannot reach the next row.
        kit->authorizeAnswers = {c.answer};
        EventRecorder events(h.service(), {SocialEvent::ON_AUTH_COMPLETE, SocialEvent::ON_AUTH_ERROR,
                                           SocialEvent::ON_AUTH_CANCEL});
        h.service().auth("VK_MOBILE");
        EXPECT_EQ(events.types, Events{c.event});
        if (c.logged) {
            // The log is not cleared between rows, so the expected text of each row has to differ
            // from the others.
            EXPECT_TRUE(h.log->contains(logging::LogLevel::Error, c.logged));
        }
        EXPECT_EQ(h.storedText(), "");
        EXPECT_FALSE(h.service().isAuthorized());
    }
}

TEST_F(VKPhoneRealmTest, AStoredRecordIsTakenUnchangedAndItsExpiredTokenShowsAtTheApi) {
    EventRecorder events(h.service(),
                         {SocialEvent::ON_AUTH_FROM_STORED_COMPLETE, SocialEvent::ON_AUTH_FROM_STORED_ERROR,
                          SocialEvent::ON_USER_SOCIAL_MODEL_ERROR});
    // The blank user id is what gets this record refused; its times are the same as in the
    // accepted record below.
    h.storeText(
        R"({"realm":"VK_MOBILE","userId":" ","token":"t","expiresInSeconds":1,"storedTimeSeconds":1})");
    h.service().authFromStoredData();
    EXPECT_EQ(events.types, Events{SocialEvent::ON_AUTH_FROM_STORED_ERROR});
    EXPECT_TRUE(kit->calls.empty()) << "a refused record leaves the kit alone";

    // Stored at second 1 with a life of 1 second, so it ran out at second 2. Restoring does not
    // look at that and completes with the old token.
    h.storeText(
        R"({"realm":"VK_MOBILE","userId":"77","token":"old-vk","expiresInSeconds":1,"storedTimeSeconds":1})");
    events.types.clear();
    h.service().authFromStoredData();
    EXPECT_EQ(events.types, Events{SocialEvent::ON_AUTH_FROM_STORED_COMPLETE});
    EXPECT_EQ(kit->calls, std::vector<std::string>{"initialize 5123 logging"})
        << "no token is asked of the kit";

    // Set after the restore, as the API is the first to notice the expired token. Its code 5 must
    // reach the log.
    usersReply = R"({"error":{"error_code":5,"error_msg":"User authorization failed"}})";
    h.service().getMyUserModel();
    settle();
    EXPECT_EQ(events.types,
              (Events{SocialEvent::ON_AUTH_FROM_STORED_COMPLETE, SocialEvent::ON_USER_SOCIAL_MODEL_ERROR}));
    // One request and no second try, made with the stored token.
    ASSERT_EQ(apiUrls.size(), 1u);
    EXPECT_NE(apiUrls[0].find("access_token=old-vk"), std::string::npos);
    EXPECT_TRUE(h.log->contains(logging::LogLevel::Error, "Get user profile error: VKResponseDataParser 5"));
}

TEST_F(VKPhoneRealmTest, LogoutEndsWhenTheKitUpdatesItsToken) {
    for (const bool signsOut : {true, false}) {
        SCOPED_TRACE(signsOut);
        // contains looks through the whole log, so the first round's "logout successful" would
        // spoil the second round.
        h.log->clear();
        kit->authorizeAnswers = {{std::nullopt, tokenOf("77")}};
        // Holds back the kit's answer to logout, so the state in between can be checked.
        kit->logoutAnswers = false;
        kit->logoutSignsOut = signsOut;
        h.service().auth("VK_MOBILE");
        ASSERT_TRUE(h.service().isAuthorized());
        h.service().logout();
        EXPECT_EQ(kit->calls.back(), "logout");
        // The record is removed at once, before the kit has confirmed anything.
        EXPECT_EQ(h.storedText(), "");
        EXPECT_FALSE(h.log->contains(logging::LogLevel::Debug, "logout successful"));
        // The kit's token update settles the logout: token gone means success, token still there
        // means "logout error: ".
        kit->updateAccessToken();
        EXPECT_EQ(h.log->contains(logging::LogLevel::Debug, "logout successful"), signsOut);
        EXPECT_EQ(h.log->contains(logging::LogLevel::Error, "logout error: "), !signsOut);
        // With signsOut false the kit may keep its token; dropping it makes the rounds independent
        // of their order.
        kit->token.reset();
    }
}

}  // namespace
}  // namespace qx::social
