// Odnoklassniki on Android: our extension's three calls and its notices, and the
// realm's sign-in through it.
#include <gtest/gtest.h>

#include "SocialHarness.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/sdk/NativeExtensionFactories.h"
#include "social/accounts/OdnoklassnikiManager.h"
#include "social/model/SocialEvent.h"
#include "social/realms/SocialOKMobile.h"

namespace qx::social {
namespace {

using testing::EventRecorder;
using Events = std::vector<std::string>;

// Unusual texts, so that a search of the log for either one can only hit what came from the
// scripted reply.
constexpr const char* kToken = "ok-device-token-5c20";
constexpr const char* kSecret = "ok-device-secret-e4f1";

// Turns a call's arguments into text, so that one comparison checks their values, number and
// order. A bool becomes "true" or "false". Anything that is neither a string nor a bool becomes
// "?" and is not skipped, so the later arguments keep their places.
std::vector<std::string> textsOf(const std::vector<sdk::NativeValue>& values) {
    std::vector<std::string> out;
    for (const auto& value : values) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            out.push_back(*text);
        } else if (const auto* flag = std::get_if<bool>(&value)) {
            out.push_back(*flag ? "true" : "false");
        } else {
            out.push_back("?");
        }
    }
    return out;
}

TEST(OdnoklassnikiManagerTest, PassesItsThreeCallsAndRefusesAnUnknownSignInType) {
    sdk::ScriptedNativeExtensionFactory extensions(OdnoklassnikiManager::EXTENSION_ID);
    OdnoklassnikiManager ok(extensions);
    ASSERT_EQ(extensions.made.size(), 1u);
    EXPECT_EQ(extensions.contextTypes, std::vector<std::string>{""});
    // A reference, not a copy: the calls made below show up in it. It can be taken only after the
    // manager exists, because building the manager opens the extension.
    const auto& calls = extensions.made[0]->calls;

    ok.init("512", "PUBLICKEY");
    ok.login("VALUABLE_ACCESS", "ANY");
    try {
        // The type is matched with its case, so "any" fails where "ANY" passed a line earlier. The
        // check throws before the extension is called, which is why the count below is 3 and not
        // 4.
        ok.login("VALUABLE_ACCESS", "any");
        ADD_FAILURE() << "a lower-case type passed";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Invalid auth type: any");
    }
    ok.logout();
    // An assertion that stops the test, since the lines below index the list up to 2.
    ASSERT_EQ(calls.size(), 3u) << "the refused login sent nothing";
    EXPECT_EQ(calls[0].name, "init");
    EXPECT_EQ(textsOf(calls[0].arguments),
              (std::vector<std::string>{"512", "PUBLICKEY", "false", "Odnoklassniki"}));
    EXPECT_EQ(calls[1].name, "login");
    EXPECT_EQ(textsOf(calls[1].arguments),
              (std::vector<std::string>{"VALUABLE_ACCESS", "ANY", "okauth://auth"}));
    EXPECT_EQ(calls[2].name, "logout");
    EXPECT_TRUE(calls[2].arguments.empty());
    for (const char* type : {"NATIVE_SSO", "WEBVIEW_OAUTH", "ANY"}) {
        EXPECT_TRUE(OKAuthType::isValid(type)) << type;
    }
    EXPECT_FALSE(OKAuthType::isValid("Any"));
}

