// The sit-and-go through whole runs of the desktop client over a real broker and a sandbox
// of its own: a registration held at start-up (scenario tourney.json), and one made in the
// lobby that the sandbox fills, starts, plays and finishes (sng.json): the request log and
// the client's own state are the evidence.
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
#include "core/events/EventDataOf.h"
#include "fixtures/TestServers.h"
#include "integration/SessionClient.h"
#include "notifications/NotificationService.h"
#include "notifications/kinds/NotificationKinds.h"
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
#include "table/model/events/TableEvents.h"
#include "table/model/flow/PokerGameModelWrapper.h"
#include "table/model/game/PokerGameModel.h"
#include "table/model/results/ResultService.h"
#include "table/session/table/GetTableByIdCommand.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "tourney/TourneyScreens.h"
#include "tourney/TourneyVocabulary.h"
#include "tourney/model/TourneyTableModel.h"
#include "tourney/quick/PopupQuickTourneyView.h"
#include "tourney/quick/PopupSnGGameView.h"
#include "tourney/service/SnGTourneyGameService.h"
#include "tourney/table/PopupFinishSnGView.h"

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

// The operations the client asked in order, and where one stands.
std::vector<json> requestsOf(const qx::testing::PrivateSandbox& sandbox, const std::string& queue) {
    std::vector<json> out;
    for (const json& line : sandbox.log()) {
        if (line.value("kind", "") == "request" && line.value("replyTo", "") == queue) {
            out.push_back(line);
        }
    }
    return out;
}

