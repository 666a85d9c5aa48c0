// The sit-and-go registration through a whole start-up of the desktop client over a real
// broker and a sandbox of its own (scenario tourney.json): the request log is the evidence.
#include <gmock/gmock.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DesktopClientRun.h"
#include "Scenarios.h"
#include "app/ApplicationContext.h"
#include "app/LocalSignInTap.h"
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
#include "social/model/SocialEvent.h"
#include "support/GuiApplication.h"
#include "tourney/service/SnGTourneyGameService.h"

namespace qx::app {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

using qx::testing::kScenarios;

class TourneyRunTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qx::testing::ensureGuiApplication("integration_tests"); }
};

TEST_F(TourneyRunTest, AHeldRegistrationIsRebuiltAtStartUpAndDeregisteredBeforeTheLogout) {
    qx::testing::PrivateBroker broker("tourney");
    qx::testing::PrivateSandbox sandbox(broker, "tourney",
                                        {qx::testing::kTourneyScenario, kScenarios + "/desktop.json"});
    const std::string socialId = qx::testing::uniqueName("tourney");
    const std::string overrides =
        "localNickName = " + socialId + "\n" + testing::serverOverrides(broker, sandbox);
    testing::firstLaunchDataHome("tourney-run");
    testing::NetworkClient client(overrides);
    auto& console = client.console;
    auto& context = client.context;
    std::vector<std::string> events;
    for (const char* type : {ApplicationEvent::INIT_APPLICATION_ERROR, ApplicationEvent::CREATE_LOBBY}) {
        context.dispatcher().addEventListener(type, [&](events::Event& e) { events.push_back(e.type()); });
    }
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return !events.empty(); }, 60s)) << console.str();
    ASSERT_EQ(events.front(), ApplicationEvent::CREATE_LOBBY) << context.logBuffer().localeCache();

    auto& injector = context.context().injector();
    const std::string queue = injector.getInstance<server::ServerAuthModel>()->replyQueue();
    const auto requests = [&] {
        std::vector<std::string> out;
        for (const json& line : sandbox.log()) {
            if (line.value("kind", "") == "request" && line.value("replyTo", "") == queue) {
                out.push_back(line.value("operation", ""));
            }
        }
        return out;
    };
    const auto indexOf = [](const std::vector<std::string>& all, const std::string& entry) {
        const auto it = std::find(all.begin(), all.end(), entry);
        return it == all.end() ? -1 : static_cast<int>(it - all.begin());
    };
    // The registration is known before the lobby: validated, then its table loaded.
    auto seen = requests();
    ASSERT_GE(indexOf(seen, "validateRegistrationSitNGo"), 0) << ::testing::PrintToString(seen);
    EXPECT_LT(indexOf(seen, "validateRegistrationSitNGo"), indexOf(seen, "getTableByTableId"));
    auto tourneys = injector.getInstance<tourney::SnGTourneyGameService>();
    ASSERT_TRUE(tourneys->isTourneyAvailable());
    EXPECT_EQ(tourneys->tableId(), 11);
    EXPECT_EQ(tourneys->tourneyStatus(), "REGISTRATION");
    EXPECT_EQ(tourneys->tableModel().name(), "Sit 11");

    // The logout asks for the deregistration before it signs out.
    events.clear();
    context.dispatcher().dispatchEventClassWith<social::SocialEvent>(social::SocialEvent::ON_USER_LOGOUT);
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] {
            seen = requests();
            return indexOf(seen, "logout") >= 0;
        },
        30s))
        << ::testing::PrintToString(requests());
    ASSERT_GE(indexOf(seen, "deregisterSitNGo"), 0) << ::testing::PrintToString(seen);
    EXPECT_LT(indexOf(seen, "deregisterSitNGo"), indexOf(seen, "logout"));
    EXPECT_FALSE(tourneys->isTourneyAvailable());
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return !events.empty(); }, 30s));
    injector.getInstance<server::IConnectionService>()->disconnect();
}

}  // namespace
}  // namespace qx::app