TEST(OdnoklassnikiManagerTest, EveryNoticeBecomesAnEventAndDisposeClosesTheContext) {
    sdk::ScriptedNativeExtensionFactory extensions(OdnoklassnikiManager::EXTENSION_ID);
    auto ok = std::make_unique<OdnoklassnikiManager>(extensions);
    std::vector<std::string> heard;
    ok->events().connect([&](const OdnoklassnikiEvent& e) { heard.push_back(e.type + ":" + e.data); });
    // A status holds its code first and its level second. The level becomes the event's type and
    // the code its data, so {"42", ON_GET_PROFILE_SUCCESS} is heard as
    // "on_get_profile_success:42".
    extensions.made[0]->live->raiseStatus({"42", OdnoklassnikiEvent::ON_GET_PROFILE_SUCCESS});
    EXPECT_EQ(heard, std::vector<std::string>{"on_get_profile_success:42"});
    // Disposing of the wrapper disposes of the extension context too, and a call after that throws
    // instead of reaching a closed context.
    ok->dispose();
    EXPECT_TRUE(extensions.made[0]->disposed);
    EXPECT_THROW(ok->logout(), std::logic_error);
    ok = std::make_unique<OdnoklassnikiManager>(extensions);
    EXPECT_EQ(extensions.made.size(), 2u) << "a new wrapper opens the extension again";

    // This factory knows only another id, so the constructor finds no extension and throws; a
    // manager that exists therefore has a context.
    sdk::ScriptedNativeExtensionFactory other("com.example.other");
    EXPECT_THROW(OdnoklassnikiManager{other}, std::runtime_error) << "no extension, no wrapper";
    EXPECT_TRUE(OdnoklassnikiManager::isSupported("Android 13"));
    EXPECT_TRUE(OdnoklassnikiManager::isSupported("iOS 16.2"));
    EXPECT_FALSE(OdnoklassnikiManager::isSupported("Linux 6.1"));
}

// The realm on an Android device, the extension scripted.
class AndroidOKTest : public ::testing::Test {
protected:
    // The platform and the mappings are set before a test first asks for the service. The handler
    // gives the same profile for every request, which is where the "9" in the profile link further
    // down comes from.
    AndroidOKTest() {
        h.runtime.facts().platform = runtime::Platform::Android;
        h.runtime.facts().osName = "Android 13";
        h.injector.map<net::IHttpClient>().toValue(http);
        h.injector.map<sdk::INativeExtensionFactory>().toValue(extensions);
        http.setHandler([](const net::HttpRequest&) {
            return net::HttpResponse{200, {}, R"({"uid":"9","first_name":"Oleg"})"};
        });
    }
    // Usable only after the first auth() has opened the extension; before that at(0) throws.
    sdk::ScriptedNativeExtension& extension() { return *extensions.made.at(0)->live; }
    const std::vector<sdk::ScriptedNativeExtension::Call>& calls() { return extensions.made.at(0)->calls; }
    // Takes the level first and the code second, the reverse of the status itself, so that notices
    // without a text can leave the code out.
    void raise(const char* level, const std::string& code = {}) { extension().raiseStatus({code, level}); }
    // Runs the runtime five times without moving the clock, so that work queued by earlier work
    // gets its turn as well.
    void settle() {
        for (int i = 0; i < 5; ++i) {
            h.runtime.advance(0);
        }
    }

    // Must stay above the HTTP client, which is built from this harness's runtime.
    testing::SocialHarness h;
    net::FakeHttpClient http{h.runtime};
    sdk::ScriptedNativeExtensionFactory extensions{OdnoklassnikiManager::EXTENSION_ID};
};

TEST_F(AndroidOKTest, TheExtensionsReplyGivesTheRecordWithOrWithoutALifetime) {
    struct Case {
        const char* name;
        std::string reply;
        // The lifetime expected in the stored record. -1 stands for a reply that names none; no
        // value means that the reply cannot be read and the attempt ends in an error.
        std::optional<double> expires;
    };
    const Case cases[] = {
        {"with",
         std::string(R"({"access_token":")") + kToken + R"(","session_secret_key":")" + kSecret +
             R"(","expires_in":3600})",
         3600},
        {"without",
         std::string(R"({"access_token":")") + kToken + R"(","session_secret_key":")" + kSecret + "\"}", -1},
        {"unreadable", "{not json " + std::string(kToken), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventRecorder events(h.service(), {SocialEvent::ON_AUTH_COMPLETE, SocialEvent::ON_AUTH_ERROR});
        // The cases share one extension, so calls are counted from where the last case ended. In
        // the first case nothing is open yet and calls() would throw, hence the 0.
        const std::size_t before = extensions.made.empty() ? 0 : calls().size();
        h.service().auth(SocialOKMobile::REALM);
        ASSERT_EQ(calls().size(), before + 1);
        EXPECT_EQ(calls().back().name, "init");
        // auth() sends only init; the login follows when this notice arrives. The two counts,
        // before + 1 and before + 2, pin that order.
        raise(OdnoklassnikiEvent::INIT_SUCCESS);
        ASSERT_EQ(calls().size(), before + 2);
        EXPECT_EQ(textsOf(calls().back().arguments),
                  (std::vector<std::string>{"VALUABLE_ACCESS,PHOTO_CONTENT,SET_STATUS,LONG_ACCESS_TOKEN",
                                            "ANY", "okauth://auth"}));
        raise(OdnoklassnikiEvent::ON_LOGIN_SUCCESS, c.reply);
        settle();
        if (c.expires) {
            ASSERT_EQ(events.types, Events{SocialEvent::ON_AUTH_COMPLETE});
            EXPECT_EQ(nlohmann::json::parse(h.storedText()).at("expiresInSeconds"), *c.expires);
            EXPECT_EQ(h.service().authData().sessionKey, std::optional<std::string>(kSecret));
        } else {
            EXPECT_EQ(events.types, Events{SocialEvent::ON_AUTH_ERROR});
        }
    }
    EXPECT_EQ(extensions.made.size(), 1u) << "one wrapper for the run";
    // The unreadable reply holds the token too, so this also covers what the error path writes.
    EXPECT_FALSE(h.logHolds(kToken));
    EXPECT_FALSE(h.logHolds(kSecret));
}

