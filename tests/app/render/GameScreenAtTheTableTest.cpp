// The shell at the desktop table, offscreen: the start-up reached the lobby,
// the quick game's table came in, and its hand is played by the table's pushes. The
// whole stage drawn after the flop, and the player's own move on to the server.
#include <gmock/gmock.h>

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/ApplicationContext.h"
#include "app/root/MainViewContainer.h"
#include "app/root/SceneRoot.h"
#include "base/ApplicationEvent.h"
#include "base/Config.h"
#include "core/events/QXEvent.h"
#include "platform/inject/CommandMap.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/runtime/ManualRuntime.h"
#include "platform/scene/Renderer.h"
#include "resources/TempDir.h"
#include "server/FakeProviderClient.h"
#include "server/providers/AuthProvider.h"
#include "server/providers/GameProvider.h"
#include "server/providers/PokerUserProvider.h"
#include "server/providers/UserProvider.h"
#include "server/records/Record.h"
#include "support/Golden.h"
#include "support/GuiApplication.h"
#include "support/LocalSignInTap.h"
#include "support/NoServerDoubles.h"
#include "support/ResizableScreen.h"
#include "table/model/events/TableEvents.h"
#include "table/model/flow/InitGameCommand.h"
#include "table/model/flow/PokerGameModelWrapper.h"
#include "table/model/game/PokerGameModel.h"
#include "table/model/records/GameContract.h"
#include "table/model/records/PlayerContracts.h"
#include "table/scene/controls/ActionPanelView.h"
#include "table/scene/screen/GameScreenDrawers.h"
#include "table/session/join/CreateGameCommand.h"
#include "table/session/table/TableFactory.h"
#include "users/UsersConfig.h"
#include "users/currency/Currency.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::app {
namespace {

// The same id is the global user id set in start() and the guid of seat 2 in the player records.
// The JSON texts below spell it out literally, so a change here has to be made there as well.
constexpr const char* ME = "desktop-user-1";

using qx::testing::ResizableScreen;

// The desktop table 7001 joined as the session joins it, its pushes played by hand.
class GameScreenAtTheTableTest : public ::testing::Test {
protected:
    void SetUp() override { start(); }

    // Kept apart from SetUp() because restart() runs it again within one test. The storage root is
    // set before the context is built. The tap on the sign-in panel is hooked up before the clock
    // moves, so the start-up can get past sign-in and reach the lobby within the 2000 ms.
    void start() {
        runtime.setStorageRoot(storage.root().string());
        qx::testing::ensureGuiApplication("app_render_tests");
        context = std::make_unique<ApplicationContext>(
            runtime, stage, &screen, console,
            testing::noServerOptions(PropertiesSource{std::string(Config::devConfig()), {}}));
        testing::tapLocalRealmOnEachPanel(context->dispatcher(), runtime);
        runtime.advance(2000);
        ASSERT_NE(context->sceneRoot().mainViewContainer()->lobbyView(), nullptr);
        // The user data of a run with a server, its poker-user requests answered here.
        for (server::Provider* provider : {static_cast<server::Provider*>(pokerUser.get()),
                                           static_cast<server::Provider*>(userProvider.get()),
                                           static_cast<server::Provider*>(auth.get())}) {
            // Requests of an attached provider land in client.sent, where answerAvatars() and the
            // tests look for them.
            client.attach(*provider);
        }
        // The providers are mapped before the users' services and commands, so whatever those
        // build can already find them in the injector.
        injector().map<server::IPokerUserProvider>().toValue(pokerUser);
        injector().map<server::IUserProvider>().toValue(userProvider);
        injector().map<server::IAuthProvider>().toValue(auth);
        // The players have no photos: the image service reaches no host.
        injector().map<net::IHttpClient>().toValue(std::make_shared<net::FakeHttpClient>(runtime));
        mapUsersServices(injector());
        mapUsersCommands(context->context().commandMap());
        auto me = injector().getInstance<UserApplicationModel>();
        me->setGlobalUserId(ME);
        me->setNickName("DevGuest");
        // His chips as the start-up's user data gave them: his seat shows them as his total.
        const std::vector<Currency> held{{CurrencyType::CHIPS, 15000}};
        // 15000 is also the commonBalance in each of the player's records below, so the user data
        // and the table's pushes agree on his total.
        me->currenciesModel().onGetUserCurrencyComplete(&held);
    }
    // Members are destroyed in reverse order of declaration, which would take the providers, the
    // client and the model away before the context. Resetting it here ends the application while
    // all of them still exist.
    void TearDown() override { context.reset(); }

