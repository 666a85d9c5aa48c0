/*
 * Plays the Odnoklassniki web sign-in through the social service, from the consent page to the
 * signed API reads, with scripted answers in place of the network. One request handler stands for
 * both the page and the API, and the fixture's string members choose what it answers. A test sets
 * those members first, then calls the service, then settles the runtime, and only then looks at
 * the events, the stored record or the recorded addresses. Reads follow a sign-in, because they
 * carry its token and are signed with its session secret. The signature and the host shown in the
 * dialog are checked on their own, without the fixture.
 */
#include <gtest/gtest.h>

#include "SocialHarness.h"
#include "core/input/KeyboardEvent.h"
#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/scene/Image.h"
#include "platform/scene/Stage.h"
#include "platform/ui/controls/Label.h"
#include "social/model/SocialEvent.h"
#include "social/network/Md5.h"
#include "social/network/OKAPIConnector.h"
#include "social/panel/IStageOrientation.h"
#include "social/panel/WebSignInDialogView.h"
#include "social/realms/SocialImplFactory.h"
#include "social/realms/SocialOKMobile.h"

namespace qx::social {
namespace {

using testing::EventRecorder;
using testing::SocialHarness;
using Events = std::vector<std::string>;

constexpr const char* kToken = "ok-fake-token-4d1e";
constexpr const char* kSecret = "ok-fake-secret-88b0";
constexpr const char* kPublicKey = "MQWTRNHSKJXVYFPUZ";

// Returns the text after the first "key=" up to the next & or #, or an empty string if the key is
// absent. Nothing is decoded, so callers compare with percent-encoded text such as "%2C". When no
// separator follows, npos - start is a very large count, and substr stops at the end of the
// address.
std::string parameterOf(const std::string& url, const std::string& key) {
    const auto at = url.find(key + "=");
    if (at == std::string::npos) {
        return {};
    }
    const auto start = at + key.size() + 1;
    return url.substr(start, url.find_first_of("&#", start) - start);
}

// Odnoklassniki's sign-in page and REST API as a script over the fake HTTP client.
class OKRealmTest : public ::testing::Test {
protected:
    // The two hosts differ so that the handler can tell the page from the API by the start of the
    // address. All mappings are in place before a test first asks for the service.
    OKRealmTest() {
        h.runtime.facts().screenWidth = 1138;
        h.runtime.facts().screenHeight = 640;
        h.properties.prepareConfigs("ok.webHost = https://ok.test\nok.apiHost = https://api.ok.test\n");
        h.injector.map<net::IHttpClient>().toValue(http);
        h.injector.map<PriorityKeyDownEventDispatcher>().toValue(keys);
        h.injector.map<IStageOrientation>().toValue(orientation);
        stage.setViewport(1138, 640);
        h.injector.map<scene::Stage>().toValue(stage);
        http.setHandler([this](const net::HttpRequest& request) { return answer(request); });
    }

    // Tries the sign-in page first and takes everything else for an API request. Only the latter
    // goes into restUrls, so its indexes count reads and are not moved by the sign-in.
    net::FakeHttpClient::Answer answer(const net::HttpRequest& request) {
        const std::string url = net::FakeHttpClient::fullUrl(request);
        if (url.rfind("https://ok.test/oauth/authorize", 0) == 0) {
            pageUrl = url;
            // The page's own state goes back in the redirect, as a real provider would return it.
            // It is new data on each attempt, so the script reads it from the request instead of
            // using a fixed text.
            const std::string state = parameterOf(url, "state");
            if (consent == "page") {
                // A plain page with no redirect: the attempt stays open, with the dialog on the
                // stage, until the test cancels it.
                return net::HttpResponse{200, {}, "<html>OK login</html>"};
            }
            // The values follow a #, so they arrive in the fragment of the redirect address and
            // not in its query.
            std::string location = "https://api.ok.test/blank.html#";
            if (consent == "allow") {
                location += std::string("access_token=") + kToken + "&session_secret_key=" + kSecret +
                            "&expires_in=" + expiresIn + "&state=" + state;
            } else if (consent == "noExpiry") {
                location += std::string("access_token=") + kToken + "&session_secret_key=" + kSecret +
                            "&state=" + state;
            } else if (consent == "deny") {
                location += "error=access_denied&state=" + state;
            }
            return net::HttpResponse{302, {{"location", location}}, ""};
        }
        restUrls.push_back(url);
        const std::string method = parameterOf(url, "method");
        if (method == "users.getCurrentUser") {
            return net::HttpResponse{200, {}, userReply};
        }
        if (method == "friends.getAppUsers") {
            return net::HttpResponse{200, {}, friendsReply};
        }
        // Every method that is not one of the two above gets the group reply.
        return net::HttpResponse{200, {}, groupReply};
    }

