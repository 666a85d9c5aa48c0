// The sit-and-go through whole runs of the desktop client over a real broker and a sandbox
// of its own: a registration held at start-up (scenario tourney.json), and one made in the
// lobby that the sandbox fills, starts, plays and finishes (sng.json): the request log and
// the client's own state are the evidence.
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "DesktopClientRun.h"
#include "Scenarios.h"
#include "app/ApplicationContext.h"
#include "app/root/ScreenSetup.h"
#include "app/wiring/ServerWiring.h"
#include "base/ApplicationEvent.h"
#include "base/Config.h"
#include "core/events/EventDataOf.h"
#include "core/locale/ILocaleUtil.h"
#include "core/time/CurrentDateTimeUtil.h"
#include "fixtures/BrokerClient.h"
#include "fixtures/TcpRelay.h"
#include "fixtures/TestServers.h"
#include "integration/SessionClient.h"
#include "lobby/view/LobbyView.h"
#include "lobby/view/middle/GameTypeView.h"
#include "notifications/model/kinds/NotificationKinds.h"
#include "notifications/service/NotificationService.h"
#include "platform/events/ListenerGroup.h"
#include "platform/net/QtHttpClient.h"
#include "platform/net/QtTcpSocket.h"
#include "platform/runtime/qt/QtRuntime.h"
#include "platform/scene/Stage.h"
#include "platform/sdk/IUrlOpener.h"
#include "platform/sdk/NetworkInformation.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "server/connection/IConnectionService.h"
#include "server/session/ServerAuthModel.h"
#include "social/model/SocialEvent.h"
#include "support/GuiApplication.h"
#include "support/LocalSignInTap.h"
#include "support/RunTestHelpers.h"
#include "support/SceneDriver.h"
#include "table/model/events/TableEvents.h"
#include "table/model/flow/PokerGameModelWrapper.h"
#include "table/model/game/PokerGameModel.h"
#include "table/model/results/ResultService.h"
#include "table/session/table/GetTableByIdCommand.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "tourney/model/TourneyEvent.h"
#include "tourney/model/TourneyTableModel.h"
#include "tourney/model/TourneyVocabulary.h"
#include "tourney/service/SnGTourneyGameService.h"
#include "tourney/service/TourneyScreens.h"
#include "tourney/view/finishSnG/PopupFinishSnGView.h"
#include "tourney/view/gameTables/PopupTourneyGameTablesView.h"
#include "tourney/view/quickTourney/PopupQuickTourneyView.h"
#include "tourney/view/sngGame/PopupSnGGameView.h"
#include "tourney/view/tourneyComing/PopupTourneyComingView.h"
#include "tourney/view/tourneyInfo/PopupTourneyInfo.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::app {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

using qx::testing::indexIn;
using qx::testing::kScenarios;
using qx::testing::operationNames;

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
    const auto requests = [&] { return operationNames(qx::testing::requestsFrom(queue, sandbox.log())); };
    // The registration is known before the lobby: validated, then its table loaded.
    auto seen = requests();
    ASSERT_GE(indexIn(seen, "validateRegistrationSitNGo"), 0) << ::testing::PrintToString(seen);
    EXPECT_LT(indexIn(seen, "validateRegistrationSitNGo"), indexIn(seen, "getTableByTableId"));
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
            return indexIn(seen, "logout") >= 0;
        },
        30s))
        << ::testing::PrintToString(requests());
    ASSERT_GE(indexIn(seen, "deregisterSitNGo"), 0) << ::testing::PrintToString(seen);
    EXPECT_LT(indexIn(seen, "deregisterSitNGo"), indexIn(seen, "logout"));
    EXPECT_FALSE(tourneys->isTourneyAvailable());
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return !events.empty(); }, 30s));
    injector.getInstance<server::IConnectionService>()->disconnect();
}