    // The run ends and a new one starts on a window of that size.
    void restart(int width, int height) {
        // The stage outlives the context, so its remaining children are removed by hand before the
        // next start-up puts its own there.
        context.reset();
        stage.removeChildren();
        // This is an index into client.sent and has to go back to zero together with the clearing
        // below. Left at 5, it would make answerAvatars() skip the new run's first five requests.
        answered = 0;
        client.sent.clear();
        // The size changes while no application is running, so start() builds the context at the
        // new size instead of resizing to it.
        screen.resize(width, height);
        start();
    }

    // The seats' avatar requests answered as the desktop scenario answers them.
    void answerAvatars() {
        const std::map<std::string, std::string> nicks = {{"desktop-bot-ana", "Ana"},
                                                          {"desktop-bot-ben", "Ben"},
                                                          {"desktop-bot-cleo", "Cleo"},
                                                          {"desktop-bot-dan", "Dan"},
                                                          {ME, "DevGuest"}};
        // The counter is a member, so a later call goes on where this one stopped and no request
        // is answered twice. The size is read again on each pass, which also covers a request that
        // a reply sets off.
        for (; answered < client.sent.size(); ++answered) {
            const auto& request = *client.sent[answered];
            // The default covers messages without this key. Other providers share the client, and
            // their requests are passed over below but still counted as looked at.
            const std::string id = request.message().value("strangeUserID", "");
            const auto nick = nicks.find(id);
            if (nick == nicks.end()) {
                continue;
            }
            const nlohmann::json body = {{"globalUserId", id}, {"nickName", nick->second}, {"pokerLevel", 5}};
            // The reply is handed straight to the provider's message handler, without waiting for
            // the clock.
            pokerUser->onMessage(server::testing::replyTo(request), body.dump(), std::nullopt);
        }
    }

    inject::Injector& injector() { return context->context().injector(); }