int indexOfOperation(const std::vector<json>& all, const std::string& operation, int tableId = 0) {
    for (std::size_t i = 0; i < all.size(); ++i) {
        const json body = all[i].value("body", json::object());
        if (all[i].value("operation", "") == operation &&
            (tableId == 0 || (body.is_object() && body.value("gameTableId", 0) == tableId))) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string operationsOf(const std::vector<json>& all) {
    std::string out;
    for (const json& line : all) {
        out += line.value("operation", "") + " ";
    }
    return out;
}

TEST_F(TourneyRunTest, ARegistrationInTheLobbyFillsUpStartsAtItsTableAndEndsWithTheFinishPopup) {
    qx::testing::PrivateBroker broker("sng");
    qx::testing::PrivateSandbox sandbox(
        broker, "sng",
        {qx::testing::kSitNGoScenario, kScenarios + "/desktop.json", kScenarios + "/sng-table.json"});
    const std::string overrides = "localNickName = " + qx::testing::uniqueName("sng") + "\n" +
                                  testing::serverOverrides(broker, sandbox);
    testing::firstLaunchDataHome("sng-run");
    testing::NetworkClient client(overrides);
    auto& console = client.console;
    auto& context = client.context;
    bool lobby = false;
    context.dispatcher().addEventListener(ApplicationEvent::CREATE_LOBBY,
                                          [&](events::Event&) { lobby = true; });
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return lobby; }, 60s)) << console.str();

    auto& injector = context.context().injector();
    const std::string queue = injector.getInstance<server::ServerAuthModel>()->replyQueue();
    const auto popups = injector.getInstance<theme::PopupManager>();
    const auto screens = injector.getInstance<tourney::TourneyScreens>();
    const auto tourneys = injector.getInstance<tourney::SnGTourneyGameService>();
    const auto queueOfNotifications = injector.getInstance<notifications::NotificationService>();
    std::vector<json> seen;
    const auto asked = [&](const std::string& operation, int tableId = 0) {
        return [&, operation, tableId] {
            seen = requestsOf(sandbox, queue);
            return indexOfOperation(seen, operation, tableId) >= 0;
        };
    };

    // The finder's pick-up lists the sit-and-go tables, the information popup their players.
    screens->showQuickTourney();
    tourney::PopupQuickTourneyView* finder = nullptr;
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] {
            finder = dynamic_cast<tourney::PopupQuickTourneyView*>(
                popups->getPopup(theme::PopupClass::of<tourney::PopupQuickTourneyView>()));
            return finder != nullptr;
        },
        10s));
    finder->pickUpButton().triggered().emit();
    ASSERT_TRUE(qx::testing::runLoopUntil(asked("getBudgetTables"), 20s)) << operationsOf(seen);
    EXPECT_EQ(seen[indexOfOperation(seen, "getBudgetTables")].at("body").value("gameType", ""), "SIT_N_GO");
    popups->closeAll();
    screens->showTourneyInfo(11, "Sit 11");
    ASSERT_TRUE(qx::testing::runLoopUntil(asked("getTourneyPlayers", 11), 20s)) << operationsOf(seen);
    popups->closeAll();

    // The registration, on the table the lobby's lookup loads.
    std::shared_ptr<table::ITableModel> table;
    const auto lookup = context.dispatcher().addEventListener(
        std::string(table::GameEvent::ON_GET_TABLE_MODEL_BY_ID_RESULT), [&](events::Event& e) {
            const auto* found = qx::dataOf<std::shared_ptr<table::ITableModel>>(e);
            if (found && *found && (*found)->id() == 11) {
                table = *found;
            }
        });
    context.dispatcher().dispatchEventClassWith<table::GameEvent>(table::GameEvent::GET_TABLE_MODEL_BY_ID,
                                                                  table::TableIdData{11});
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return table != nullptr; }, 20s)) << operationsOf(seen);
    context.dispatcher().removeEventListener(std::string(table::GameEvent::ON_GET_TABLE_MODEL_BY_ID_RESULT),
                                             lookup);
    tourneys->registerTourney(table);
    ASSERT_TRUE(qx::testing::runLoopUntil(asked("registerSitNGo", 11), 20s)) << operationsOf(seen);
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] { return popups->isPopupShowing(theme::PopupClass::of<tourney::PopupSnGGameView>()); }, 20s));

    // The counts fill the table; the closing date starts the countdown five seconds ahead.
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] {
            return tourneys->isTourneyAvailable() &&
                   tourneys->tourneyStatus() == tourney::TourneyStatus::REGISTRATION_FINISH;
        },
        20s));
    EXPECT_EQ(tourneys->tableModel().usersCount(), 9);
    // The sandbox's server clock runs from its own start, a little before the client's
    // synchronisation: the start lies five seconds and that lead ahead.
    const double left = tourneys->timeToStartTourney();
    EXPECT_GT(left, 2000) << left;
    EXPECT_LE(left, 15000) << left;

    // The start takes the client to the play table, which asks for its clock and blinds.
    ASSERT_TRUE(qx::testing::runLoopUntil(asked("getTourneyBlindes", 17), 30s)) << operationsOf(seen);
    EXPECT_GE(indexOfOperation(seen, "getTimeStartTourney", 17), 0) << operationsOf(seen);
    EXPECT_EQ(tourneys->tableId(), 17);
    EXPECT_EQ(tourneys->tourneyStatus(), tourney::TourneyStatus::TOURNEY_STARTED);

    // At the table: the client's knockout and another tourney's announcement become
    // notifications; then its own finish opens the finish popup and ends the registration.
    const auto hasKind = [&](const char* kind) {
        for (std::size_t i = 0; i < queueOfNotifications->count(); ++i) {
            if (queueOfNotifications->notificationAt(i)->kind() == kind) {
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] { return popups->isPopupShowing(theme::PopupClass::of<tourney::PopupFinishSnGView>()); }, 30s))
        << operationsOf(requestsOf(sandbox, queue));
    EXPECT_FALSE(tourneys->isTourneyAvailable());
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] {
            return hasKind(notifications::NotificationKind::KNOCK_OUT_PLAYER) &&
                   hasKind(notifications::NotificationKind::ON_GAME_TOURNEY);
        },
        20s))
        << queueOfNotifications->count() << " shown";
    EXPECT_GE(indexOfOperation(requestsOf(sandbox, queue), "getTableByTableId", 12), 0)
        << "the announcement looked its table up";
    // The knocked-out player's place is in the table's reports.
    const auto game = injector.getInstance<table::PokerGameModelWrapper>()->pokerGameModel();
    ASSERT_NE(game, nullptr);
    const auto& reports = game->reports();
    EXPECT_TRUE(std::any_of(reports.begin(), reports.end(),
                            [](const table::ReportPtr& report) {
                                const auto* place =
                                    dynamic_cast<const table::TourneyReportModel*>(report.get());
                                return place && place->place() == 9;
                            }))
        << reports.size() << " reports";

    // Leaving the table for the lobby keeps the finish popup open over it.
    lobby = false;
    ApplicationEvent leave(ApplicationEvent::LEAVE_GAME);
    context.dispatcher().dispatchEvent(leave);
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return lobby; }, 30s))
        << operationsOf(requestsOf(sandbox, queue));
    EXPECT_TRUE(popups->isPopupShowing(theme::PopupClass::of<tourney::PopupFinishSnGView>()));

    // Signed out after the finish: nothing is held, so nothing is deregistered.
    context.dispatcher().dispatchEventClassWith<social::SocialEvent>(social::SocialEvent::ON_USER_LOGOUT);
    ASSERT_TRUE(qx::testing::runLoopUntil(asked("logout"), 30s)) << operationsOf(seen);
    EXPECT_EQ(indexOfOperation(seen, "deregisterSitNGo"), -1) << operationsOf(seen);
    injector.getInstance<server::IConnectionService>()->disconnect();
}

}  // namespace
}  // namespace qx::app