// The operations the client asked in order, and where one stands.
std::vector<json> requestsOf(const qx::testing::PrivateSandbox& sandbox, const std::string& queue) {
    return qx::testing::requestsFrom(queue, sandbox.log());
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

// The log's pushes of one key, in order.
std::vector<json> pushesOf(const std::vector<json>& log, int method, const std::string& topic = {}) {
    std::vector<json> out;
    for (const json& line : log) {
        if (line.value("kind", "") == "push" && line.value("methodName", 0) == method &&
            (topic.empty() || (line.contains("topic") && line.at("topic").is_string() &&
                               line.at("topic").get<std::string>() == topic))) {
            out.push_back(line);
        }
    }
    return out;
}

// Plays the player's turns at the table until `done`: it calls what it faces and checks
// when there is nothing to call; `moves` counts them.
bool callEveryBet(ApplicationContext& context, const std::function<table::PokerGameModelPtr()>& game,
                  int tableId, const std::function<bool()>& done, int& moves, std::chrono::seconds deadline) {
    std::string lastTurn;
    return qx::testing::runLoopUntil(
        [&] {
            const auto model = game();
            if (done() || !model || !model->mePokerPlayerIsSitting() || model->tableId() != tableId) {
                return done();
            }
            if (model->game().activeIndex() != model->mePokerPlayerIndex() || model->startDate().empty() ||
                model->currentRound() == "SHOWDOWN") {
                return false;
            }
            const std::string turn = std::to_string(model->gameId()) + model->currentRound() + "/" +
                                     std::to_string(model->biggestBet());
            if (turn == lastTurn) {
                return false;
            }
            lastTurn = turn;
            const double toCall =
                std::min(model->biggestBet() - model->mePokerPlayer()->bet(), model->mePokerPlayerBalance());
            table::PlayerEvent act(std::string(table::PlayerEvent::PLAYER_DO_ACTION),
                                   table::PlayerActionData{std::max(toCall, 0.0), tableId});
            context.dispatcher().dispatchEvent(act);
            ++moves;
            return false;
        },
        deadline);
}

// The model the room hands out for table `id`, while watched.
class TableWatch {
public:
    TableWatch(events::IEventDispatcher& dispatcher, int id) : listeners_(dispatcher) {
        listeners_.add(table::GameEvent::ON_GET_TABLE_MODEL_BY_ID_RESULT, [this, id](events::Event& e) {
            const auto* found = qx::dataOf<std::shared_ptr<table::ITableModel>>(e);
            if (found && *found && (*found)->id() == id) {
                model_ = *found;
            }
        });
    }
    const std::shared_ptr<table::ITableModel>& model() const { return model_; }

private:
    std::shared_ptr<table::ITableModel> model_;
    events::ListenerGroup listeners_;  // after the model: it goes first
};

// Asks the room for table `id`: its model, or null when none came within 20 s.
std::shared_ptr<table::ITableModel> lookUpTable(QXEventDispatcher& dispatcher, int id) {
    const TableWatch watch(dispatcher, id);
    dispatcher.dispatchEventClassWith<table::GameEvent>(table::GameEvent::GET_TABLE_MODEL_BY_ID,
                                                        table::TableIdData{static_cast<double>(id)});
    qx::testing::runLoopUntil([&] { return watch.model() != nullptr; }, 20s);
    return watch.model();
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
    const std::shared_ptr<table::ITableModel> table = lookUpTable(context.dispatcher(), 11);
    ASSERT_NE(table, nullptr) << operationsOf(seen);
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

    // At the table the player calls every bet with its stack of one big blind: its finish
    // opens the finish popup and ends the registration. Another
    // tourney's announcement becomes a notification; its table is the one the
    // notification loads, and follows that table's update pushed afterwards.
    std::optional<TableWatch> announcement(std::in_place, context.dispatcher(), 12);
    const auto hasKind = [&](const char* kind) {
        for (std::size_t i = 0; i < queueOfNotifications->count(); ++i) {
            if (queueOfNotifications->notificationAt(i)->kind() == kind) {
                return true;
            }
        }
        return false;
    };
    const auto game = [&]() -> table::PokerGameModelPtr {
        const auto wrapper = injector.tryGetInstance<table::PokerGameModelWrapper>();
        return wrapper ? wrapper->pokerGameModel() : nullptr;
    };
    int moves = 0;
    ASSERT_TRUE(callEveryBet(
        context, game, 17,
        [&] { return popups->isPopupShowing(theme::PopupClass::of<tourney::PopupFinishSnGView>()); }, moves,
        150s))
        << operationsOf(requestsOf(sandbox, queue));
    EXPECT_FALSE(tourneys->isTourneyAvailable());
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] {
            // A knockout the player made on the way is its notification too.
            return (pushesOf(sandbox.log(), 33).empty() ||
                    hasKind(notifications::NotificationKind::KNOCK_OUT_PLAYER)) &&
                   hasKind(notifications::NotificationKind::ON_GAME_TOURNEY);
        },
        20s))
        << queueOfNotifications->count() << " shown";
    EXPECT_GE(indexOfOperation(requestsOf(sandbox, queue), "getTableByTableId", 12), 0)
        << "the announcement looked its table up";
    const std::shared_ptr<table::ITableModel> announced = announcement->model();
    announcement.reset();
    ASSERT_NE(announced, nullptr);
    EXPECT_TRUE(qx::testing::runLoopUntil([&] { return announced->usersCount() == 5; }, 5s))
        << announced->usersCount() << " players at table 12, 4 loaded and 5 pushed";
    // The first player out, ninth of nine, is in the table's reports.
    ASSERT_NE(game(), nullptr);
    const auto& reports = game()->reports();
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

