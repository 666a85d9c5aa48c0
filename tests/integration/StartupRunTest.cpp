// A whole start-up of the application over a real broker and a sandbox of its own,
// wired as the desktop client wires it.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DesktopClientRun.h"
#include "app/ApplicationContext.h"
#include "app/root/MainViewContainer.h"
#include "app/root/SceneRoot.h"
#include "app/root/ScreenSetup.h"
#include "app/wiring/ServerWiring.h"
#include "app/wiring/UserAds.h"
#include "base/ApplicationEvent.h"
#include "base/Config.h"
#include "core/events/QXEvent.h"
#include "device/PublicIPAddress.h"
#include "device/ads/IRewardedVideoAdsService.h"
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
#include "server/session/SessionFakes.h"
#include "social/model/SocialEvent.h"
#include "support/GuiApplication.h"
#include "support/LocalSignInTap.h"
#include "support/LoopbackServer.h"
#include "support/SampleVideo.h"
#include "table/model/flow/PokerGameModelWrapper.h"
#include "table/model/game/PokerGameModel.h"
#include "table/scene/screen/GameScreenDrawers.h"

namespace qx::app {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;

const std::string kScenarios = QX_SANDBOX_SCENARIO_DIR;

class StartupRunTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qx::testing::ensureGuiApplication("integration_tests"); }
};