    void settle() {
        for (int i = 0; i < 5; ++i) {
            h.runtime.advance(0);
        }
    }
    // Starts an attempt and lets it run as far as the consent allows. With "page" it is still open
    // on return; with the other values used here it has ended.
    void signIn() {
        h.service().auth(SocialOKMobile::REALM);
        settle();
    }
    // Presses and lifts at the same point, the node's centre, with one touch id and 30 between the
    // two times. The centre is turned into stage coordinates first, since the node's own size says
    // nothing of where it stands.
    void tap(scene::Node& node) {
        const scene::Point at = node.localToGlobal({node.width() / 2, node.height() / 2});
        stage.processTouch(1, scene::TouchPhase::Began, at, 0);
        stage.processTouch(1, scene::TouchPhase::Ended, at, 30);
    }
    // Looks only at the stage's direct children. A null result is how the tests see that the
    // dialog is gone.
    WebSignInDialogView* dialogView() const {
        for (std::size_t i = 0; i < stage.numChildren(); ++i) {
            if (auto* view = dynamic_cast<WebSignInDialogView*>(stage.childAt(i))) {
                return view;
            }
        }
        return nullptr;
    }
    // Takes the first image directly on the stage for the cancel button, so a further image placed
    // there ahead of it would be found instead.
    scene::Image* cancelButton() const {
        for (std::size_t i = 0; i < stage.numChildren(); ++i) {
            if (auto* image = dynamic_cast<scene::Image*>(stage.childAt(i))) {
                return image;
            }
        }
        return nullptr;
    }