// The sit-and-go of the desktop run (the scenarios scripts/run loads, its video left out,
// four places and short stacks so that it ends soon): the tourney list shows it, the
// player registers, sits at the play table with the starting stack and plays its hands,
// who has no chips left is out, and the finish pays the player's place into the balance
// the lobby shows.
TEST_F(TourneyRunTest, TheDesktopRunsSitAndGoIsPlayedOutAtItsTableAndPaysThePlayersPlace) {
    qx::testing::PrivateBroker broker("desktop-sng");
    qx::testing::PrivateSandbox sandbox(
        broker, "desktop-sng",
        {kScenarios + "/desktop-lists.json", kScenarios + "/desktop.json", kScenarios + "/market.json",
         kScenarios + "/desktop-wallet.json", kScenarios + "/desktop-sng.json",
         kScenarios + "/sng-desktop-short.json"});
    testing::firstLaunchDataHome("desktop-sng-run");
    testing::NetworkClient client("localNickName = " + qx::testing::uniqueName("dsng") + "\n" +
                                  testing::serverOverrides(broker, sandbox));
    auto& context = client.context;
    bool lobby = false;
    context.dispatcher().addEventListener(ApplicationEvent::CREATE_LOBBY,
                                          [&](events::Event&) { lobby = true; });
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return lobby; }, 60s)) << client.console.str();
    auto& injector = context.context().injector();
    const std::string queue = injector.getInstance<server::ServerAuthModel>()->replyQueue();
    const auto popups = injector.getInstance<theme::PopupManager>();
    const auto screens = injector.getInstance<tourney::TourneyScreens>();
    const auto tourneys = injector.getInstance<tourney::SnGTourneyGameService>();
    const auto queueOfNotifications = injector.getInstance<notifications::NotificationService>();
    const auto me = injector.getInstance<UserApplicationModel>();
    const double before = me->getCurrencyAmountById(0);

    // The finder's list holds the sit-and-gos the server lists.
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
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] { return indexOfOperation(requestsOf(sandbox, queue), "getBudgetTables") >= 0; }, 20s));
    popups->closeAll();

    int hands = 0;
    context.dispatcher().addEventListener("game_start", [&](events::Event&) { ++hands; });
    const std::shared_ptr<table::ITableModel> table = lookUpTable(context.dispatcher(), 11);
    ASSERT_NE(table, nullptr) << "the lists look the tourney's table up";
    EXPECT_EQ(table->usersCount(), 3);
    tourneys->registerTourney(table);
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] {
            return tourneys->isTourneyAvailable() && tourneys->tableId() == 17 &&
                   tourneys->tourneyStatus() == tourney::TourneyStatus::TOURNEY_STARTED;
        },
        40s))
        << operationsOf(requestsOf(sandbox, queue));

    // The start seats the player at the play table with the tourney's starting stack.
    const auto game = [&]() -> table::PokerGameModelPtr {
        const auto wrapper = injector.tryGetInstance<table::PokerGameModelWrapper>();
        return wrapper ? wrapper->pokerGameModel() : nullptr;
    };
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] { return game() && game()->tableId() == 17 && game()->mePokerPlayerIsSitting(); }, 30s))
        << operationsOf(requestsOf(sandbox, queue));
    ASSERT_EQ(hands, 0) << "seated only after the first hand";
    EXPECT_EQ(game()->mePokerPlayerBalance(), 300);
    EXPECT_EQ(game()->usersCount(), 4);

    // The player calls every bet it faces (checks when there is none) until the finish.
    const auto finished = [&] {
        return popups->isPopupShowing(theme::PopupClass::of<tourney::PopupFinishSnGView>());
    };
    int ownMoves = 0;
    ASSERT_TRUE(callEveryBet(context, game, 17, finished, ownMoves, 240s))
        << operationsOf(requestsOf(sandbox, queue));
    EXPECT_GT(ownMoves, 0);
    EXPECT_GE(hands, 1);
    EXPECT_FALSE(tourneys->isTourneyAvailable()) << "the finish ends the registration";

    // What the sandbox played: the player's own moves, and each player out once its
    // stack was gone, the worst place first.
    const auto log = sandbox.log();
    int movesSeen = 0;
    std::optional<json> ownFinish;
    for (const json& line : log) {
        if (line.value("kind", "") != "dealer") {
            continue;
        }
        if (line.value("event", "") == "move" && line.value("guid", "") == me->globalUserId() &&
            !line.value("timedOut", true)) {
            ++movesSeen;
        }
        if (line.value("event", "") == "tourney-finished") {
            ownFinish = line;
        }
    }
    EXPECT_GT(movesSeen, 0) << "the table played the player's own moves";
    ASSERT_TRUE(ownFinish.has_value());
    std::map<std::string, double> stacks;
    std::vector<int> places;
    for (const json& line : log) {
        if (line.value("kind", "") != "push" || !line.contains("body")) {
            continue;
        }
        const json& body = line.at("body");
        if (line.value("methodName", 0) == 1 && body.contains("player")) {
            stacks[body.at("player").value("guid", "")] = body.at("player").value("balance", -1.0);
        } else if (line.value("methodName", 0) == 7 && line.value("topic", json()) == "GameTable_17") {
            const int place = body.value("tourneyPosition", 0);
            places.push_back(place);
            if (place > 1) {
                EXPECT_EQ(stacks[body.value("guid", "")], 0) << body.dump() << " is out with chips left";
            }
        }
    }
    ASSERT_GE(places.size(), 2u) << "players out at the table";
    EXPECT_EQ(places.front(), 4) << ::testing::PrintToString(places);
    EXPECT_TRUE(std::is_sorted(places.rbegin(), places.rend())) << ::testing::PrintToString(places);

    // The finish popup shows the player's place and the prize of that place: 50, 30 and
    // 20 per cent of the entry of 4,000 for the first three.
    const int position = ownFinish->value("position", 0);
    const double prize = ownFinish->value("prize", -1.0);
    const std::vector<double> split = {2000, 1200, 800, 0};
    ASSERT_GE(position, 1);
    ASSERT_LE(position, 4);
    EXPECT_EQ(prize, split[static_cast<std::size_t>(position - 1)]);
    auto* popup = dynamic_cast<tourney::PopupFinishSnGView*>(
        popups->getPopup(theme::PopupClass::of<tourney::PopupFinishSnGView>()));
    ASSERT_NE(popup, nullptr);
    const auto* shown = popup->data().get<tourney::FinishTourneyContract>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->tourneyPosition, position);
    EXPECT_EQ(shown->tourneyPrize, prize);
    // The places of those out before the player are in the table's reports.
    const auto& reports = game()->reports();
    for (const int place : places) {
        if (place <= position) {
            break;
        }
        EXPECT_TRUE(std::any_of(reports.begin(), reports.end(),
                                [place](const table::ReportPtr& report) {
                                    const auto* out =
                                        dynamic_cast<const table::TourneyReportModel*>(report.get());
                                    return out && out->place() == place;
                                }))
            << "no report of place " << place;
    }
    // A knockout the player made is its notification.
    if (!pushesOf(log, 33).empty()) {
        EXPECT_TRUE(qx::testing::runLoopUntil(
            [&] {
                for (std::size_t i = 0; i < queueOfNotifications->count(); ++i) {
                    if (queueOfNotifications->notificationAt(i)->kind() ==
                        notifications::NotificationKind::KNOCK_OUT_PLAYER) {
                        return true;
                    }
                }
                return false;
            },
            20s));
    }

    // Back in the lobby the finish popup stays; the balance is the server's: less the buy-in,
    // the prize on top.
    lobby = false;
    ApplicationEvent leave(ApplicationEvent::LEAVE_GAME);
    context.dispatcher().dispatchEvent(leave);
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return lobby; }, 30s));
    EXPECT_TRUE(finished());
    double wallet = before;
    for (const json& line : sandbox.log()) {
        if (line.value("kind", "") == "wallet" && line.value("event", "") == "balance" &&
            line.value("currencyId", -1) == 0) {
            wallet = line.value("amount", -1.0);
        }
    }
    EXPECT_EQ(wallet, before - table->maxDeposit() + prize)
        << "the registration takes the buy-in with its fee, the finish pays the prize";
    EXPECT_TRUE(qx::testing::runLoopUntil([&] { return me->getCurrencyAmountById(0) == wallet; }, 15s))
        << me->getCurrencyAmountById(0) << " shown, " << wallet << " kept";
    injector.getInstance<server::IConnectionService>()->disconnect();
}