TEST_F(StartupRunTest,
       AStartUpSignsInRegistersChecksTheVersionKeepsAliveLoadsTheConfigReachesTheLobbyAndEntersATable) {
    qx::testing::PrivateBroker broker("startup");
    qx::testing::PrivateSandbox sandbox(broker, "startup", {kScenarios + "/desktop.json"});
    // The partners' video host: every promo video is the same short sample.
    qx::testing::LoopbackServer videos;
    ASSERT_FALSE(qx::testing::sampleFlv().empty()) << "the ffmpeg tool makes the sample video";
    videos.server().Get(R"(/.*\.flv)", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(qx::testing::sampleFlv(), "video/x-flv");
    });
    const std::string socialId = qx::testing::uniqueName("startup");
    const std::string overrides = "localNickName = " + socialId + "\n" +
                                  testing::serverOverrides(broker, sandbox) +
                                  "promoVideoHost = " + videos.url("") + "\n";
    testing::firstLaunchDataHome("startup-run");
    runtime::QtRuntime runtime;
    scene::Stage stage;
    FixedScreen screen(1280, 720);
    std::ostringstream console;
    auto tracker = std::make_shared<server::testing::RecordingTracker>();
    const ServerPlatform platform{
        std::make_shared<net::QtTcpSocketFactory>(), std::make_shared<net::QtHttpClient>(runtime),
        std::make_shared<sdk::QtNetworkInformation>(runtime), std::make_shared<sdk::RecordingUrlOpener>()};

    ApplicationContext::Options options{PropertiesSource{std::string(Config::devConfig()), overrides}};
    options.server = [&](inject::Injector& injector) {
        mapServerWiring(injector, platform);
        injector.remap<server::ISignInTracker>().toValue(tracker);
    };
    ApplicationContext context(runtime, stage, &screen, console, std::move(options));
    int panels = 0;
    context.dispatcher().addEventListener(ApplicationEvent::SHOW_SOCIAL_AUTH_PANEL,
                                          [&](events::Event&) { ++panels; });
    testing::tapLocalRealmOnEachPanel(context.dispatcher(), runtime);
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
        << console.str() << context.logBuffer().localeCache();
    EXPECT_THAT(events,
                ElementsAre(ApplicationEvent::INIT_APPLICATION_COMPLETE, ApplicationEvent::CREATE_LOBBY))
        << console.str() << context.logBuffer().localeCache();
    EXPECT_EQ(panels, 1) << "a first launch has no sign-in record";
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
    // The lobby's play now takes the player to a table.
    ASSERT_TRUE(testing::tapPlayNow(context, stage, runtime, 30s)) << context.logBuffer().localeCache();
    // The country lookup runs beside the start-up; a promo view comes later, when it has answered.
    const auto location = context.context().injector().getInstance<device::LocationData>();
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return location->countryCode.has_value(); }, 30s));
    // A promo view watched to its end sends the partner event with the country and the public address.
    auto watched = context.context().injector().getInstance<UserAds>()->watchRewardedVideo();
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return !watched.isPending(); }, 20s));
    EXPECT_TRUE(watched.isResolved());
    // The requests that go out beside the table's entry, in the broker's order; all of them
    // must have arrived before the log is counted, however slow the machine.
    static constexpr std::array<const char*, 15> kLateRequests{
        "getBonusConfig",  "getRoomLastMessages", "getMissedNotifications",    "getPokerFriendsGlobalIds",
        "differentReview", "getTableByGUID",      "takeActiveTablePlayer",     "getCurrentGame",
        "getTablePlayers", "getGamePots",         "getPrivateUsers",           "getBoardLastMessages",
        "getBoardUsers",   "getAllGoods",         "validateRegistrationSitNGo"};
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] {
            const auto now = sandbox.log();
            const auto seen = [&now](const char* operation) {
                return std::any_of(now.begin(), now.end(), [operation](const nlohmann::json& line) {
                    return line.value("operation", "") == operation;
                });
            };
            return std::all_of(kLateRequests.begin(), kLateRequests.end(), seen);
        },
        30s))
        << ::testing::PrintToString(server::testing::operationsOf(
               sandbox.log(), socialId,
               context.context().injector().getInstance<server::ServerAuthModel>()->replyQueue()));
    // The lobby's play now took the player to a table, which the session now follows.
    auto& injector = context.context().injector();
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] {
            const auto game = injector.getInstance<table::PokerGameModelWrapper>()->pokerGameModel();
            return game && game->tableNotNull() && game->tableId() == 7001 && game->getPlayerByIndex(4);
        },
        30s))
        << context.logBuffer().localeCache();
    // The table is on the stage, the scripted players in their seats and the player in the
    // seat the fast sit-down took.
    const auto seated = [&] {
        std::vector<int> shown;
        auto* game = context.sceneRoot().mainViewContainer()->gameView();
        auto* room = game ? game->screen().currentRoom() : nullptr;
        if (room && room->tableView().isOnStage()) {
            for (const auto* place : room->tableView().places()) {
                if (place->playerShown()) {
                    shown.push_back(place->index());
                }
            }
        }
        return shown;
    };
    EXPECT_TRUE(qx::testing::runLoopUntil([&] { return seated().size() == 5; }, 30s))
        << ::testing::PrintToString(seated());
    EXPECT_THAT(seated(), ::testing::ElementsAre(0, 1, 2, 3, 4));
    EXPECT_EQ(context.sceneRoot().mainViewContainer()->lobbyView(), nullptr);
    // The seats' own requests follow the players' arrival.
    const auto askedPerSeat = [&] {
        std::size_t asked = 0;
        for (const auto& line : sandbox.log()) {
            const std::string operation = line.value("operation", "");
            asked += (operation == "getUserAvatar" || operation == "getUserRespects") &&
                     line.dump().find("desktop-bot-") != std::string::npos;
        }
        return asked;
    };
    EXPECT_TRUE(qx::testing::runLoopUntil([&] { return askedPerSeat() >= 8; }, 30s));
    const auto requests = sandbox.log();
    auto ops = server::testing::operationsOf(
        requests, socialId,
        context.context().injector().getInstance<server::ServerAuthModel>()->replyQueue());
    // The table is a video table: each seat asks for its stream, the own one too (this
    // sandbox has no media server, so the asks fail and are retried).
    std::erase(ops, "getStreamByPlayerIndex");
    const auto streamAsked = [&] {
        const auto now = sandbox.log();
        return std::any_of(now.begin(), now.end(), [](const nlohmann::json& line) {
            return line.value("operation", "") == "getStreamByPlayerIndex";
        });
    };
    EXPECT_TRUE(qx::testing::runLoopUntil(streamAsked, 30s));
    for (const nlohmann::json& line : sandbox.log()) {
        if (line.value("operation", "") == "getStreamByPlayerIndex") {
            const nlohmann::json body = line.value("body", nlohmann::json::object());
            EXPECT_EQ(body.value("gameTableId", 0), 7001) << body.dump();
            EXPECT_THAT(body.value("index", -1), ::testing::AllOf(::testing::Ge(0), ::testing::Le(4)))
                << body.dump();
        }
    }
    // Beside the rest, the seats ask for each scripted player's avatar and respects, once each.
    for (const auto& [operation, key] :
         {std::pair<std::string, std::string>{"getUserAvatar", "strangeUserID"},
          std::pair<std::string, std::string>{"getUserRespects", "targetUserId"}}) {
        SCOPED_TRACE(operation);
        std::vector<std::string> users;
        for (const auto& line : requests) {
            const auto body = line.value("body", nlohmann::json::object());
            if (line.value("operation", "") == operation &&
                body.value(key, "") != body.value("globalUserId", std::string("-"))) {
                users.push_back(body.value(key, ""));
            }
        }
        std::sort(users.begin(), users.end());
        EXPECT_TRUE(std::adjacent_find(users.begin(), users.end()) == users.end())
            << ::testing::PrintToString(users);
        EXPECT_THAT(users, ::testing::IsSupersetOf({"desktop-bot-ana", "desktop-bot-ben", "desktop-bot-cleo",
                                                    "desktop-bot-dan"}));
        for (std::size_t n = 0; n < users.size(); ++n) {
            const auto last = std::find(ops.rbegin(), ops.rend(), operation);
            ASSERT_NE(last, ops.rend());
            ops.erase(std::next(last).base());
        }
    }
    // The last requests go to four providers at once: their order is the broker's. The
    // table restore asks where the server holds the player; the quick game finds a table
    // and joins it. The friends of the local test realm are only the poker friends.
    // The seated players' avatars each load the player's gifts.
    const auto gifts = std::count(ops.begin(), ops.end(), "getUserPresents");
    EXPECT_GE(gifts, 4);
    ops.erase(std::remove(ops.begin(), ops.end(), "getUserPresents"), ops.end());
    // The seated player asks for the own record and the own cards, again at each deal.
    for (const char* own : {"getPlayerByGuid", "getPlayerCards"}) {
        EXPECT_THAT(ops, ::testing::Contains(own));
        ops.erase(std::remove(ops.begin(), ops.end(), own), ops.end());
    }
    // The chat's: the complaint reasons end the configuration, the own chat user and the
    // black list the user initialisation; the partners and the table chat come later.
    // The lobby's top bar asks the market for its offers (no reply in this scenario); the
    // start-up checks for a held sit-and-go registration.
    // Joined, since a printed vector stops at 32 elements.
    const auto joined = [](const std::vector<std::string>& list) {
        std::string out;
        for (const auto& op : list) {
            out += op + " ";
        }
        return out;
    };
    ASSERT_EQ(ops.size(), 40u) << joined(ops);
    EXPECT_THAT(std::vector<std::string>(ops.begin(), ops.begin() + 7),
                ElementsAre("lookup", "authUser", "register", "getMobileVersion", "keepAlive",
                            "updateSocialProfile", "getMyUserInfo"))
        << ::testing::PrintToString(ops);
    // The configurations ask together: the broker orders requests to different providers as it will.
    EXPECT_THAT(std::vector<std::string>(ops.begin() + 7, ops.begin() + 18),
                ::testing::UnorderedElementsAre(
                    "getPresentsConfig", "getCollectionsConfig", "getAchievementsConfig", "getLevelsConfig",
                    "getVIPOffersList", "getTableBlindes", "getRespectStarConfig", "getWheelOfFortunePrizes",
                    "getWheelOfFortunePrizes", "getWheelOfFortunePrizes", "getBanReasons"))
        << ::testing::PrintToString(ops);
    EXPECT_THAT(std::vector<std::string>(ops.begin() + 18, ops.begin() + 25),
                ElementsAre("getUserCurrencies", "getUserAchievements", "getUserCollections",
                            "getUserRespects", "getAvailableRespects", "getChatUser", "getUserBlackList"))
        << ::testing::PrintToString(ops);
    EXPECT_THAT(std::vector<std::string>(ops.begin() + 25, ops.end()),
                ::testing::UnorderedElementsAreArray(kLateRequests.begin(), kLateRequests.end()));
    const auto log = sandbox.log();
    const auto userInfo = std::find_if(log.begin(), log.end(), [](const nlohmann::json& line) {
        return line.value("operation", "") == "getMyUserInfo";
    });
    ASSERT_NE(userInfo, log.end());
    const nlohmann::json body = userInfo->value("body", nlohmann::json::object());
    EXPECT_EQ(body.value("mobileOS", ""), "PC") << body.dump();
    EXPECT_EQ(body.value("socialNetType", ""), "LOCAL_MOBILE") << body.dump();
    EXPECT_EQ(body.value("isMobile", false), true) << body.dump();
    const auto review = std::find_if(log.begin(), log.end(), [](const nlohmann::json& line) {
        return line.value("operation", "") == "differentReview";
    });
    ASSERT_NE(review, log.end());
    const std::string reviewBody = review->value("body", nlohmann::json::object()).dump();
    for (const char* part : {"\"binomo\"", "\"IN\"", "\"127.0.0.1\""}) {
        EXPECT_NE(reviewBody.find(part), std::string::npos) << part << " in " << reviewBody;
    }
    // The ads are set up from the reply: a player who has not paid is offered the rewarded video.
    EXPECT_TRUE(context.context().injector().getInstance<device::IRewardedVideoAdsService>()->isAvailable());
    ASSERT_FALSE(tracker->properties.empty());
    EXPECT_EQ(tracker->properties.front(), std::make_pair(std::string("stage_version"), std::string("dev")));

    // A sign-out ends the table, so the start-up after it shows the lobby again.
    events.clear();
    context.dispatcher().dispatchEventClassWith<social::SocialEvent>(social::SocialEvent::ON_USER_LOGOUT);
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] {
            return std::find(events.begin(), events.end(), ApplicationEvent::CREATE_LOBBY) != events.end();
        },
        30s))
        << context.logBuffer().localeCache();
    EXPECT_EQ(injector.getInstance<table::PokerGameModelWrapper>()->pokerGameModel(), nullptr);
    // Start-up, table and sign-out ran on the real classes: no line says one stands in.
    const std::string& lines = context.logBuffer().localeCache();
    const auto standIn = lines.find("stand-in: ");
    EXPECT_EQ(standIn, std::string::npos) << lines.substr(
        lines.rfind('\n', standIn) + 1, lines.find('\n', standIn) - lines.rfind('\n', standIn));
    context.context().injector().getInstance<server::IConnectionService>()->disconnect();
}

}  // namespace
}  // namespace qx::app