TEST_F(AndroidOKTest, RefusalsAndStoredSignIn) {
    EventRecorder events(h.service(),
                         {SocialEvent::ON_AUTH_ERROR, SocialEvent::ON_AUTH_CANCEL,
                          SocialEvent::ON_AUTH_FROM_STORED_COMPLETE, SocialEvent::ON_AUTH_FROM_STORED_ERROR});
    h.service().auth(SocialOKMobile::REALM);
    raise(OdnoklassnikiEvent::INIT_ERROR, "no network");
    h.service().auth(SocialOKMobile::REALM);
    raise(OdnoklassnikiEvent::INIT_SUCCESS);
    // A cancel and an error both end the attempt but give different events. Each new attempt
    // starts with init again, even after an earlier one succeeded.
    raise(OdnoklassnikiEvent::ON_LOGIN_CANCELED, "closed");
    h.service().auth(SocialOKMobile::REALM);
    raise(OdnoklassnikiEvent::INIT_SUCCESS);
    raise(OdnoklassnikiEvent::ON_LOGIN_ERROR, "denied");
    EXPECT_EQ(events.types,
              (Events{SocialEvent::ON_AUTH_ERROR, SocialEvent::ON_AUTH_CANCEL, SocialEvent::ON_AUTH_ERROR}));
    // The notice's text is joined straight to the message with no blank between, so "Init auth
    // error" and "no network" give "Init auth errorno network".
    EXPECT_TRUE(h.log->contains(logging::LogLevel::Error, "Init auth errorno network"));
    EXPECT_TRUE(h.log->contains(logging::LogLevel::Error, "Login errordenied"));

    // A stored sign-in initialises the extension again and waits for it.
    h.storeText(
        R"({"realm":"OK_MOBILE","token":"t","sessionSecretKey":"s","expiresInSeconds":-1,"storedTimeSeconds":1})");
    // Drops the three refusals above, so that the empty list below shows that the stored sign-in
    // is still waiting for the extension.
    events.types.clear();
    h.service().authFromStoredData();
    EXPECT_TRUE(events.types.empty());
    EXPECT_EQ(calls().back().name, "init");
    raise(OdnoklassnikiEvent::INIT_SUCCESS);
    EXPECT_EQ(events.types, Events{SocialEvent::ON_AUTH_FROM_STORED_COMPLETE});
    // The link is built from the uid in the fixture's reply, on the web host used when no
    // ok.webHost is set.
    h.service().getMyUserModel();
    settle();
    ASSERT_TRUE(h.service().userSocialModel());
    EXPECT_EQ(h.service().userSocialModel()->link, std::optional<std::string>("https://ok.ru/profile/9"));

    h.service().logout();
    EXPECT_EQ(calls().back().name, "logout");
    // The stored record is looked at after the extension has confirmed the logout.
    raise(OdnoklassnikiEvent::LOGOUT_SUCCESS);
    EXPECT_EQ(h.storedText(), "");
}

}  // namespace
}  // namespace qx::social