// A run whose registration closes ten minutes before its start (sng-closing.json): the
// test moves the start with pushes of its own, timed on the client's server clock.
class SitNGoClosingRun {
public:
    explicit SitNGoClosingRun(const std::string& name)
        : broker(name),
          sandbox(broker, name,
                  {qx::testing::kSitNGoScenario, kScenarios + "/desktop.json",
                   qx::testing::kSitNGoClosingScenario}),
          nick(qx::testing::uniqueName(name)) {
        testing::firstLaunchDataHome(name + "-run");
    }
    ~SitNGoClosingRun() { stop(); }

    // A client started and signed in to its lobby, on the broker's port or another one.
    ::testing::AssertionResult start(std::uint16_t port = 0) {
        qx::testing::BrokerAccount account = broker.account();
        if (port != 0) {
            account.port = port;
        }
        client = std::make_unique<testing::NetworkClient>("localNickName = " + nick + "\n" +
                                                          testing::serverOverrides(account, sandbox));
        finger = std::make_unique<qx::testing::SceneDriver>(client->stage, client->runtime);
        bool lobby = false;
        context().dispatcher().addEventListener(ApplicationEvent::CREATE_LOBBY,
                                                [&lobby](events::Event&) { lobby = true; });
        if (!qx::testing::runLoopUntil([&] { return lobby; }, 60s)) {
            return ::testing::AssertionFailure() << "no lobby: " << client->console.str();
        }
        queue = injector().getInstance<server::ServerAuthModel>()->replyQueue();
        return ::testing::AssertionSuccess();
    }
    // The player closes the client.
    void stop() {
        if (!client) {
            return;
        }
        injector().getInstance<server::IConnectionService>()->disconnect();
        finger.reset();
        client.reset();
    }

