/*
 * Checks the push set-up from start to topic: Firebase starts, the manager asks the kit for a
 * token, the token goes to the server as updateToken, and the global topic is joined after the
 * reply. The kit, the Firebase kit and the client are scripted, while the service, the manager and
 * the provider are real, apart from one test with the mock manager. Work moves on when the runtime
 * is advanced, so tests emit a kit event, call settle() and then look at the recorded calls,
 * requests and log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/logging/CapturingLogger.h"
#include "core/logging/SecretMasker.h"
#include "device/Analytics.h"
#include "notifications/service/push/FirebasePushNotificationsManager.h"
#include "notifications/service/push/IPushNotificationsManager.h"
#include "notifications/service/push/InitPushNotificationsCommand.h"
#include "notifications/service/push/MockPushNotificationsManager.h"
#include "notifications/service/push/PushNotificationsService.h"
#include "platform/runtime/ManualRuntime.h"
#include "platform/sdk/FirebaseKit.h"
#include "platform/sdk/PushKit.h"
#include "server/FakeProviderClient.h"
#include "server/providers/PokerUserProvider.h"

namespace qx::notifications {
namespace {

using logging::LogLevel;
using sdk::PushAuthorisation;
using sdk::PushKitEvent;

// The set-up over the scripted kit and the real poker-user provider, whose requests
// stop at a fake client; the test answers them as the server would.
class PushSetup : public ::testing::Test {
protected:
    runtime::ManualRuntime runtime{16};
    // Held by pointer so that freshKit can replace it between two cases of one test. The manager
    // keeps working on the kit it was built with, so a new kit needs a new manager.
    std::unique_ptr<sdk::ScriptedPushKit> kit = std::make_unique<sdk::ScriptedPushKit>();
    sdk::RecordingFirebaseKit firebaseKit;
    device::FirebaseCore core{runtime, firebaseKit};
    server::testing::FakeProviderClient client;
    std::shared_ptr<server::PokerUserProvider> provider =
        std::make_shared<server::PokerUserProvider>(runtime);
    std::shared_ptr<logging::CapturingLogger> log = std::make_shared<logging::CapturingLogger>();
    std::shared_ptr<IPushNotificationsManager> manager;
    // Read through a function, so a realm changed between two set-ups shows up in the second
    // request.
    std::string realm = "GOOGLE";
    std::string mobileOS = "ANDROID";
    std::unique_ptr<PushNotificationsService> service;

    PushSetup() {
        client.attach(*provider);
        // Android is the starting point; an iOS test calls useFirebase(true) before setUp().
        useFirebase(false);
    }

    // Replaces manager, platform name and service together, so that the service does not go on
    // with the manager of an earlier case.
    void useFirebase(bool iOS) {
        auto firebase = std::make_shared<FirebasePushNotificationsManager>(runtime, *kit, iOS);
        firebase->setLogger(log);
        manager = firebase;
        mobileOS = iOS ? "IOS" : "ANDROID";
        makeService();
    }
    // A new device: the old set-up and manager go before the kit they listen to.
    void freshKit() {
        // Leaves service and manager empty. The caller sets up the new kit and then calls
        // useFirebase before setUp(), which dereferences the service.
        service.reset();
        manager.reset();
        kit = std::make_unique<sdk::ScriptedPushKit>();
    }
    void makeService() {
        service = std::make_unique<PushNotificationsService>(runtime, [this] {
            return PushSetupServices{[this] { return core.init(); }, manager,  provider,
                                     [this] { return realm; },       mobileOS, log};
        });
    }
    // Two turns without passing time carry the set-up to the point where it has asked the kit; the
    // iOS tests expect the prompt to be requested right after this call.
    void setUp() {
        service->init();
        runtime.advance(0);
        runtime.advance(0);
    }
    // Runs follow-up work that takes several turns. Each turn advances by zero, so the time limit
    // for the server's answer comes no closer.
    void settle() {
        for (int i = 0; i < 5; ++i) {
            runtime.advance(0);
        }
    }
    // Answers the request at that index with an empty success body. An index beyond the sent
    // requests throws out_of_range instead of reading past the end.
    void reply(std::size_t index) {
        const auto& r = *client.sent.at(index);
        provider->onMessage(server::testing::replyTo(r), "{}", std::nullopt);
        settle();
    }
    std::vector<std::string> subscriptions() const {
        std::vector<std::string> out;
        for (const auto& call : kit->calls) {
            // rfind with position 0 can match at the very start alone, so this is a prefix test:
            // "subscribe global" is taken, and a call with the word further in is not.
            if (call.rfind("subscribe ", 0) == 0) {
                out.push_back(call);
            }
        }
        return out;
    }
    std::string methodOf(std::size_t index) const {
        return client.sent.at(index)->headers()->getText("method_name");
    }
};

TEST_F(PushSetup, AndroidAuthorisedSendsTheTokenThenJoinsGlobalAfterTheReply) {
    setUp();
    // The registering event carries no token and must not count as an answer; the one request
    // comes from the success event after it.
    kit->emit(PushKitEvent::REGISTERING);
    kit->emit(PushKitEvent::REGISTER_SUCCESS, "tok-1");
    settle();

    // An ASSERT, not an EXPECT, because the lines below index into sent and must not run when it
    // is empty.
    ASSERT_EQ(client.sent.size(), 1u);
    EXPECT_EQ(methodOf(0), "updateToken");
    const auto& body = client.sent[0]->message();
    EXPECT_EQ(body.at("socialNetType"), "GOOGLE");
    EXPECT_EQ(body.at("isMobile"), true);
    EXPECT_EQ(body.at("tokenMobile"), "tok-1");
    EXPECT_EQ(body.at("mobileOS"), "ANDROID");
    EXPECT_TRUE(subscriptions().empty()) << "the topic waits for the server's answer";

    reply(0);
    EXPECT_EQ(subscriptions(), std::vector<std::string>{"subscribe global"});
    EXPECT_EQ(service->runningCount(), 0u);
    // The token itself never reaches the log.
    for (const auto& entry : log->entries()) {
        EXPECT_EQ(entry.text.find("tok-1"), std::string::npos) << entry.text;
    }
}

// On Android a provisional status is refused just like a denied one, and an undetermined status
// leads to no prompt. The manager neither asks for authorisation nor registers.
TEST_F(PushSetup, AndroidStatusOtherThanAuthorisedIsRejectedAndNothingIsSent) {
    for (auto status :
         {PushAuthorisation::Denied, PushAuthorisation::NotDetermined, PushAuthorisation::Provisional}) {
        SCOPED_TRACE(sdk::toString(status));
        // Kit, log and sent requests all start anew for each status, otherwise traces of the
        // previous round could satisfy or spoil the checks. The status is set before useFirebase
        // builds the manager on the new kit.
        freshKit();
        kit->status = status;
        log->clear();
        client.sent.clear();
        useFirebase(false);
        setUp();
        settle();
        EXPECT_TRUE(log->contains(LogLevel::Error, std::string("get token error: ") +
                                                       "Invalid service status: " + sdk::toString(status)));
        EXPECT_TRUE(client.sent.empty());
        EXPECT_EQ(std::count(kit->calls.begin(), kit->calls.end(), "requestAuthorisation"), 0);
        EXPECT_EQ(std::count(kit->calls.begin(), kit->calls.end(), "register"), 0);
    }
}

// Support is checked at two levels with separate messages, first the kit and then its service. The
// second half reuses the same manager, so it also shows that a failed request does not block the
// next.
TEST_F(PushSetup, KitOrServiceNotSupportedFailsTheRequest) {
    kit->supported = false;
    setUp();
    settle();
    EXPECT_TRUE(log->contains(LogLevel::Error, "get token error: PushNotifications is not supported"));
    kit->supported = true;
    kit->serviceSupported = false;
    setUp();
    settle();
    EXPECT_TRUE(log->contains(LogLevel::Error, "get token error: Notifications service is not supported"));
    EXPECT_TRUE(client.sent.empty());
}

// On iOS an undetermined status leads to the prompt, and registering waits for its answer; the
// kit's last call shows each step in turn.
TEST_F(PushSetup, IOSPromptAllowedRegistersAndSends) {
    kit->status = PushAuthorisation::NotDetermined;
    useFirebase(true);
    setUp();
    EXPECT_EQ(kit->calls.back(), "requestAuthorisation");
    kit->answerPrompt(PushAuthorisation::Authorised);
    EXPECT_EQ(kit->calls.back(), "register");
    kit->emit(PushKitEvent::REGISTER_SUCCESS, "ios-tok");
    settle();
    ASSERT_EQ(client.sent.size(), 1u);
    EXPECT_EQ(client.sent[0]->message().at("mobileOS"), "IOS");
    // The change listener went with the answer: a later change asks nothing again.
    kit->answerPrompt(PushAuthorisation::NotDetermined);
    EXPECT_EQ(std::count(kit->calls.begin(), kit->calls.end(), "requestAuthorisation"), 1);
}

// A refusal leads to the device settings when the kit can open them and to no call when it cannot.
// Neither way registers or sends a token.
TEST_F(PushSetup, IOSPromptRefusedOpensTheSettingsAndSendsNothing) {
    for (bool canOpen : {true, false}) {
        SCOPED_TRACE(canOpen);
        freshKit();
        kit->status = PushAuthorisation::NotDetermined;
        kit->settingsAvailable = canOpen;
        client.sent.clear();
        useFirebase(true);
        setUp();
        kit->answerPrompt(PushAuthorisation::Denied);
        settle();
        EXPECT_EQ(std::count(kit->calls.begin(), kit->calls.end(), "openDeviceSettings"), canOpen ? 1 : 0);
        EXPECT_EQ(std::count(kit->calls.begin(), kit->calls.end(), "register"), 0);
        EXPECT_TRUE(client.sent.empty());
        // The request stays open: its set-up waits, blocking nothing.
        EXPECT_EQ(service->runningCount(), 1u);
    }
}

// A status that is already denied skips the prompt and goes straight to the settings.
TEST_F(PushSetup, IOSAlreadyDeniedOpensTheSettingsWithoutAPrompt) {
    kit->status = PushAuthorisation::Denied;
    useFirebase(true);
    setUp();
    EXPECT_EQ(std::count(kit->calls.begin(), kit->calls.end(), "openDeviceSettings"), 1);
    EXPECT_EQ(std::count(kit->calls.begin(), kit->calls.end(), "requestAuthorisation"), 0);
    EXPECT_TRUE(client.sent.empty());
}

TEST_F(PushSetup, ServerSilentForFiveSecondsSubscribesNoTopic) {
    setUp();
    kit->emit(PushKitEvent::REGISTER_SUCCESS, "tok-1");
    settle();
    ASSERT_EQ(client.sent.size(), 1u);
    // The request went out at time zero, as setUp and settle pass no time. 4900 ms stays below the
    // limit of five seconds, and 200 more make 5100, which is past it.
    runtime.advance(4900);
    EXPECT_FALSE(log->contains(LogLevel::Error, "time out"));
    runtime.advance(200);
    settle();
    EXPECT_TRUE(log->contains(LogLevel::Error, "time out"));
    EXPECT_TRUE(subscriptions().empty());
    EXPECT_EQ(client.sent.size(), 1u) << "one attempt";
    EXPECT_EQ(service->runningCount(), 0u);
}

// An error reply is treated like silence as far as the topic goes: the error is logged and nothing
// is subscribed.
TEST_F(PushSetup, ErrorReplySubscribesNoTopic) {
    setUp();
    kit->emit(PushKitEvent::REGISTER_SUCCESS, "tok-1");
    settle();
    ASSERT_EQ(client.sent.size(), 1u);
    provider->onMessage(server::testing::replyTo(*client.sent[0], "error"), R"({"error":"bad"})",
                        std::nullopt);
    settle();
    EXPECT_TRUE(log->contains(LogLevel::Error, "error: "));
    EXPECT_TRUE(subscriptions().empty());
}

TEST_F(PushSetup, ASecondSetUpSendsTheLatestTokenWithTheNewRealm) {
    setUp();
    kit->emit(PushKitEvent::REGISTER_SUCCESS, "tok-1");
    settle();
    reply(0);
    // The manager takes over the changed token at once but sends nothing by itself; the next
    // set-up delivers it.
    kit->emit(PushKitEvent::REGISTRATION_CHANGED, "tok-2");
    EXPECT_EQ(manager->token(), "tok-2");
    EXPECT_EQ(client.sent.size(), 1u) << "a change alone sends nothing";

    realm = "FACEBOOK";
    setUp();
    settle();
    ASSERT_EQ(client.sent.size(), 2u);
    EXPECT_EQ(client.sent[1]->message().at("tokenMobile"), "tok-2");
    EXPECT_EQ(client.sent[1]->message().at("socialNetType"), "FACEBOOK");
    reply(1);
    // One subscription per completed set-up, two in all, although the kit was asked to register
    // just once.
    EXPECT_EQ(subscriptions().size(), 2u);
    EXPECT_EQ(std::count(kit->calls.begin(), kit->calls.end(), "register"), 1) << "registered once per run";
}

// A failed registration ends the request but leaves its handler on the kit. The next request has
// to reuse it; a second one would log each kit event twice, which the count of "Registration
// succeeded" would show as 2.
TEST_F(PushSetup, ARequestAfterARejectionAddsNoSecondSetOfHandlers) {
    setUp();
    kit->emit(PushKitEvent::REGISTER_FAILED, "E1");
    settle();
    EXPECT_TRUE(log->contains(LogLevel::Error, "get token error: Registration failed: E1"));
    EXPECT_EQ(kit->eventHandlers(), 1u);

    setUp();
    EXPECT_EQ(kit->eventHandlers(), 1u);
    log->clear();
    kit->emit(PushKitEvent::REGISTER_SUCCESS, "tok-1");
    settle();
    EXPECT_EQ(std::count_if(log->entries().begin(), log->entries().end(),
                            [](const auto& e) { return e.text == "Registration succeeded"; }),
              1);
    EXPECT_EQ(client.sent.size(), 1u);
    // After the answer, a later error is only logged.
    kit->emit(PushKitEvent::REGISTRATION_ERROR, "E2");
    EXPECT_TRUE(log->contains(LogLevel::Error, "Registration error: E2"));
    EXPECT_EQ(manager->token(), "tok-1");
}

// Firebase comes before the kit: when its start fails, the kit's service is never set up, and the
// set-up ends instead of staying open.
TEST_F(PushSetup, FirebaseStartFailureEndsTheSetUp) {
    firebaseKit.succeed = false;
    setUp();
    settle();
    EXPECT_TRUE(log->contains(LogLevel::Error, "Firebase init error: "));
    EXPECT_TRUE(std::find(kit->calls.begin(), kit->calls.end(), "setupService FCM") == kit->calls.end());
    EXPECT_EQ(service->runningCount(), 0u);
}

// The token still goes to the server and is answered here; it is the joining of the topic that
// fails, and that is logged.
TEST_F(PushSetup, TopicWithoutSubscriptionSupportIsLogged) {
    kit->topicsAvailable = false;
    setUp();
    kit->emit(PushKitEvent::REGISTER_SUCCESS, "tok-1");
    settle();
    reply(0);
    EXPECT_TRUE(log->contains(LogLevel::Error, "subscribe not available"));
    EXPECT_TRUE(subscriptions().empty());
}

TEST_F(PushSetup, MockManagerEndsWithGetTokenErrorAndSendsNothing) {
    manager = std::make_shared<MockPushNotificationsManager>(runtime);
    makeService();
    setUp();
    settle();
    EXPECT_TRUE(log->contains(LogLevel::Error, "get token error"));
    // The text with a colon and a space would be followed by a reason. The mock fails without one,
    // so the plain message is there and the longer form is not.
    EXPECT_FALSE(log->contains(LogLevel::Error, "get token error: "));
    EXPECT_TRUE(client.sent.empty());
    EXPECT_EQ(service->runningCount(), 0u);
}

// The body has the four fields that updateToken sends. Masking must remove the token and leave the
// rest readable, such as the realm.
TEST(PushTokenInLogs, TheRequestBodysTokenIsMasked) {
    const std::string body =
        R"({"socialNetType":"GOOGLE","isMobile":true,"tokenMobile":"tok-1","mobileOS":"ANDROID"})";
    const std::string masked = logging::maskSecrets(body);
    EXPECT_EQ(masked.find("tok-1"), std::string::npos) << masked;
    EXPECT_NE(masked.find("GOOGLE"), std::string::npos);
}

}  // namespace
}  // namespace qx::notifications
