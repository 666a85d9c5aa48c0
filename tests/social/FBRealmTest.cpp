/*
 * Signs in to the FB_MOBILE realm through the social service, with a scripted HTTP client
 * answering for the dialog and the Graph API. The handler reads consent and expired at each
 * request, so a test changes the answers by setting those members before its next call. Answers
 * arrive as the manual runtime is advanced, so settle() has to run before the recorded events are
 * checked. The tests then compare the event order, the signed-in data and the stored record.
 */
#include <gtest/gtest.h>

#include "SocialHarness.h"
#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "platform/net/FakeHttpClient.h"
#include "social/model/SocialEvent.h"

namespace qx::social {
namespace {

using testing::EventRecorder;
using testing::SocialHarness;
using Events = std::vector<std::string>;

constexpr const char* kToken = "fb-fake-token-c0de";
constexpr const char* kRedirect = "https://game.test/index_fb.php";

// Facebook's dialog and Graph API as a script: the friends' page holds what the
// request's limit allows of 150 friends.
class FBRealmTest : public ::testing::Test {
protected:
    // The hosts set here have to match the prefixes that answer() looks for. The client is mapped
    // before a test first asks for the service.
    FBRealmTest() {
        h.properties.prepareConfigs(
            std::string("fb.webHost = https://www.fb.test\nfb.graphHost = https://graph.fb.test\n"
                        "fb.redirectURI = ") +
            kRedirect + "\n");
        h.injector.map<net::IHttpClient>().toValue(http);
        http.setHandler([this](const net::HttpRequest& request) { return answer(request); });
    }

    // The order of the checks matters. The dialog comes first, so expired never blocks a sign-in;
    // the expiry error then covers all other addresses; whatever is left after the friends' page
    // gets the profile.
    net::FakeHttpClient::Answer answer(const net::HttpRequest& request) {
        const std::string url = net::FakeHttpClient::fullUrl(request);
        if (url.rfind("https://www.fb.test/v2.8/dialog/oauth", 0) == 0) {
            // Skips the 6 characters of "state=" and takes the 32 after it. The request must carry
            // a state: npos + 6 would wrap round to 5 and cut from the middle of the host.
            const std::string state = url.substr(url.find("state=") + 6, 32);
            const std::string fragment = consent == "deny"
                                             ? "error=access_denied&error_description=Permissions%20error"
                                             : std::string("access_token=") + kToken + "&expires_in=5183999";
            // The state sent goes back in the fragment, next to the token or the error.
            return net::HttpResponse{
                302, {{"location", std::string(kRedirect) + "#" + fragment + "&state=" + state}}, ""};
        }
        // The error comes with status 200, so only the body tells it from a good answer.
        if (expired) {
            return net::HttpResponse{
                200, {}, R"({"error":{"message":"Error validating access token","code":190}})"};
        }
        if (url.rfind("https://graph.fb.test/me/friends", 0) == 0) {
            // stoul stops at the first character that is no digit, so "limit=100&x" reads as 100.
            // The page then holds ids 1000 to 1099.
            const std::size_t limit = std::stoul(url.substr(url.find("limit=") + 6));
            nlohmann::json data = nlohmann::json::array();
            for (std::size_t i = 0; i < std::min<std::size_t>(150, limit); ++i) {
                data.push_back({{"id", std::to_string(1000 + i)}});
            }
            return net::HttpResponse{200, {}, nlohmann::json{{"data", data}}.dump()};
        }
        return net::HttpResponse{200,
                                 {},
                                 R"({"id":"555","first_name":"Al","last_name":"Smith","gender":"female",)"
                                 R"("picture":{"data":{"url":"https://pics.fb.test/a.jpg"}}})"};
    }

    // Takes five turns without moving the clock, because work queued in one turn may need another
    // turn to run.
    void settle() {
        for (int i = 0; i < 5; ++i) {
            h.runtime.advance(0);
        }
    }

    // Declared before http, which is built from its runtime.
    SocialHarness h;
    net::FakeHttpClient http{h.runtime};
    std::string consent = "allow";
    bool expired = false;
};

TEST_F(FBRealmTest, SignInLearnsTheUserIdFromTheProfileAndReadsOnePageOfFriends) {
    EventRecorder events(h.service(),
                         {SocialEvent::ON_AUTH_COMPLETE, SocialEvent::ON_USER_SOCIAL_MODEL_RESULT,
                          SocialEvent::ON_USER_FRIENDS_RESULT});
    h.service().auth("FB_MOBILE");
    settle();
    ASSERT_EQ(events.types, Events{SocialEvent::ON_AUTH_COMPLETE});
    const auto stored = nlohmann::json::parse(h.storedText());
    EXPECT_TRUE(stored.at("userId").is_null()) << "the profile gives the id later";
    EXPECT_EQ(stored.at("expiresInSeconds"), 5183999);

    h.service().getMyUserModel();
    h.service().getMyFriends();
    settle();
    EXPECT_EQ(events.types.size(), 3u);
    // The id is now known in memory, while the stored record keeps its null.
    EXPECT_EQ(h.service().authData().socialId, "555");
    EXPECT_EQ(h.service().userSocialModel()->nickName, "AlSmith");
    EXPECT_EQ(h.service().userSocialModel()->gender, 1);
    // The script has 150 friends, so 100 shows the limit that was sent, and that no second page
    // was added.
    EXPECT_EQ(h.service().friendsIds().size(), 100u);
    EXPECT_TRUE(nlohmann::json::parse(h.storedText()).at("userId").is_null()) << "the store is not rewritten";
    EXPECT_FALSE(h.logHolds(kToken));
}

TEST_F(FBRealmTest, ARefusalIsAnErrorAndAnExpiredTokenShowsAtTheProfile) {
    consent = "deny";
    EventRecorder events(h.service(), {SocialEvent::ON_AUTH_ERROR, SocialEvent::ON_AUTH_FROM_STORED_COMPLETE,
                                       SocialEvent::ON_USER_SOCIAL_MODEL_ERROR});
    h.service().auth("FB_MOBILE");
    settle();
    EXPECT_EQ(events.types, Events{SocialEvent::ON_AUTH_ERROR});
    EXPECT_TRUE(h.log->contains(logging::LogLevel::Error, "Login error:access_denied"));

    // Replaces the stored text directly, so the second half starts from a record and not from the
    // refused sign-in.
    h.storeText(R"({"realm":"FB_MOBILE","token":"old","expiresInSeconds":5256000,"storedTimeSeconds":1})");
    expired = true;
    h.service().authFromStoredData();
    h.service().getMyUserModel();
    settle();
    // The recorder runs through both halves, so the refusal is still first. Restoring completes
    // even with the expired token; the error shows only when the profile is requested.
    EXPECT_EQ(events.types, (Events{SocialEvent::ON_AUTH_ERROR, SocialEvent::ON_AUTH_FROM_STORED_COMPLETE,
                                    SocialEvent::ON_USER_SOCIAL_MODEL_ERROR}));
    EXPECT_TRUE(
        h.log->contains(logging::LogLevel::Error,
                        "Get user profile error: FBResponseDataParser Error validating access token"));
}

}  // namespace
}  // namespace qx::social