    ApplicationContext& context() { return client->context; }
    inject::Injector& injector() { return context().context().injector(); }
    std::shared_ptr<tourney::SnGTourneyGameService> tourneys() {
        return injector().getInstance<tourney::SnGTourneyGameService>();
    }
    std::shared_ptr<theme::PopupManager> popups() { return injector().getInstance<theme::PopupManager>(); }
    template <class P>
    P* shown() {
        auto* popup = dynamic_cast<P*>(popups()->getPopup(theme::PopupClass::of<P>()));
        return popup && popup->isOnStage() ? popup : nullptr;
    }
    std::string text(const char* key) const {
        return client->context.context().injector().getInstance<locale::ILocaleUtil>()->getPhrase(key);
    }
    std::vector<json> requests() const { return requestsOf(sandbox, queue); }
    // The sandbox's log lines so far, and the client's requests logged after them.
    std::size_t logged() const { return sandbox.log().size(); }
    std::vector<json> requestsSince(std::size_t lines) const {
        const auto all = sandbox.log();
        return qx::testing::requestsFrom(
            queue, std::vector<json>(all.begin() + static_cast<std::ptrdiff_t>(std::min(lines, all.size())),
                                     all.end()));
    }
    // A poker-user push to the client's own queue.
    void push(int method, const json& body) const {
        const json message = {{"providerName", "PokerUserProvider"},
                              {"methodName", method},
                              {"body", body},
                              {"replyQueue", queue}};
        ASSERT_EQ(qx::testing::postJson("http://127.0.0.1:" + std::to_string(sandbox.httpPort()) + "/push",
                                        message.dump()),
                  202);
    }
    // Registration closed on the client's clock so that the start lies that far ahead.
    void closeRegistration(double startInMs) {
        const double now = injector().getInstance<CurrentDateTimeUtil>()->getServerDateTime();
        push(34, {{"tableId", -1},
                  {"createDate", now + startInMs - tourney::SnGTourneyModel::WAITING_PERIOD * 60000.0}});
    }

