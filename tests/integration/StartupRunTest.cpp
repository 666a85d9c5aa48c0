// A whole start-up of the application over a real broker and a sandbox of its own:
// the session's own steps, the rest inert.
#include <gmock/gmock.h>

#include <QByteArray>
#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/ApplicationContext.h"
#include "app/ScreenSetup.h"
#include "app/StartupSteps.h"
#include "app/base/ApplicationEvent.h"
#include "app/base/Config.h"
#include "core/events/QXEvent.h"
#include "fixtures/TestServers.h"
#include "integration/SessionClient.h"
#include "platform/net/QtHttpClient.h"
#include "platform/net/QtTcpSocket.h"
#include "platform/runtime/qt/QtRuntime.h"
#include "platform/scene/Stage.h"
#include "server/connection/AMQConnection.h"
#include "server/connection/ConnectionService.h"
#include "server/session/SessionFakes.h"

namespace qx::app {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;

const std::string kScenarios = QX_SANDBOX_SCENARIO_DIR;

class StartupRunTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qx::testing::ensureQtApplication(); }
};

TEST_F(StartupRunTest, AStartUpSignsInRegistersChecksTheVersionKeepsAliveAndReachesTheLobby) {
    qx::testing::PrivateBroker broker("startup");
    qx::testing::PrivateSandbox sandbox(broker, "startup", {kScenarios + "/desktop.json"});
    const auto& account = broker.account();
    const std::string overrides =
        "stage_version=dev\nserverPath = " + account.host + "\nserverPort = " + std::to_string(account.port) +
        "\nlogin = " + account.login + "\npassCode = " + account.password +
        "\nvirtualHost = " + account.virtualHost + "\nremoteService = " + sandbox.lookupUrl() +
        "\nconnectionTimeOutSeconds = 5\nkeepAliveTimeOutSeconds = 5\nkeepAliveDelaySeconds = 60\n";

    // A first launch: the resource folder and the device store in storage of its own.
    const std::filesystem::path data = std::filesystem::path(QX_BINARY_DIR) / "test-data" / "startup-run";
    std::filesystem::remove_all(data);
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.string()));
    runtime::QtRuntime runtime;
    net::QtTcpSocketFactory sockets;
    scene::Stage stage;
    FixedScreen screen(1280, 720);
    std::ostringstream console;
    auto social = std::make_shared<server::testing::FakeSocialService>();
    auto tracker = std::make_shared<server::testing::RecordingTracker>();
    social->auth.socialId = qx::testing::uniqueName("startup");
    std::shared_ptr<server::ConnectionService> connection;

    ApplicationContext::Options options{PropertiesSource{std::string(Config::devConfig()), overrides}};
    options.server = [&](inject::Injector& injector) {
        connection = std::make_shared<server::ConnectionService>(
            runtime, std::make_unique<server::AMQConnection>(runtime, sockets),
            std::make_unique<server::InjectionProviderManager>(injector));
        injector.map<server::IConnectionService>().toValue(connection);
        injector.map<server::ISocialService>().toValue(social);
        injector.map<server::IUserApplicationModel>().toValue(
            std::make_shared<server::testing::FakeUserModel>());
        injector.map<server::IUserInfoService>().toValue(
            std::make_shared<server::testing::UserInfoOnProvider>(*connection));
        injector.map<server::ISignInTracker>().toValue(tracker);
        injector.map<net::IHttpClient>().toValue(std::make_shared<net::QtHttpClient>(runtime));
        injector.map<server::IMobileStatusService>().toValue(
            std::make_shared<server::testing::ScriptedNetwork>(*injector.getInstance<IQXEventDispatcher>()));
        mapSessionSteps(injector);
    };
    ApplicationContext context(runtime, stage, &screen, console, std::move(options));
    std::vector<std::string> events;
    std::vector<double> progress;
    for (const char* type : {ApplicationEvent::INIT_APPLICATION_COMPLETE,
                             ApplicationEvent::INIT_APPLICATION_ERROR, ApplicationEvent::CREATE_LOBBY}) {
        context.dispatcher().addEventListener(type, [&](events::Event& e) { events.push_back(e.type()); });
    }
    context.dispatcher().addEventListener(ApplicationEvent::LOAD_PROGRESS, [&](events::Event& e) {
        progress.push_back(static_cast<QXEvent&>(e).data().as<double>());
    });

    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] {
            return std::find(events.begin(), events.end(), ApplicationEvent::CREATE_LOBBY) != events.end() ||
                   std::find(events.begin(), events.end(), ApplicationEvent::INIT_APPLICATION_ERROR) !=
                       events.end();
        },
        60s))
        << console.str();
    EXPECT_THAT(events,
                ElementsAre(ApplicationEvent::INIT_APPLICATION_COMPLETE, ApplicationEvent::CREATE_LOBBY));
    // Each finished step adds one eighteenth; the steps' own reports lie in between.
    std::vector<double> whole;
    // The resources step's copies report in between, the last at 16/18 just before the step.
    int copies = 0;
    for (double p : progress) {
        const double steps = p * 18;
        copies += steps > 15 && steps < 16;
        if (std::abs(steps - std::round(steps)) < 1e-9 &&
            (whole.empty() || whole.back() != std::round(steps))) {
            whole.push_back(std::round(steps));
        }
    }
    EXPECT_GT(copies, 0) << "a first launch copies the resources";
    ASSERT_EQ(whole.size(), 18u);
    for (std::size_t k = 0; k < whole.size(); ++k) {
        EXPECT_EQ(whole[k], static_cast<double>(k + 1));
    }
    const auto ops = server::testing::operationsOf(
        sandbox.log(), social->auth.socialId,
        context.context().injector().getInstance<server::ServerAuthModel>()->replyQueue());
    EXPECT_THAT(ops, ElementsAre("lookup", "authUser", "register", "getMobileVersion", "keepAlive"));
    ASSERT_FALSE(tracker->properties.empty());
    EXPECT_EQ(tracker->properties.front(), std::make_pair(std::string("stage_version"), std::string("dev")));
    connection->disconnect();
}

}  // namespace
}  // namespace qx::app
