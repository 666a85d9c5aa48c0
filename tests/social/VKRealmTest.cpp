/*
 * Runs the VK_MOBILE realm without a device kit, signing in through a web page whose host is
 * played by a fake HTTP client. The consent field picks how the page answers: a redirect carrying
 * a token, a refusal or a blank token, or a plain page that leaves the attempt open. The same
 * handler then serves the API calls for profile, friends and groups. Replies arrive while the
 * runtime advances, so a test calls settle() after each request before it reads events, the stored
 * record or the log. consent and usersReply are read as a request comes in, so they must be set
 * before it is sent.
 */
#include <gtest/gtest.h>

#include "SocialHarness.h"
#include "core/input/KeyboardEvent.h"
#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "platform/net/FakeHttpClient.h"
#include "social/model/SocialEvent.h"

namespace qx::social {
namespace {

using testing::EventRecorder;
using testing::SocialHarness;
using Events = std::vector<std::string>;

// Unusual enough that a search of the whole log for it means something.
constexpr const char* kToken = "vk-fake-token-7f3a";

// VK's sign-in page and API as a script over the fake HTTP client.
class VKRealmTest : public ::testing::Test {
protected:
    // The key dispatcher is mapped as the fixture's own object, so a test can press the back key
    // on the one the sign-in listens to.
    VKRealmTest() {
        h.runtime.facts().screenWidth = 1138;
        h.runtime.facts().screenHeight = 640;
        h.properties.prepareConfigs(
            "vk.oauthHost = https://oauth.vk.test\nvk.apiHost = https://api.vk.test\n");
        h.injector.map<net::IHttpClient>().toValue(http);
        h.injector.map<PriorityKeyDownEventDispatcher>().toValue(keys);
        http.setHandler([this](const net::HttpRequest& request) { return answer(request); });
    }

    net::FakeHttpClient::Answer answer(const net::HttpRequest& request) {
        const std::string url = net::FakeHttpClient::fullUrl(request);
        if (url.rfind("https://oauth.vk.test/authorize", 0) == 0) {
            // Takes the 32 characters after "state=", which is 6 long. As OAuth asks, each
            // redirect with an outcome hands the same state back, so the answer can be matched to
            // its attempt.
            const std::string state = url.substr(url.find("state=") + 6, 32);
            // A plain 200 has no redirect to read an outcome from, so the sign-in goes on waiting.
            if (consent == "page") {
                return net::HttpResponse{200, {}, "<html>VK login</html>"};
            }
            // The outcome stands after the "#", as in OAuth's implicit flow, and is read from the
            // location header.
            std::string location = "https://oauth.vk.test/blank.html#";
            if (consent == "allow") {
                location +=
                    std::string("access_token=") + kToken + "&expires_in=86400&user_id=77&state=" + state;
            } else if (consent == "deny") {
                location +=
                    "error=access_denied&error_reason=user_denied&error_description=User%20denied&state=" +
                    state;
            } else if (consent == "blank") {
                // Everything is present except the token's value. This must end as an error, not
                // as a cancel and not as a sign-in.
                location += "access_token=&expires_in=86400&user_id=77&state=" + state;
            }
            return net::HttpResponse{302, {{"location", location}}, ""};
        }
        if (url.rfind("https://api.vk.test/method/users.get", 0) == 0) {
            return net::HttpResponse{200, {}, usersReply};
        }
        if (url.rfind("https://api.vk.test/method/groups.isMember", 0) == 0) {
            return net::HttpResponse{200, {}, R"({"response":1})"};
        }
        // Whatever matches no prefix above gets the friends list, which the test expects as the
        // texts "1" and "2".
        return net::HttpResponse{200, {}, R"({"response":[1,2]})"};
    }

    // Needed after auth as well, because the page itself is fetched over HTTP. Several passes let
    // a reply cause further work that still gets done.
    void settle() {
        for (int i = 0; i < 5; ++i) {
            h.runtime.advance(0);
        }
    }