    // The lobby stands with its strip laid out and nothing over it: the first popups
    // the start-up opens are closed, as the player closes them.
    lobby::LobbyView* freeLobby() {
        auto* main = context().sceneRoot().mainViewContainer();
        auto* lobby = main ? main->lobbyView() : nullptr;
        if (!lobby || !lobby->isOnStage() || !lobby->gameTypeView() || main->gameView() ||
            context().sceneRoot().transitionView()) {
            return nullptr;
        }
        if (popups()->popupsCount() > 0) {
            popups()->closeAll(true);
            return nullptr;
        }
        return lobby;
    }
    // A finger's swipe across the node's middle, right to left, a move a frame.
    void swipeLeft(scene::Node& node) {
        auto& stage = client->stage;
        const scene::Rect box = node.bounds(&stage);
        const double y = box.y + box.height / 2;
        const double from = box.x + box.width * 0.8;
        const double to = box.x + box.width * 0.2;
        std::int64_t now = client->runtime.millisecondsSinceStart();
        stage.processTouch(1, scene::TouchPhase::Began, {from, y}, now);
        constexpr int kSteps = 8;
        for (int i = 1; i <= kSteps; ++i) {
            now += 16;
            stage.processTouch(1, scene::TouchPhase::Moved, {from + (to - from) * i / kSteps, y}, now);
        }
        stage.processTouch(1, scene::TouchPhase::Ended, {to, y}, now + 16);
    }
    // The strip's button, once the lobby stands free and the button's middle lies on the
    // screen: the strip is wider than a phone's screen, and the player swipes it along.
    scene::Node* stripButton(const char* icon) {
        auto* lobby = freeLobby();
        if (!lobby) {
            return nullptr;
        }
        auto* button = lobby->gameTypeView()->buttonFor(icon);
        const scene::Rect box = button->bounds(&client->stage);
        const double centre = box.x + box.width / 2;
        if (centre < 0 || centre > client->stage.stageWidth()) {
            swipeLeft(*lobby->gameTypeView());
            return nullptr;
        }
        return button;
    }
    // A finger's tap on the node the test finds, once it stands uncovered.
    bool tap(const std::function<scene::Node*()>& node, std::chrono::milliseconds deadline = 20s) {
        return finger->tapWhenShown(node, deadline);
    }

    qx::testing::PrivateBroker broker;
    qx::testing::PrivateSandbox sandbox;
    const std::string nick;
    std::unique_ptr<testing::NetworkClient> client;
    std::unique_ptr<qx::testing::SceneDriver> finger;
    std::string queue;
};

