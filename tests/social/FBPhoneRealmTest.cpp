// Facebook on the phones: the realm over the device's Facebook kit (scripted here)
// and the Graph API over the fake HTTP client.
#include <gtest/gtest.h>

#include "SocialHarness.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/sdk/FacebookKit.h"
#include "social/model/SocialEvent.h"
#include "social/realms/FacebookEvent.h"
#include "social/realms/MobileFBManager.h"

namespace qx::social {
namespace {

using testing::EventRecorder;
using testing::SocialHarness;
using Events = std::vector<std::string>;
using Opening = sdk::ScriptedFacebookKit::Opening;
using Closing = sdk::ScriptedFacebookKit::Closing;

constexpr const char* kToken = "fb-phone-token-4a7d";

class FBPhoneRealmTest : public ::testing::Test {
protected:
    FBPhoneRealmTest() {
        h.runtime.facts().platform = runtime::Platform::IOS;
        h.properties.prepareConfigs("fb.appid = 1849\nfb.graphHost = https://graph.fb.test\n");
        h.injector.map<net::IHttpClient>().toValue(http);
        h.injector.map<sdk::IFacebookKit>().toValue(kit);
        kit->token = sdk::FacebookAccessToken{"555", kToken};
        http.setHandler([this](const net::HttpRequest& request) { return answer(request); });
    }

    net::FakeHttpClient::Answer answer(const net::HttpRequest& request) {
        const std::string url = net::FakeHttpClient::fullUrl(request);
        apiUrls.push_back(url);
        if (url.rfind("https://graph.fb.test/me/friends", 0) == 0) {
            return net::HttpResponse{200, {}, R"({"data":[{"id":"8"},{"id":"9"}]})"};
        }
        return net::HttpResponse{200, {}, meReply};
    }

    void settle() {
        for (int i = 0; i < 5; ++i) {
            h.runtime.advance(0);
        }
    }