    SocialHarness h;
    net::FakeHttpClient http{h.runtime};
    PriorityKeyDownEventDispatcher keys{nullptr};
    // One of "allow", "deny", "blank" or "page".
    std::string consent = "allow";
    // The id is a number here, yet the profile must hold it as the text "77".
    std::string usersReply =
        R"({"response":[{"id":77,"first_name":"Ivan","last_name":"Petrov","sex":2,)"
        R"("photo_50":"https://pics.vk.test/50.jpg","photo_200_orig":"https://pics.vk.test/o.jpg"}]})";
};

TEST_F(VKRealmTest, ConsentSignsInReadsTheProfileAndFriends) {
    EventRecorder events(
        h.service(), {SocialEvent::ON_AUTH_COMPLETE, SocialEvent::ON_AUTH_ERROR, SocialEvent::ON_AUTH_CANCEL,
                      SocialEvent::ON_USER_SOCIAL_MODEL_RESULT, SocialEvent::ON_USER_FRIENDS_RESULT});
    h.service().auth("VK_MOBILE");
    settle();
    ASSERT_EQ(events.types, Events{SocialEvent::ON_AUTH_COMPLETE});
    const auto stored = nlohmann::json::parse(h.storedText());
    EXPECT_EQ(stored.at("userId"), "77");
    EXPECT_EQ(stored.at("expiresInSeconds"), 86400);
    EXPECT_TRUE(stored.at("storedTimeSeconds").is_number());
    // The access token is what the service hands out as authKey.
    EXPECT_EQ(h.service().authData().authKey, kToken);

    h.service().getMyUserModel();
    h.service().getMyFriends();
    settle();
    EXPECT_EQ(events.types.size(), 3u);
    const UserSocialModel& profile = *h.service().userSocialModel();
    EXPECT_EQ(profile.userIdSocial, std::optional<std::string>("77"));
    EXPECT_EQ(profile.nickName, "Ivan");
    EXPECT_EQ(profile.gender, 2);
    // With this reply, which offers no picture beyond photo_200_orig, the original and the big
    // photo are the same.
    EXPECT_EQ(profile.photoOriginal, profile.photoBig);
    EXPECT_EQ(h.service().friendsIds(), (std::vector<std::string>{"1", "2"}));
    // Friends were asked for last, so the last request is theirs.
    const std::string friendsUrl = net::FakeHttpClient::fullUrl(http.requests().back());
    EXPECT_NE(friendsUrl.find("v=5.52"), std::string::npos);
    EXPECT_FALSE(h.logHolds(kToken));
}

TEST_F(VKRealmTest, RefusalBackKeyAndBlankTokenEndTheAttempt) {
    // backKey marks the row in which the page does not redirect and the user has to leave by the
    // key.
    struct Case {
        const char* consent;
        bool backKey;
        const char* event;
    };
    // A refusal on the page and the back key both count as a cancel; the blank token is an error.
    for (const Case& c :
         {Case{"deny", false, SocialEvent::ON_AUTH_CANCEL}, Case{"page", true, SocialEvent::ON_AUTH_CANCEL},
          Case{"blank", false, SocialEvent::ON_AUTH_ERROR}}) {
        SCOPED_TRACE(c.consent);
        consent = c.consent;
        EventRecorder events(h.service(), {SocialEvent::ON_AUTH_COMPLETE, SocialEvent::ON_AUTH_ERROR,
                                           SocialEvent::ON_AUTH_CANCEL});
        h.service().auth("VK_MOBILE");
        settle();
        if (c.backKey) {
            EXPECT_TRUE(events.types.empty()) << "a page without redirect waits";
            // True means the key was taken by the open sign-in. The cancel is checked after
            // another settle().
            EXPECT_TRUE(keys.onKeyDown(KeyboardEvent::BACK));
        }
        settle();
        EXPECT_EQ(events.types, Events{c.event});
        // Neither outcome may leave a record behind, or a later start would restore it.
        EXPECT_EQ(h.storedText(), "");
        EXPECT_FALSE(h.service().isAuthorized());
    }
    EXPECT_FALSE(h.logHolds(kToken));
}

TEST_F(VKRealmTest, AnExpiredStoredTokenShowsAtTheProfile) {
    // The record's life ended at second 2, one second after it was stored.
    h.storeText(
        R"({"realm":"VK_MOBILE","userId":"77","token":"old","expiresInSeconds":1,"storedTimeSeconds":1})");
    EventRecorder events(
        h.service(), {SocialEvent::ON_AUTH_FROM_STORED_COMPLETE, SocialEvent::ON_USER_SOCIAL_MODEL_ERROR});
    h.service().authFromStoredData();
    // The restore completes all the same; the refusal comes with the first API call, and its code
    // 5 goes to the log.
    usersReply = R"({"error":{"error_code":5,"error_msg":"User authorization failed"}})";
    h.service().getMyUserModel();
    settle();
    EXPECT_EQ(events.types,
              (Events{SocialEvent::ON_AUTH_FROM_STORED_COMPLETE, SocialEvent::ON_USER_SOCIAL_MODEL_ERROR}));
    EXPECT_TRUE(h.log->contains(logging::LogLevel::Error, "Get user profile error: VKResponseDataParser 5"));
}

TEST_F(VKRealmTest, GroupMembershipAnswersFromTheApi) {
    h.service().auth("VK_MOBILE");
    settle();
    // The answer comes through this interface instead of an event. Collecting it in a list also
    // shows that it came exactly once.
    struct Listener final : IIsGroupMemberSocialListener {
        std::vector<bool> answers;
        void isGroupMemberSocialListener(bool result) override { answers.push_back(result); }
    } listener;
    h.service().groupIsMember("77", listener);
    settle();
    EXPECT_EQ(listener.answers, std::vector<bool>{true});
}

}  // namespace
}  // namespace qx::social