TEST_F(TourneyRunTest, ARegistrationTappedFromTheFinderCountsDownAndKeepsThePlayerFromOtherTablesAtTheEnd) {
    SitNGoClosingRun run("sng-taps");
    ASSERT_TRUE(run.start());
    auto& finger = *run.finger;
    const auto tourneys = run.tourneys();
    std::vector<json> seen;
    const auto asked = [&](const std::string& operation, int tableId = 0) {
        return [&, operation, tableId] {
            seen = run.requests();
            return indexOfOperation(seen, operation, tableId) >= 0;
        };
    };

    // The player's finger: the lobby's tourney button, the finder's pick-up, the row of
    // table 11, the information page's register button.
    ASSERT_TRUE(run.tap([&] { return run.stripButton(lobby::GameTypeButton::TOURNEY_ICON); }))
        << "the tourney button never stood free";
    ASSERT_TRUE(run.tap([&]() -> scene::Node* {
        auto* finder = run.shown<tourney::PopupQuickTourneyView>();
        return finder ? &finder->pickUpButton() : nullptr;
    }));
    ASSERT_TRUE(qx::testing::runLoopUntil(asked("getBudgetTables"), 20s)) << operationsOf(seen);
    EXPECT_EQ(seen[indexOfOperation(seen, "getBudgetTables")].at("body").value("gameType", ""), "SIT_N_GO");
    ASSERT_TRUE(run.tap([&]() -> scene::Node* {
        return run.shown<tourney::PopupTourneyGameTablesView>()
                   ? finger.find<tourney::TourneyGameTableItemRenderer>(
                         [](const tourney::TourneyGameTableItemRenderer& row) {
                             return row.tableModel() && row.tableModel()->id() == 11;
                         })
                   : nullptr;
    })) << "the row of table 11 never stood free";
    ASSERT_TRUE(qx::testing::runLoopUntil(asked("getTourneyPlayers", 11), 20s)) << operationsOf(seen);
    const std::string registerLabel = run.text("popups.tourneyInfo.tourney.register");
    ASSERT_TRUE(run.tap([&]() -> scene::Node* {
        return run.shown<tourney::PopupTourneyInfo>() ? finger.find<ui::Button>(registerLabel) : nullptr;
    })) << "the register button never stood free";
    ASSERT_TRUE(qx::testing::runLoopUntil(asked("registerSitNGo", 11), 20s)) << operationsOf(seen);

    // The sit-and-go popup follows the counts to the full table; the close comes while it
    // is open, so no toast tells of the start.
    const std::string toast = run.injector().getInstance<locale::ILocaleUtil>()->getPhrase(
        "popups.quickGame.sng.beforeBeginningNotification",
        tourney::SnGTourneyGameService::TOURNEY_START_WAITING_MINUTES);
    bool toasted = false;
    std::vector<std::string> waiting;
    const auto watch = [&] {
        toasted = toasted || finger.find<ui::Label>(toast) != nullptr;
        if (auto* popup = run.shown<tourney::PopupSnGGameView>();
            popup && (waiting.empty() || waiting.back() != popup->waitingText())) {
            waiting.push_back(popup->waitingText());
        }
    };
    tourney::PopupSnGGameView* popup = nullptr;
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] {
            watch();
            popup = run.shown<tourney::PopupSnGGameView>();
            return popup && tourneys->isTourneyAvailable() &&
                   tourneys->tourneyStatus() == tourney::TourneyStatus::REGISTRATION_FINISH &&
                   !popup->waitingText().empty();
        },
        20s))
        << ::testing::PrintToString(waiting);
    EXPECT_EQ(popup->participantsText(), "9/9");
    EXPECT_TRUE(popup->takePlaceShown());

    // The server moves the start to 1 min 50 s ahead: the next tick shows it.
    run.closeRegistration(110900);
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] {
            watch();
            return std::any_of(waiting.begin(), waiting.end(), [](const std::string& line) {
                return line.find("01:49") != std::string::npos;
            });
        },
        10s))
        << ::testing::PrintToString(waiting);
    EXPECT_TRUE(std::any_of(waiting.begin(), waiting.end(), [](const std::string& line) {
        return line.find("01:50") != std::string::npos;
    })) << ::testing::PrintToString(waiting);
    popup = run.shown<tourney::PopupSnGGameView>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->participantsText(), "9/9");
    EXPECT_FALSE(toasted) << "a toast over the open sit-and-go popup";

    // Four seconds before the start play now is refused with the coming prompt, and
    // no seat is asked for; its go button takes the sit-and-go seat instead.
    run.closeRegistration(4000);
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return tourneys->timeToStartTourney() <= 4000; }, 10s));
    ASSERT_TRUE(run.tap([&] { return run.stripButton(lobby::GameTypeButton::PLAY_NOW_ICON); }));
    tourney::PopupTourneyComingView* coming = nullptr;
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] { return (coming = run.shown<tourney::PopupTourneyComingView>()) != nullptr; }, 10s));
    EXPECT_EQ(indexOfOperation(run.requests(), "takeActiveTablePlayer"), -1) << operationsOf(run.requests());
    ASSERT_TRUE(run.tap([&]() -> scene::Node* {
        auto* prompt = run.shown<tourney::PopupTourneyComingView>();
        return prompt ? prompt->goButton() : nullptr;
    }));
    // The start-up looked for a running game by the player's id before: the seat's look-up
    // is the one after the seat.
    std::vector<json> afterSeat;
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] {
            seen = run.requests();
            const int take = indexOfOperation(seen, "takePlaceSitNGo", 11);
            afterSeat.assign(seen.begin() + (take < 0 ? static_cast<std::ptrdiff_t>(seen.size()) : take),
                             seen.end());
            return indexOfOperation(afterSeat, "getTableByGUID") > 0;
        },
        20s))
        << operationsOf(seen);
    EXPECT_EQ(indexOfOperation(seen, "takeActiveTablePlayer"), -1) << operationsOf(seen);
}