    // What the realm holds goes before the service that owns the realm.
    PriorityKeyDownEventDispatcher keys{nullptr};
    std::shared_ptr<KeptStageOrientation> orientation = std::make_shared<KeptStageOrientation>();
    scene::Stage stage;
    SocialHarness h;
    // Built from the harness's runtime, so it must stay below the harness.
    net::FakeHttpClient http{h.runtime};
    // Chooses the page's answer: "allow" redirects with everything, "noExpiry" leaves out
    // expires_in, "deny" redirects with an error, and "page" does not redirect at all.
    std::string consent = "allow";
    std::string expiresIn = "86400";
    std::string pageUrl;
    std::vector<std::string> restUrls;
    std::string userReply =
        R"({"uid":"5123","first_name":"Ann","last_name":"Lee","gender":"female","pic_1":"https://i.ok.test/1",)"
        R"("pic_3":"https://i.ok.test/3","pic_4":"https://i.ok.test/4","birthday":"1990-02-03"})";
    std::string friendsReply = R"({"uids":["11","12"]})";
    std::string groupReply = R"([{"group_id":"1","uid":"5123","status":"ACTIVE"}])";
};

TEST(OKAPIConnectorTest, SignsTheSortedPairsWithTheSessionSecret) {
    EXPECT_EQ(OKAPIConnector::signature(
                  {{"application_key", "K"}, {"method", "friends.getAppUsers"}, {"format", "json"}}, "S"),
              md5Hex("application_key=Kformat=jsonmethod=friends.getAppUsersS"));
    // The order ignores case; the text keeps it.
    EXPECT_EQ(OKAPIConnector::signature({{"b", "2"}, {"A", "1"}, {"c", "3"}}, ""), md5Hex("A=1b=2c=3"));
    // The pairs come in mixed order and are signed by sorted key: application_key, format,
    // group_id, method, uids. They are joined as key=value with nothing between them, and the
    // secret goes last without a key, hence "uids=7S".
    EXPECT_EQ(OKAPIConnector::signature({{"method", "group.getUserGroupsByIds"},
                                         {"uids", "7"},
                                         {"group_id", "9"},
                                         {"format", "json"},
                                         {"application_key", "K"}},
                                        "S"),
              md5Hex("application_key=Kformat=jsongroup_id=9method=group.getUserGroupsByIdsuids=7S"));
}

TEST(WebSignInDialogViewTest, ShowsTheHostOnlyOfAnAddress) {
    struct Case {
        const char* url;
        const char* host;
    };
    // The cases cut off the scheme, the path, the query, the fragment and a user name with its
    // password, and keep a port. An address without a scheme still gives its host.
    for (const Case& c : {Case{"https://ok.ru/oauth/authorize?client_id=1&state=x", "ok.ru"},
                          Case{"http://127.0.0.1:8123/blank.html#access_token=secret", "127.0.0.1:8123"},
                          Case{"https://user:pw@id.example.com?x=1", "id.example.com"},
                          Case{"oauth.vk.com/authorize", "oauth.vk.com"}}) {
        EXPECT_EQ(WebSignInDialogView::hostOf(c.url), c.host) << c.url;
    }
}

TEST_F(OKRealmTest, ConsentSignsInWithTheSessionKeyAndSignedReads) {
    EventRecorder events(
        h.service(), {SocialEvent::ON_AUTH_COMPLETE, SocialEvent::ON_AUTH_ERROR, SocialEvent::ON_AUTH_CANCEL,
                      SocialEvent::ON_USER_SOCIAL_MODEL_RESULT, SocialEvent::ON_USER_FRIENDS_RESULT});
    signIn();
    ASSERT_EQ(events.types, Events{SocialEvent::ON_AUTH_COMPLETE});
    EXPECT_EQ(parameterOf(pageUrl, "layout"), "m");
    // The address is the API host with /blank.html, the same one the script redirects to, here in
    // its percent-encoded form.
    EXPECT_EQ(parameterOf(pageUrl, "redirect_uri"), "https%3A%2F%2Fapi.ok.test%2Fblank.html");
    const auto stored = nlohmann::json::parse(h.storedText());
    EXPECT_EQ(stored.at("sessionSecretKey"), kSecret);
    EXPECT_EQ(stored.at("expiresInSeconds"), 86400);
    // The dialog holds the screen's orientation while it is open, so a finished sign-in has to
    // give it back and take the button away.
    EXPECT_TRUE(orientation->autoOrients());
    EXPECT_EQ(cancelButton(), nullptr);

    h.service().getMyUserModel();
    // Both reads are asked for before the runtime runs. They go out in the order of the calls, so
    // the friends request is restUrls[1].
    h.service().getMyFriends();
    settle();
    ASSERT_EQ(events.types.size(), 3u);
    const UserSocialModel& profile = *h.service().userSocialModel();
    EXPECT_EQ(profile.nickName, "AnnLee") << "the base rule takes the blank out";
    EXPECT_EQ(profile.gender, 1);
    EXPECT_EQ(profile.photoSmall, std::optional<std::string>("https://i.ok.test/1"));
    EXPECT_EQ(profile.photoOriginal, std::optional<std::string>("https://i.ok.test/4"));
    EXPECT_EQ(profile.link, std::optional<std::string>("https://ok.test/profile/5123"));
    EXPECT_EQ(h.service().friendsIds(), (std::vector<std::string>{"11", "12"}));
    const server::AuthData data = h.service().authData();
    EXPECT_EQ(data.socialId, "5123");
    EXPECT_EQ(data.authKey, kToken);
    EXPECT_EQ(data.sessionKey, std::optional<std::string>(kSecret));

    ASSERT_EQ(restUrls.size(), 2u);
    const std::string& friends = restUrls[1];
    EXPECT_EQ(friends.rfind("https://api.ok.test/fb.do?", 0), 0u) << friends;
    // The signed text has only application_key, format and method, followed by the session secret.
    // The access token travels in the address but is no part of the signature.
    EXPECT_EQ(parameterOf(friends, "sig"), md5Hex(std::string("application_key=") + kPublicKey +
                                                  "format=jsonmethod=friends.getAppUsers" + kSecret));
    EXPECT_EQ(parameterOf(friends, "access_token"), kToken);
    EXPECT_FALSE(h.logHolds(kToken));
    EXPECT_FALSE(h.logHolds(kSecret));
}

TEST_F(OKRealmTest, TheProfilesNameAndGender) {
    struct Case {
        const char* reply;
        // Only the exact lower-case words count: "male" gives 2, and "female" gives 1 in the test
        // above. "FEMALE" and a missing gender both give 0.
        int gender;
    };
    const Case cases[] = {
        {R"({"uid":"1","first_name":"Anna","last_name":"Lee","gender":"male"})", 2},
        {R"({"uid":"1","first_name":"Ann","gender":"FEMALE"})", 0},
        {R"({"uid":1,"first_name":"Maxim"})", 0},
    };
    signIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // The handler reads this member at each request, so one sign-in serves all the cases. The
        // last case sends the uid as a number and must still end up as the text "1".
        userReply = c.reply;
        h.service().getMyUserModel();
        settle();
        ASSERT_TRUE(h.service().userSocialModel());
        EXPECT_EQ(h.service().userSocialModel()->gender, c.gender);
        EXPECT_EQ(h.service().userSocialModel()->userIdSocial, std::optional<std::string>("1"));
    }
    EXPECT_EQ(parameterOf(restUrls.back(), "fields"),
              "UID%2CFIRST_NAME%2CLAST_NAME%2CGENDER%2CPIC_1%2CPIC_3%2CPIC_4%2CBIRTHDAY");
    // The realm's candidate; the base's nickname rule comes after it.
    std::unique_ptr<ISocial> made =
        SocialImplFactory(h.injector).getSocialInstanceByRealm(SocialOKMobile::REALM);
    // The realm is made directly, because the service shows the nickname only after the base rule
    // has changed it. The cast to a reference throws if the factory gave some other type.
    auto& realm = dynamic_cast<SocialOKMobile&>(*made);
    // The four letters of "Anna" stand alone although a last name is there, while the three of
    // "Ann" get the last name added, with a blank: "Ann Lee".
    EXPECT_EQ(realm.profileFrom(nlohmann::json::parse(cases[0].reply)).nickName, "Anna");
    EXPECT_EQ(realm.profileFrom(nlohmann::json::parse(R"({"uid":"1","first_name":"Ann","last_name":"Lee"})"))
                  .nickName,
              "Ann Lee");
    // With neither name there is nothing to build a nickname from, so the call throws. Through the
    // service, the same reply ends as a log entry.
    EXPECT_THROW(realm.profileFrom(nlohmann::json::parse(R"({"uid":"1"})")), std::exception);
    userReply = R"({"uid":"1"})";
    h.service().getMyUserModel();
    settle();
    EXPECT_TRUE(h.log->contains(logging::LogLevel::Error, "Invalid user social data "));
}

TEST_F(OKRealmTest, RefusalsCancelsAndAMissingLifetimeEndTheAttempt) {
    struct Case {
        const char* name;
        const char* consent;
        // None marks the attempts that end by themselves through a redirect. The other values need
        // the "page" consent, since they act on an open dialog.
        enum { None, BackKey, ControlB, Button } cancel;
        const char* event;
    };
    for (const Case& c : {Case{"deny", "deny", Case::None, SocialEvent::ON_AUTH_CANCEL},
                          Case{"back key", "page", Case::BackKey, SocialEvent::ON_AUTH_CANCEL},
                          Case{"control b", "page", Case::ControlB, SocialEvent::ON_AUTH_CANCEL},
                          Case{"cancel button", "page", Case::Button, SocialEvent::ON_AUTH_CANCEL},
                          Case{"no expires_in", "noExpiry", Case::None, SocialEvent::ON_AUTH_ERROR}}) {
        SCOPED_TRACE(c.name);
        // Set before signIn(), which already runs the page request that reads it.
        consent = c.consent;
        EventRecorder events(h.service(), {SocialEvent::ON_AUTH_COMPLETE, SocialEvent::ON_AUTH_ERROR,
                                           SocialEvent::ON_AUTH_CANCEL});
        signIn();
        if (c.cancel != Case::None) {
            EXPECT_TRUE(events.types.empty()) << "a page without redirect waits";
            EXPECT_FALSE(orientation->autoOrients()) << "the screen does not turn under the dialog";
            scene::Image* button = cancelButton();
            ASSERT_NE(button, nullptr);
            // Beside the dialog's top right corner, a sixth of its height square.
            const double w = stage.stageWidth() / 10.0 * 8, hh = 320 / 10.0 * 8.5;
            EXPECT_NEAR(button->x(), (stage.stageWidth() - w) / 2 + w, 1e-9);
            EXPECT_NEAR(button->y(), (320 - hh) / 2, 1e-9);
            EXPECT_NEAR(button->width(), hh / 6, 1e-9);
            // Where the dialog is, the scene names the network and the host; the page is shown.
            WebSignInDialogView* view = dialogView();
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(view->networkLabel()->text(), "Odnoklassniki");
            EXPECT_EQ(view->host(), "ok.test");
            EXPECT_FALSE(view->isLoading());
            EXPECT_NEAR(view->x(), (stage.stageWidth() - w) / 2, 1e-9);
            EXPECT_LT(stage.childIndex(*view), stage.childIndex(*button)) << "the button stays on top";
            if (c.cancel == Case::BackKey) {
                EXPECT_TRUE(keys.onKeyDown(KeyboardEvent::BACK));
            } else if (c.cancel == Case::ControlB) {
                // False means that the key was not taken. The dialog is still open after it, and
                // so the next call, with the control flag set, can cancel.
                EXPECT_FALSE(keys.onKeyDown(KeyboardEvent::KEY_B)) << "B alone is no cancel";
                EXPECT_TRUE(keys.onKeyDown(KeyboardEvent::KEY_B, true));
            } else {
                tap(*button);
            }
        }
        settle();
        // The whole list is compared, so a second event for the same attempt would fail as well.
        EXPECT_EQ(events.types, Events{c.event});
        EXPECT_TRUE(orientation->autoOrients());
        EXPECT_EQ(cancelButton(), nullptr);
        EXPECT_EQ(dialogView(), nullptr);
        EXPECT_EQ(h.storedText(), "");
    }
    // Comes from the case without expires_in. On the web path a missing lifetime is an error,
    // whereas the extension's reply without one is stored as -1.
    EXPECT_TRUE(h.log->contains(logging::LogLevel::Error, "On auth error: "));
    // The redirect without a lifetime carries both values, so a message that quoted the address
    // would be caught here.
    EXPECT_FALSE(h.logHolds(kToken));
    EXPECT_FALSE(h.logHolds(kSecret));
}

TEST_F(OKRealmTest, AStoredRecordNeedsItsSessionKeyAndALiveToken) {
    struct Case {
        const char* name;
        const char* record;
        bool valid;
    };
    const Case cases[] = {
        {"never expires",
         R"({"realm":"OK_MOBILE","token":"t","sessionSecretKey":"s","expiresInSeconds":-1,"storedTimeSeconds":1})",
         true},
        {"ran out",
         R"({"realm":"OK_MOBILE","token":"t","sessionSecretKey":"s","expiresInSeconds":10,"storedTimeSeconds":1})",
         false},
        {"no session key",
         R"({"realm":"OK_MOBILE","token":"t","sessionSecretKey":" ","expiresInSeconds":-1,"storedTimeSeconds":1})",
         false},
    };
    // Moves the clock past the second record's end: stored at 1 with 10 seconds to live, it runs
    // out at 11. A lifetime of -1 has no end, and a session key of one blank counts as none.
    h.advanceSeconds(100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h.storeText(c.record);
        // A new recorder for each record, so the list holds this attempt's events alone.
        EventRecorder events(
            h.service(), {SocialEvent::ON_AUTH_FROM_STORED_COMPLETE, SocialEvent::ON_AUTH_FROM_STORED_ERROR});
        h.service().authFromStoredData();
        settle();
        EXPECT_EQ(events.types, Events{c.valid ? SocialEvent::ON_AUTH_FROM_STORED_COMPLETE
                                               : SocialEvent::ON_AUTH_FROM_STORED_ERROR});
    }
}

TEST_F(OKRealmTest, FriendsAndGroupReplies) {
    signIn();
    EventRecorder events(h.service(),
                         {SocialEvent::ON_USER_FRIENDS_RESULT, SocialEvent::ON_USER_FRIENDS_ERROR});
    // An empty uids list is a valid answer with no friends. An object without uids and an API
    // error both give the error event.
    for (const char* reply : {R"({"uids":[]})", R"({"other":1})", R"({"error_code":102})"}) {
        friendsReply = reply;
        h.service().getMyFriends();
        settle();
    }
    EXPECT_EQ(events.types, (Events{SocialEvent::ON_USER_FRIENDS_RESULT, SocialEvent::ON_USER_FRIENDS_ERROR,
                                    SocialEvent::ON_USER_FRIENDS_ERROR}));
    EXPECT_TRUE(h.log->contains(logging::LogLevel::Error, "Get friends error: OKResponseDataParser 102"));

    struct Group final : IIsGroupMemberSocialListener {
        // The listener is passed by reference and answered while the runtime settles, so it has to
        // live beyond the call itself.
        std::vector<bool> answers;
        void isGroupMemberSocialListener(bool member) override { answers.push_back(member); }
    } group;
    // The first entry decides: BLOCKED ahead of ACTIVE gives false. An empty list, an error and an
    // object that is not in a list also answer false, so the listener hears exactly one answer per
    // question.
    for (const char* reply : {R"([{"status":"MODERATOR"}])", R"([{"status":"BLOCKED"},{"status":"ACTIVE"}])",
                              "[]", R"({"error_code":102})", R"({"status":"ACTIVE"})"}) {
        groupReply = reply;
        h.service().groupIsMember("5123", group);
        settle();
    }
    EXPECT_EQ(group.answers, (std::vector<bool>{true, false, false, false, false}));
    EXPECT_NE(restUrls.back().find("group_id=" + std::string(SocialOKMobile::GROUP_ID)), std::string::npos);
    EXPECT_NE(restUrls.back().find("uids=5123"), std::string::npos);
}

TEST_F(OKRealmTest, AnExpiredTokenShowsAtTheProfile) {
    signIn();
    // The script sends this with HTTP status 200, so the realm has to find the failure by the
    // error_code in the body.
    userReply = R"({"error_code":102,"error_msg":"PARAM_SESSION_EXPIRED"})";
    h.service().getMyUserModel();
    settle();
    EXPECT_TRUE(h.log->contains(logging::LogLevel::Error, "Get profile error: OKResponseDataParser 102"));
}

}  // namespace
}  // namespace qx::social