    // The blinds, the pre-flop bets, their collection and the flop, each shown to its end.
    void playToTheFlop() {
        // Each push is followed by an advance of the clock, because the runtime moves by hand only
        // and the table needs that time to show one step before the next arrives.
        joinTable();
        game(R"({"game": {"id": 700, "gameTableId": 7001, "gameType": "REGULAR", "dealerIndex": 0,
                      "startDate": "s", "activeIndex": 3, "currentRound": "PRE_FLOP", "roundStart": true}})");
        runtime.advance(3000);
        // The three bets add up to 5 + 10 + 10 = 25, the amount of the pot in the round-end and
        // flop pushes. Changing a bet means changing both pots.
        bettors(5, 10, 10);
        runtime.advance(1000);
        // The round's end has no seat on turn, hence activeIndex -1, and brings the first pot of
        // the hand.
        game(
            R"({"game": {"id": 700, "gameTableId": 7001, "gameType": "REGULAR", "dealerIndex": 0, "startDate": "s",
                      "activeIndex": -1, "currentRound": "PRE_FLOP", "roundEnd": true,
                      "pots": [{"id": 1, "gameId": 700, "amount": 25, "currentPlace": 0}]}})");
        // The bets gone into the pot, each bettor's record says so, as the server sends them.
        bettors(0, 0, 0);
        runtime.advance(2000);
        // The flop push repeats the pot beside its three cards. The resize test counts on exactly
        // this state: three cards on the board and one bank. Seat 4 is on turn, so it is not the
        // player's move.
        game(
            R"({"game": {"id": 700, "gameTableId": 7001, "gameType": "REGULAR", "dealerIndex": 0, "startDate": "s",
                      "activeIndex": 4, "currentRound": "FLOP", "roundStart": true, "cards": "3,22,48",
                      "pots": [{"id": 1, "gameId": 700, "amount": 25, "currentPlace": 0}]}})");
        runtime.advance(3000);
    }

    template <class T>
    T read(const std::string& json) {
        // A record that does not decode is reported with its JSON text and replaced by a default
        // one, so the caller carries on and the test still fails. Text that is not JSON at all
        // makes parse() throw instead.
        server::records::DecodeReport report;
        auto record = server::records::decode<T>(nlohmann::json::parse(json), report);
        EXPECT_TRUE(record.has_value()) << json;
        return record.value_or(T{});
    }
    // Stands in for a game push from the server. It needs the model that joinTable() creates, so
    // it cannot be used before that.
    void game(const std::string& json) {
        const auto wrapper = read<table::GameContractWrapper>(json);
        model->onGameUpdate(&wrapper);
    }
    // The same for one seat's record, and it needs the model as well.
    void player(const std::string& json) {
        const auto update = read<table::UpdatePokerPlayerContract>(json);
        model->onPlayerUpdate(&update);
    }

    // The pre-flop's three bettors' records with these bets: Ben, the player, Cleo.
    void bettors(int ben, int own, int cleo) {
        // The balances are those after the bets: 2000 - 5 = 1995 for Ben, 1200 - 10 = 1190 for the
        // player, 2000 - 10 = 1990 for Cleo. They stay the same when the bets go to zero, since
        // those chips are then in the pot. Only the player's own record names card values, the
        // others give just a count.
        player(
            R"({"player": {"guid": "desktop-bot-ben", "index": 1, "status": 4, "action": 4, "balance": 1995,
                              "commonBalance": 20000, "bet": )" +
            std::to_string(ben) + R"(, "playerCards": {"count": 2}}})");
        player(R"({"player": {"guid": "desktop-user-1", "index": 2, "status": 4, "action": 4, "balance": 1190,
                              "commonBalance": 15000, "bet": )" +
               std::to_string(own) + R"(, "playerCards": {"values": "12,38", "count": 2}}})");
        player(
            R"({"player": {"guid": "desktop-bot-cleo", "index": 3, "status": 4, "action": 4, "balance": 1990,
                              "commonBalance": 20000, "bet": )" +
            std::to_string(cleo) + R"(, "playerCards": {"count": 2}}})");
    }

    // The join's last steps: "create_game", the table's players, its first drawing.
    void joinTable() {
        // Five places match the five players set below, and the resize test expects that number of
        // seats.
        table::TableContract record;
        record.id = 7001;
        record.name = "Desktop Holdem";
        record.minBlind = 5;
        record.pokerType = "HOLDEM";
        record.gameType = "REGULAR";
        record.placesCount = 5;
        // The order matters: the model gets its table, then goes into the shared wrapper, and the
        // hand's event commands are mapped, all before CREATE_GAME announces it. Listeners of that
        // event can then rely on each of these.
        model = table::newPokerGameModel(injector());
        model->initGame(injector().getInstance<table::ITableFactory>()->getTableByContract(record), false);
        injector().getInstance<table::PokerGameModelWrapper>()->setPokerGameModel(model);
        table::CreateGameCommand::mapHandEvents(context->context().commandMap());
        context->dispatcher().dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::CREATE_GAME, model);
        // The table is first seen between hands: game 699 is over, with an endDate and without
        // cards, dealer, active seat or pots. The tests then begin game 700.
        game(
            R"({"game": {"id": 699, "gameTableId": 7001, "gameType": "REGULAR", "cards": "", "activeIndex": -1,
                          "dealerIndex": -1, "endDate": "x", "pots": []}})");
        const auto players = read<table::PokerPlayersContract>(R"({"players": [
            {"guid": "desktop-bot-ana", "index": 0, "status": 4, "action": 7, "balance": 2000, "commonBalance": 20000,
             "playerCards": {"count": 2}},
            {"guid": "desktop-bot-ben", "index": 1, "status": 4, "action": 7, "balance": 2000, "commonBalance": 20000,
             "playerCards": {"count": 2}},
            {"guid": "desktop-user-1", "index": 2, "status": 4, "action": 7, "balance": 1200, "commonBalance": 15000,
             "playerCards": {"values": "12,38", "count": 2}},
            {"guid": "desktop-bot-cleo", "index": 3, "status": 4, "action": 7, "balance": 2000, "commonBalance": 20000,
             "playerCards": {"count": 2}},
            {"guid": "desktop-bot-dan", "index": 4, "status": 4, "action": 7, "balance": 2000, "commonBalance": 20000,
             "playerCards": {"count": 2}}]})");
        // The list is optional in the record, and a missing one becomes an empty list.
        model->setPlayers(players.players.value_or(std::vector<table::PokerPlayerContract>{}));
        // The command is run directly with the model as its payload, after the players are set, so
        // that they are there when it runs.
        injector()
            .getInstance<inject::DirectCommandMap>()
            ->map<table::InitGameCommand>()
            .withPayload<table::PokerGameModel>(model)
            .execute();
        // answerAvatars() sees only requests that are already in client.sent, so the clock moves
        // once before it to let them out and once after it to let the answers show.
        runtime.advance(100);
        answerAvatars();
        runtime.advance(400);
    }

    // Declared first and so destroyed last: the folder outlasts the runtime that stores into it.
    resources::testing::TempDir storage;
    runtime::ManualRuntime runtime;
    scene::Stage stage;
    ResizableScreen screen{1280, 720};
    std::ostringstream console;
    std::unique_ptr<ApplicationContext> context;
    // Empty until joinTable(), which makes a new one on each call.
    table::PokerGameModelPtr model;
    server::testing::FakeProviderClient client;
    // The three providers live through restart(), and start() attaches and maps the same objects
    // again for each run.
    std::shared_ptr<server::PokerUserProvider> pokerUser =
        std::make_shared<server::PokerUserProvider>(runtime);
    std::shared_ptr<server::UserProvider> userProvider = std::make_shared<server::UserProvider>(runtime);
    std::shared_ptr<server::AuthProvider> auth = std::make_shared<server::AuthProvider>(runtime);
    // Index of the first entry in client.sent that answerAvatars() has not looked at yet.
    std::size_t answered = 0;
};