TEST_F(TourneyRunTest, ARegistrationClosingComesBackAfterARestartAndAfterACutConnection) {
    SitNGoClosingRun run("sng-back");
    ASSERT_TRUE(run.start());
    std::shared_ptr<table::ITableModel> table = lookUpTable(run.context().dispatcher(), 11);
    ASSERT_NE(table, nullptr);
    run.tourneys()->registerTourney(table);
    table.reset();
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] {
            const auto tourneys = run.tourneys();
            return tourneys->isTourneyAvailable() &&
                   tourneys->tourneyStatus() == tourney::TourneyStatus::REGISTRATION_FINISH;
        },
        20s))
        << operationsOf(run.requests());

    // The player closes the client while the registration closes and starts it again:
    // the registration is validated, its table loaded and the countdown runs again.
    run.stop();
    const std::size_t before = run.logged();
    qx::testing::TcpRelay relay(run.broker.account().host, run.broker.account().port);
    ASSERT_TRUE(run.start(relay.port()));
    const auto since = [&](std::size_t lines) { return run.requestsSince(lines); };
    auto restarted = since(before);
    const int validated = indexOfOperation(restarted, "validateRegistrationSitNGo");
    ASSERT_GE(validated, 0) << operationsOf(restarted);
    EXPECT_LT(validated, indexOfOperation(restarted, "getTableByTableId", 11)) << operationsOf(restarted);
    auto tourneys = run.tourneys();
    ASSERT_TRUE(tourneys->isTourneyAvailable());
    EXPECT_EQ(tourneys->tableId(), 11);
    EXPECT_EQ(tourneys->tourneyStatus(), tourney::TourneyStatus::REGISTRATION_FINISH);
    const double left = tourneys->timeToStartTourney();
    EXPECT_GT(left, 60000) << left;
    run.popups()->closeAll(true);
    run.injector().getInstance<tourney::TourneyScreens>()->showSnGGame();
    tourney::PopupSnGGameView* popup = nullptr;
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] {
            popup = run.shown<tourney::PopupSnGGameView>();
            return popup && !popup->waitingText().empty();
        },
        10s))
        << "no countdown after the restart";
    EXPECT_NE(popup->waitingText().find(':'), std::string::npos) << popup->waitingText();
    EXPECT_TRUE(popup->takePlaceShown());

    // A cut connection: the reconnect validates again, and each count the server pushes
    // afterwards reaches the registration once.
    int completes = 0;
    run.context().dispatcher().addEventListener(tourney::TourneyEvent::ON_SNG_REGISTER_COMPLETE,
                                                [&](events::Event&) { ++completes; });
    const std::size_t beforeCut = run.logged();
    relay.cut();
    qx::testing::runLoopUntil([] { return false; }, 1500ms);
    relay.restore();
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] {
            return indexOfOperation(since(beforeCut), "validateRegistrationSitNGo") >= 0 && completes > 0;
        },
        40s))
        << operationsOf(since(beforeCut));
    EXPECT_GE(indexOfOperation(since(beforeCut), "getTableByTableId", 11), 0)
        << operationsOf(since(beforeCut));
    tourneys = run.tourneys();
    ASSERT_TRUE(tourneys->isTourneyAvailable());
    std::vector<int> counts;
    events::ScopedListener follow(
        *tourneys, tourney::SnGTourneyGameService::UPDATE_USERS_COUNT,
        [&](events::Event&) { counts.push_back(tourneys->tableModel().usersCount()); });
    for (const int count : {6, 7, 8}) {
        run.push(35, {{"tableId", 11}, {"playersCount", count}});
    }
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return counts.size() >= 3; }, 10s))
        << ::testing::PrintToString(counts);
    qx::testing::runLoopUntil([] { return false; }, 500ms);
    EXPECT_EQ(counts, (std::vector<int>{6, 7, 8}));
    EXPECT_EQ(completes, 1) << "one validation per reconnect";
}

}  // namespace
}  // namespace qx::app
