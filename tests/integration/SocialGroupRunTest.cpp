// A start-up of the application signed in with VK through the desktop's web dialog on
// the networks' loopback fake, over a real broker and a sandbox of its own: a member of
// the game's group is joined to it at the server once the lobby is there.
#include <gmock/gmock.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DesktopClientRun.h"
#include "SocialFake.h"
#include "app/ApplicationContext.h"
#include "app/root/ScreenSetup.h"
#include "app/wiring/ServerWiring.h"
#include "base/ApplicationEvent.h"
#include "base/Config.h"
#include "fixtures/TestServers.h"
#include "integration/SessionClient.h"
#include "platform/net/QtHttpClient.h"
#include "platform/net/QtTcpSocket.h"
#include "platform/runtime/qt/QtRuntime.h"
#include "platform/scene/Stage.h"
#include "platform/sdk/IUrlOpener.h"
#include "platform/sdk/NetworkInformation.h"
#include "server/connection/IConnectionService.h"
#include "server/session/ServerAuthModel.h"
#include "social/model/SocialAuthType.h"
#include "social/realms/SocialVKMobile.h"
#include "support/GuiApplication.h"

namespace qx::app {
namespace {

using namespace std::chrono_literals;

// The directory comes from a macro, so the build has to define it as a string literal.
const std::string kScenarios = QX_SANDBOX_SCENARIO_DIR;
// Text that is easy to find: the fake hands it out as the access token, and the last check
// searches the application's log for it.
constexpr const char* kToken = "vk-group-token-5e7a";

class SocialGroupRunTest : public ::testing::Test {
protected:
    // The whole application runs here with a stage and a dialog, so the fixture asks for a GUI
    // application where the session tests ask for a plain Qt one.
    static void SetUpTestSuite() { qx::testing::ensureGuiApplication("integration_tests"); }
};

// Both fields must match on the same line, so another client's request of the same name does not
// count.
bool seen(const std::vector<nlohmann::json>& log, const std::string& operation, const std::string& queue) {
    return std::any_of(log.begin(), log.end(), [&](const nlohmann::json& line) {
        return line.value("operation", "") == operation && line.value("replyTo", "") == queue;
    });
}

TEST_F(SocialGroupRunTest, AVKMemberOfTheGameGroupIsJoinedToItAtTheServerAfterTheStartUp) {
    qx::testing::PrivateBroker broker("social-group");
    qx::testing::PrivateSandbox sandbox(broker, "social-group",
                                        {kScenarios + "/desktop.json", kScenarios + "/social-group.json"});
    socialfake::SocialFake fake({});
    // The fake's port is known only once it has started. The scenario holds a redirect address
    // with that port, so it is set afterwards and the fake begins with an empty one.
    const std::string host = "http://127.0.0.1:" + std::to_string(fake.start());
    // The id 77 ties the parts together: the token's user, the profile and the only member of the
    // game's group. Without the entry under groups the player would be no member, and the join
    // awaited below would have no cause.
    fake.setScenario({{"vk",
                       {{"redirectUri", host + "/blank.html"},
                        {"consent", "allow"},
                        {"token", kToken},
                        {"userId", "77"},
                        {"expiresIn", 86400},
                        {"users", {{{"id", 77}, {"first_name", "Ivan"}, {"last_name", "Petrov"}}}},
                        {"friends", nlohmann::json::array()},
                        {"groups", {{social::SocialVKMobile::GROUP_ID, {"77"}}}}}}});
    // Sends both the sign-in and the API calls for VK to the fake, on top of the settings for the
    // private broker and sandbox.
    const std::string overrides = testing::serverOverrides(broker, sandbox) + "vk.oauthHost = " + host +
                                  "\nvk.apiHost = " + host + "\n";
    // A first launch: no sign-in record, the panel asks.
    testing::firstLaunchDataHome("social-group-run");
    runtime::QtRuntime runtime;
    scene::Stage stage;
    FixedScreen screen(1280, 720);
    std::ostringstream console;
    const ServerPlatform platform{
        std::make_shared<net::QtTcpSocketFactory>(), std::make_shared<net::QtHttpClient>(runtime),
        std::make_shared<sdk::QtNetworkInformation>(runtime), std::make_shared<sdk::RecordingUrlOpener>()};
    ApplicationContext::Options options{PropertiesSource{std::string(Config::devConfig()), overrides}};
    // Holds platform by reference. platform is declared before context and so outlives it.
    options.server = [&](inject::Injector& injector) { mapServerWiring(injector, platform); };
    ApplicationContext context(runtime, stage, &screen, console, std::move(options));
    std::vector<std::string> events;
    // Failure is recorded as well as success, so a start-up that breaks ends the wait below at
    // once instead of after 60 s.
    for (const char* type : {ApplicationEvent::INIT_APPLICATION_ERROR, ApplicationEvent::CREATE_LOBBY}) {
        context.dispatcher().addEventListener(type, [&](events::Event& e) { events.push_back(e.type()); });
    }
    // The player picks VK on the panel; the web dialog signs in on the fake's consent.
    context.dispatcher().addEventListener(ApplicationEvent::SHOW_SOCIAL_AUTH_PANEL, [&](events::Event&) {
        // Posted to the loop, so the choice is dispatched after the event that shows the panel has
        // been fully handled, as a player's click would be.
        runtime.post([&] {
            context.dispatcher().dispatchEventClassWith<ApplicationEvent>(
                ApplicationEvent::ON_USER_SOCIAL_CHANGE, social::SocialChangeData{"VK_MOBILE"});
        });
    });

    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return !events.empty(); }, 60s))
        << console.str() << context.logBuffer().localeCache();
    // The wait accepts either event; this check demands the lobby and no error beside it. The
    // console and the log are printed on failure to show where the start-up stopped.
    ASSERT_EQ(events, std::vector<std::string>{ApplicationEvent::CREATE_LOBBY})
        << console.str() << context.logBuffer().localeCache();
    // Read only now, because the session has its reply queue once the start-up is through.
    const std::string queue =
        context.context().injector().getInstance<server::ServerAuthModel>()->replyQueue();
    // The join follows the lobby and is not part of the start-up, so it gets a wait of its own.
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return seen(sandbox.log(), "joinSocialGroup", queue); }, 20s))
        << ::testing::PrintToString(server::testing::operationsOf(sandbox.log(), "77", queue))
        << context.logBuffer().localeCache();

    // The network's user id serves as the social id, so lookups are found under 77. The log is
    // read again after the wait, and a count of 1 shows that the join was not sent twice.
    const auto ops = server::testing::operationsOf(sandbox.log(), "77", queue);
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops.front(), "lookup");
    EXPECT_EQ(std::count(ops.begin(), ops.end(), "joinSocialGroup"), 1);
    // Kept in a local because auth points into it; begin and end also have to come from the same
    // vector.
    const auto log = sandbox.log();
    const auto auth = std::find_if(log.begin(), log.end(), [&](const nlohmann::json& line) {
        return line.value("operation", "") == "authUser" && line.value("replyTo", "") == queue;
    });
    // Fatal, since the lines below dereference auth.
    ASSERT_NE(auth, log.end());
    // The realm is the one picked on the panel, and the id is the one the fake gave with its
    // consent, so both passed through the dialog to the server.
    EXPECT_EQ(auth->at("body").value("realm", ""), "VK_MOBILE");
    EXPECT_EQ(auth->at("body").value("socialId", ""), "77");
    // The network was asked about the player and the game's group.
    const auto asked = fake.log();
    EXPECT_TRUE(std::any_of(asked.begin(), asked.end(), [](const nlohmann::json& entry) {
        return entry.value("path", "") == "/method/groups.isMember";
    })) << ::testing::PrintToString(asked);
    // No token in the application's log.
    EXPECT_EQ(context.logBuffer().localeCache().find(kToken), std::string::npos);
    // Closes the connection while the broker and the sandbox are still up; they are destroyed only
    // after context, at the end of the scope.
    context.context().injector().getInstance<server::IConnectionService>()->disconnect();
    fake.stop();
}

}  // namespace
}  // namespace qx::app