    SocialHarness h;
    net::FakeHttpClient http{h.runtime};
    std::shared_ptr<sdk::ScriptedFacebookKit> kit = std::make_shared<sdk::ScriptedFacebookKit>();
    std::vector<std::string> apiUrls;
    std::string meReply = R"({"id":"555","first_name":"Anna","last_name":"Berg","gender":"male",)"
                          R"("picture":{"data":{"url":"https://pics.fb.test/a.jpg"}}})";
};

TEST_F(FBPhoneRealmTest, SignsInThroughTheKitWithTheFixedLifetimeAndCallsTheGraphApi) {
    kit->openings.push_back(Opening::Opened);
    EventRecorder events(h.service(),
                         {SocialEvent::ON_AUTH_COMPLETE, SocialEvent::ON_AUTH_ERROR,
                          SocialEvent::ON_USER_SOCIAL_MODEL_RESULT, SocialEvent::ON_USER_FRIENDS_RESULT});
    h.service().auth("FB_MOBILE");
    ASSERT_EQ(events.types, Events{SocialEvent::ON_AUTH_COMPLETE});
    EXPECT_EQ(kit->calls,
              (std::vector<std::string>{"initialize", "setApplicationId 1849", "openSession ui"}));
    EXPECT_EQ(kit->lastPermissions, (std::vector<std::string>{"public_profile", "email"}));
    EXPECT_TRUE(h.log->contains(logging::LogLevel::Debug, "init successful"));
    const auto stored = nlohmann::json::parse(h.storedText());
    EXPECT_EQ(stored.at("realm"), "FB_MOBILE");
    EXPECT_EQ(stored.at("userId"), "555") << "the phone knows the id at sign-in";
    EXPECT_EQ(stored.at("token"), kToken);
    EXPECT_EQ(stored.at("expiresInSeconds"), 5256000) << "whatever the kit's token says";

    h.service().getMyUserModel();
    h.service().getMyFriends();
    settle();
    EXPECT_EQ(events.types.size(), 3u);
    EXPECT_EQ(h.service().userSocialModel()->gender, 2);
    EXPECT_EQ(h.service().friendsIds(), (std::vector<std::string>{"8", "9"}));
    ASSERT_EQ(apiUrls.size(), 2u);
    for (const std::string& url : apiUrls) {
        EXPECT_NE(url.find(std::string("access_token=") + kToken), std::string::npos) << url;
    }
    EXPECT_FALSE(h.logHolds(kToken));
}

// What each outcome of the kit becomes on the manager.
TEST(MobileFBManagerTest, EachOutcomeOfTheKitBecomesOneEvent) {
    struct Case {
        const char* name;
        bool supported;
        bool initThrows;
        std::optional<Opening> opening;  // none: init only
        std::optional<sdk::FacebookAccessToken> token;
        bool tokenThrows;
        std::vector<std::string> heard;
        bool connector;
    };
    const sdk::FacebookAccessToken token{"555", kToken};
    const Case cases[] = {
        {"opened", true, false, Opening::Opened, token, false, {"init_success", "login_success:555"}, true},
        {"failed", true, false, Opening::Failed, token, false, {"init_success", "login_error"}, false},
        {"disabled", true, false, Opening::Disabled, token, false, {"init_success", "login_error"}, false},
        {"cancelled",
         true,
         false,
         Opening::Cancelled,
         token,
         false,
         {"init_success", "login_canceled"},
         false},
        {"opened without token",
         true,
         false,
         Opening::Opened,
         std::nullopt,
         false,
         {"init_success", "login_error"},
         false},
        {"opened, token unreadable",
         true,
         false,
         Opening::Opened,
         token,
         true,
         {"init_success", "login_error"},
         false},
        {"opened, blank token",
         true,
         false,
         Opening::Opened,
         sdk::FacebookAccessToken{"555", ""},
         false,
         {"init_success", "login_error"},
         false},
        {"unsupported", false, false, std::nullopt, token, false, {"init_error"}, false},
        {"kit core fails", true, true, std::nullopt, token, false, {"init_error"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SocialHarness h;
        net::FakeHttpClient http(h.runtime);
        auto kit = std::make_shared<sdk::ScriptedFacebookKit>();
        kit->supported = c.supported;
        kit->initializeThrows = c.initThrows;
        kit->token = c.token;
        kit->tokenThrows = c.tokenThrows;
        MobileFBManager manager({"1849", "https://graph.fb.test", {"public_profile"}}, kit, http, *h.clock,
                                h.log);
        std::vector<std::string> heard;
        std::vector<events::ScopedListener> listeners;
        for (const char* type :
             {FacebookEvent::INIT_SUCCESS, FacebookEvent::INIT_ERROR, FacebookEvent::LOGIN_SUCCESS,
              FacebookEvent::LOGIN_ERROR, FacebookEvent::LOGIN_CANCELED}) {
            listeners.emplace_back(manager, type, [&heard](events::Event& event) {
                const auto& e = dynamic_cast<const FacebookEvent&>(event);
                const AuthSocialData* record = e.dataAs<AuthSocialData>();
                EXPECT_TRUE(record || !e.data().hasValue()) << "the phone's other answers carry nothing";
                heard.push_back(e.type() + (record ? ":" + record->userId.value_or("") : ""));
            });
        }
        manager.init();
        if (c.opening) {
            manager.login();
            kit->finishOpening(*c.opening);
            kit->finishOpening(Opening::Failed);  // only the first outcome is heard
        }
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(manager.hasConnector(), c.connector);
    }
}

TEST_F(FBPhoneRealmTest, ACancelIsLoggedAndAnUnsupportedKitFailsAtInit) {
    EventRecorder events(h.service(), {SocialEvent::ON_AUTH_COMPLETE, SocialEvent::ON_AUTH_ERROR,
                                       SocialEvent::ON_AUTH_CANCEL});
    kit->openings.push_back(Opening::Cancelled);
    h.service().auth("FB_MOBILE");
    EXPECT_EQ(events.types, Events{SocialEvent::ON_AUTH_CANCEL});
    EXPECT_TRUE(h.log->contains(logging::LogLevel::Warn, "Login canceled: "));

    kit->openings.push_back(Opening::Failed);
    h.service().auth("FB_MOBILE");
    EXPECT_TRUE(h.log->contains(logging::LogLevel::Error, "On auth error: Login error:, realm: FB_MOBILE"));

    kit->supported = false;
    const std::size_t opened = std::count(kit->calls.begin(), kit->calls.end(), "openSession ui");
    h.service().auth("FB_MOBILE");
    EXPECT_EQ(events.types,
              (Events{SocialEvent::ON_AUTH_CANCEL, SocialEvent::ON_AUTH_ERROR, SocialEvent::ON_AUTH_ERROR}));
    EXPECT_TRUE(h.log->contains(logging::LogLevel::Error, "On auth error: Init FB error, realm: FB_MOBILE"));
    EXPECT_EQ(std::count(kit->calls.begin(), kit->calls.end(), "openSession ui"), opened)
        << "no session is asked of an unsupported kit";
}

TEST_F(FBPhoneRealmTest, AStoredRecordUsesItsTokenWithoutOpeningASession) {
    h.storeText(R"({"realm":"FB_MOBILE","token":"old-fb","expiresInSeconds":5256000,"storedTimeSeconds":1})");
    EventRecorder events(
        h.service(), {SocialEvent::ON_AUTH_FROM_STORED_COMPLETE, SocialEvent::ON_USER_SOCIAL_MODEL_ERROR});
    h.service().authFromStoredData();
    EXPECT_EQ(events.types, Events{SocialEvent::ON_AUTH_FROM_STORED_COMPLETE});
    EXPECT_EQ(kit->calls, (std::vector<std::string>{"initialize", "setApplicationId 1849"}));

    meReply = R"({"error":{"message":"Error validating access token","code":190}})";
    h.service().getMyUserModel();
    settle();
    ASSERT_EQ(apiUrls.size(), 1u);
    EXPECT_NE(apiUrls[0].find("access_token=old-fb"), std::string::npos);
    EXPECT_TRUE(
        h.log->contains(logging::LogLevel::Error,
                        "Get user profile error: FBResponseDataParser Error validating access token"));
}

TEST(MobileFBManagerTest, LogoutDropsTheConnectorAtOnceAndHearsOneClosingOutcome) {
    struct Case {
        bool supported;
        std::optional<Closing> closing;
        std::vector<std::string> heard;
    };
    for (const Case& c : {Case{true, Closing::Closed, {"logout_success"}},
                          Case{true, Closing::Failed, {"logout_error"}}, Case{false, std::nullopt, {}}}) {
        SCOPED_TRACE(c.heard.empty() ? "unsupported" : c.heard[0]);
        SocialHarness h;
        net::FakeHttpClient http(h.runtime);
        auto kit = std::make_shared<sdk::ScriptedFacebookKit>();
        MobileFBManager manager({"1849", "https://graph.fb.test", {}}, kit, http, *h.clock, h.log);
        AuthSocialData record;
        record.token = kToken;
        manager.initFromStoredData(record);
        ASSERT_TRUE(manager.hasConnector());
        std::vector<std::string> heard;
        events::ScopedListener success(manager, FacebookEvent::LOGOUT_SUCCESS,
                                       [&](events::Event& e) { heard.push_back(e.type()); });
        events::ScopedListener failure(manager, FacebookEvent::LOGOUT_ERROR,
                                       [&](events::Event& e) { heard.push_back(e.type()); });
        kit->supported = c.supported;
        manager.logout();
        EXPECT_FALSE(manager.hasConnector()) << "before the kit confirms";
        EXPECT_TRUE(heard.empty());
        if (c.closing) {
            kit->finishClosing(*c.closing);
            kit->finishClosing(Closing::Closed);
        }
        EXPECT_EQ(heard, c.heard);
        bool refused = false;
        manager.getProfileAsync("id", Handler<nlohmann::json>([](const nlohmann::json&) {},
                                                              [&](const async::Error& error) {
                                                                  try {
                                                                      std::rethrow_exception(error);
                                                                  } catch (const std::exception& e) {
                                                                      refused =
                                                                          std::string(e.what()) ==
                                                                          MobileFBManager::API_NOT_CONNECTED;
                                                                  }
                                                              }));
        EXPECT_TRUE(refused) << "answered, not thrown, once the connector is gone";
    }
}

TEST(FacebookEventTest, ACopyKeepsItsClassAndTheTextFormNamesItWithoutTheToken) {
    AuthSocialData record;
    record.userId = "555";
    record.token = kToken;
    const FacebookEvent event(FacebookEvent::LOGIN_SUCCESS, record);
    const std::unique_ptr<events::Event> copy = event.clone();
    ASSERT_TRUE(events::isExactly<FacebookEvent>(*copy));
    const auto& same = static_cast<const FacebookEvent&>(*copy);
    EXPECT_EQ(same.type(), "login_success");
    ASSERT_NE(same.dataAs<AuthSocialData>(), nullptr);
    EXPECT_EQ(same.dataAs<AuthSocialData>()->userId, std::optional<std::string>("555"));
    const std::string text = event.toString();
    EXPECT_EQ(text.rfind("[SocialFBEvent type=\"login_success\" data=", 0), 0u) << text;
    EXPECT_NE(text.find("bubbles=false cancelable=false eventPhase=0]"), std::string::npos) << text;
    EXPECT_EQ(text.find(kToken), std::string::npos) << text;
}

}  // namespace
}  // namespace qx::social