TEST_F(GameScreenAtTheTableTest, TheTableAfterTheFlopFillsTheStage) {
    playToTheFlop();
    auto* drawers = context->sceneRoot().mainViewContainer()->gameView();
    ASSERT_NE(drawers, nullptr);
    ASSERT_NE(drawers->screen().currentRoom(), nullptr);
    // The table has replaced the lobby rather than being laid over it.
    EXPECT_EQ(context->sceneRoot().mainViewContainer()->lobbyView(), nullptr);
    scene::Renderer renderer;
    qx::testing::expectMatchesGolden(renderer.renderStage(stage), "tests/app/golden", "table_flop_1280x720");
}

TEST_F(GameScreenAtTheTableTest, OnTheOwnTurnATapOnAMoveReachesTheServer) {
    auto games = std::make_shared<server::GameProvider>(runtime);
    client.attach(*games);
    // Mapped before the join, so that the table's parts find this provider when they ask for one.
    injector().map<server::IGameProvider>().toValue(games);
    joinTable();
    // activeIndex 2 is the player's own seat, which is what brings up the buttons.
    game(R"({"game": {"id": 700, "gameTableId": 7001, "gameType": "REGULAR", "dealerIndex": 0,
                      "startDate": "s", "activeIndex": 2, "currentRound": "PRE_FLOP", "roundStart": true}})");
    runtime.advance(3000);
    auto* panel = dynamic_cast<table::scene::ActionPanelView*>(
        context->sceneRoot().mainViewContainer()->gameView()->screen().currentRoom()->actionPanel());
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->buttons().size(), 3u) << "fold, check or call, bet or raise";
    scene::Node& fold = *panel->buttons().front();
    // Touches are given in stage coordinates, so the button's centre is converted from its own.
    const scene::Point at = fold.localToGlobal({fold.width() / 2, fold.height() / 2});
    const auto t = runtime.millisecondsSinceStart();
    stage.processTouch(1, scene::TouchPhase::Began, at, t);
    // The 50 ms between the two touches exist only in their time stamps. The clock itself moves in
    // the next line.
    stage.processTouch(1, scene::TouchPhase::Ended, at, t + 50);
    runtime.advance(100);
    std::vector<nlohmann::json> sent;
    for (const auto& request : client.sent) {
        // The client collects the requests of all attached providers, so the others are filtered
        // out before the comparison.
        if (request->destination() == "game_provider") {
            sent.push_back(request->message());
        }
    }
    // A fold goes out as the amount -1. The comparison is with the whole message, so an additional
    // key would fail it, while other messages to the same provider may stand beside it.
    EXPECT_THAT(sent, ::testing::Contains(nlohmann::json{{"amount", -1}, {"gameTableId", 7001}}));
    EXPECT_TRUE(panel->buttons().empty()) << "the panel hides after a move";
}

// Where the table, its seats and the action panel stand on the stage, in stage units.
std::vector<scene::Rect> layoutOf(table::scene::GameScreenDrawers& drawers, scene::Stage& stage) {
    auto* room = drawers.screen().currentRoom();
    auto& table = room->tableView();
    // The order is fixed: box 0 is the table picture, box 1 the panel, and the seats follow from
    // box 2. With five seats that makes seven boxes, and the "box k" of a failure message is read
    // this way.
    std::vector<scene::Rect> boxes{table.info().tablePicture().bounds(&stage),
                                   room->actionPanel()->bounds(&stage)};
    for (auto* place : table.places()) {
        // A seat without a player gives an empty box, so the later seats keep their index in both
        // lists.
        boxes.push_back(place->playerView() ? place->playerView()->bounds(&stage) : scene::Rect{});
    }
    return boxes;
}

// A window dragged to another shape is laid out as a start at that size lays it out, and
// the hand on the table is the same game: the stage is as wide as the shape gives, the
// table picture covers its box and fits the stage, the seats and the panel follow.
TEST_F(GameScreenAtTheTableTest, AResizedWindowIsLaidOutAsAStartAtThatSize) {
    // The last shape is the size the test started with, so the way back is covered too.
    const std::pair<int, int> shapes[] = {{2400, 1080}, {1024, 768}, {1280, 720}};
    playToTheFlop();
    // The pointer is kept to show that a resize keeps the very same model and does not build an
    // equal one.
    const auto game = model;
    std::vector<std::vector<scene::Rect>> resized;
    for (const auto& [w, h] : shapes) {
        screen.resize(w, h);
        runtime.advance(3000);
        // The stage is 320 units high, and its width is cut to a whole number: 320 * 2400 / 1080
        // gives 711, 1024x768 gives 426 and 1280x720 gives 568.
        EXPECT_EQ(context->sceneRoot().stageWidth(), 320 * w / h);
        EXPECT_EQ(stage.viewportWidth(), w);
        // Fetched again on each pass, so that no view from before the resize is used.
        auto* drawers = context->sceneRoot().mainViewContainer()->gameView();
        ASSERT_NE(drawers, nullptr);
        ASSERT_NE(drawers->screen().currentRoom(), nullptr);
        EXPECT_EQ(injector().getInstance<table::PokerGameModelWrapper>()->pokerGameModel(), game)
            << "the same game";
        auto& table = drawers->screen().currentRoom()->tableView();
        EXPECT_EQ(table.places().size(), 5u);
        // The hand on the felt is drawn again: the flop and the pot collected before it.
        ASSERT_NE(table.board(), nullptr);
        EXPECT_EQ(table.board()->cardsCount(), 3u) << w << "x" << h;
        ASSERT_NE(table.croupierBanks(), nullptr);
        EXPECT_EQ(table.croupierBanks()->banks().size(), 1u) << w << "x" << h;
        resized.push_back(layoutOf(*drawers, stage));
    }
    // A second loop is needed because a restart ends the game, while the first loop checks one
    // game through all the resizes.
    for (std::size_t i = 0; i < std::size(shapes); ++i) {
        const auto [w, h] = shapes[i];
        restart(w, h);
        playToTheFlop();
        const auto fresh = layoutOf(*context->sceneRoot().mainViewContainer()->gameView(), stage);
        // Equal sizes are required first, since the loop below indexes both lists with the same k.
        ASSERT_EQ(fresh.size(), resized[i].size());
        for (std::size_t k = 0; k < fresh.size(); ++k) {
            const auto &a = resized[i][k], &b = fresh[k];
            EXPECT_NEAR(a.x, b.x, 0.01) << w << "x" << h << " box " << k;
            EXPECT_NEAR(a.y, b.y, 0.01) << w << "x" << h << " box " << k;
            EXPECT_NEAR(a.width, b.width, 0.01) << w << "x" << h << " box " << k;
            EXPECT_NEAR(a.height, b.height, 0.01) << w << "x" << h << " box " << k;
        }
    }
}

}  // namespace
}  // namespace qx::app
