// A whole visit to a table over a broker and a sandbox of its own, wired as the table
// session maps itself: entered by criteria, a seat taken with the buy-in chosen in its
// popup, a hand dealt to the player who goes all in and loses, the automatic rebuy, away
// and back, and the leave. The later features around the table are recording fakes.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "base/ApplicationEvent.h"
#include "fixtures/BrokerClient.h"
#include "fixtures/TestServers.h"
#include "platform/net/QtTcpSocket.h"
#include "platform/runtime/qt/QtRuntime.h"
#include "server/connection/AMQConnection.h"
#include "server/connection/ConnectionService.h"
#include "server/providers/MediaProvider.h"
#include "server/providers/PokerUserProvider.h"
#include "table/model/events/PokerGameEvent.h"
#include "table/model/flow/DoPlayerActionCommand.h"
#include "table/session/SessionFixture.h"
#include "table/session/actions/SessionCommandsConfig.h"
#include "table/session/actions/SessionHandFlowServices.h"
#include "table/session/criteria/TableCriteriaFactory.h"
#include "table/session/entry/EnterGameEvent.h"
#include "table/session/entry/TableSessionMappings.h"
#include "table/session/leave/DeactivateGameListener.h"
#include "table/session/leave/LeaveNeighbours.h"
#include "table/session/popups/SessionWorld.h"
#include "table/session/seat/LeavePlaceCommand.h"
#include "table/session/seat/TakePlaceData.h"
#include "table/session/teardown/TeardownCommands.h"

namespace qx::table {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using Strings = std::vector<std::string>;

// kTable goes into the push topic and the player's bet, and the scenario has to serve a table of
// that number. The expected requests repeat both numbers literally, so a change here must be made
// there too.
constexpr int kTable = 9201;
constexpr int kSeat = 4;
const std::string kScenarios = QX_SANDBOX_SCENARIO_DIR;

// Each fixture's broker, sandbox and scenario go by one name.
std::string scenarioOf(const std::string& name) {
    // "visit" gives "table-visit.json", "desktop" gives "desktop.json".
    return name == "visit" ? "table-visit.json" : name + ".json";
}

// The tourney and camera guards approve; leaving the table goes through recording
// fakes of the lobby, the entry popup, the sit-and-go side and the rate-us prompt.
class VisitNeighbours final : public ITakePlaceIsTourneyComingGuard,
                              public INeedCameraGuard,
                              public ISnGLeaving,
                              public ICreateLobby,
                              public IBackToEntryPoint,
                              public IRateUs {
public:
    // Only the lobby and the way back to the entry point write here, so a lone "lobby" at the end
    // also shows that the entry point was not called.
    Strings calls;
    bool approve() override { return true; }
    bool approve(const PokerGameModel&) override { return true; }
    bool isTourneyAvailable() const override { return false; }
    void destroySngGameTable(const PokerGameModelPtr&, StepDone done) override { done(true); }
    void closePopupsButFinishSnG() override {}
    void createLobby(StepDone done) override {
        calls.push_back("lobby");
        done(true);
    }
    void backToEntryPoint(const EntryGamePointData&) override { calls.push_back("entryPoint"); }
    bool checkShowByPokerLevel() const override { return false; }
    void setIsShowRateUs(bool) override {}
    void openRateUsPopup() override {}
};

// The teardown through the session's own command.
class SessionTeardown final : public IDestroyCurrentPokerGame {
public:
    explicit SessionTeardown(inject::DirectCommandMap& direct) : direct_(direct) {}
    // done gets the command's own outcome, so a failed teardown reaches the caller as false. It is
    // called when the command completes, so a caller should not count on it having run when this
    // method returns.
    void destroyCurrentPokerGame(StepDone done) override {
        direct_.map<DestroyCurrentPokerGameCommand>()
            .withCompleteCallback([done](const inject::CommandOutcome& o) { done(o.success); })
            .execute();
    }

private:
    inject::DirectCommandMap& direct_;
};

// The rebuy and the background-leave watch are the session's; the rest is recorded.
class VisitHandFlowServices final : public IHandFlowServices {
public:
    // session_ is declared before others_ and so initialised first: it gets a copy of the pointer,
    // and only then is the pointer moved. With the two declarations swapped, session_ would
    // receive a null pointer.
    VisitHandFlowServices(inject::Injector& injector, std::shared_ptr<test::RecordingNeighbours> others)
        : session_(injector, others), others_(std::move(others)) {}
    void reBuy(const std::shared_ptr<PokerGameModel>& model) override { session_.reBuy(model); }
    void getUserStatistics() override { others_->getUserStatistics(); }
    void getTourneyBlinds(const std::shared_ptr<PokerGameModel>& model, Done done) override {
        others_->getTourneyBlinds(model, std::move(done));
    }
    void getTimeStartTourney(const std::shared_ptr<PokerGameModel>& model, Done done) override {
        others_->getTimeStartTourney(model, std::move(done));
    }
    void prepareVideoService(const std::shared_ptr<PokerGameModel>& model) override {
        others_->prepareVideoService(model);
    }
    void checkConnectionStatusOnVideoGame(const std::shared_ptr<PokerGameModel>& model) override {
        others_->checkConnectionStatusOnVideoGame(model);
    }
    void startDeactivateWatch(double minutes) override { session_.startDeactivateWatch(minutes); }

private:
    SessionHandFlowServices session_;
    std::shared_ptr<test::RecordingNeighbours> others_;
};

// Sets up a visit on a broker and sandbox of its own, with the popups' stage beside the real event
// loop. Two clocks run here: QtRuntime follows the loop, while the popups' world is advanced by
// until(). The service, the popup manager and the mediators are made in SetUp, the mediators last,
// because they need the finished mappings.
class TableVisitTest : public ::testing::Test {
protected:
    // The scenario of the sandbox and the signed-in player it knows.
    explicit TableVisitTest(const std::string& name = "visit", std::string player = "sb-visit")
        : broker(name),
          sandbox(broker, name, {kScenarios + "/" + scenarioOf(name)}),
          player_(std::move(player)) {}

    // The popups' stage comes first: it makes the GUI application the runtime needs.
    theme::testing::PopupWorld popups{true};
    runtime::QtRuntime runtime;
    qx::testing::PrivateBroker broker;
    qx::testing::PrivateSandbox sandbox;
    std::string player_;
    net::QtTcpSocketFactory sockets;
    inject::Injector injector;
    std::shared_ptr<QXEventDispatcher> bus = std::make_shared<QXEventDispatcher>();
    std::shared_ptr<logging::CapturingLogger> log = std::make_shared<logging::CapturingLogger>();
    std::shared_ptr<locale::LocaleUtil> texts = std::make_shared<locale::LocaleUtil>();
    std::unique_ptr<server::ConnectionService> service;
    std::shared_ptr<server::GameProvider> game = std::make_shared<server::GameProvider>(runtime);
    std::shared_ptr<test::RecordingNeighbours> n = std::make_shared<test::RecordingNeighbours>();
    std::shared_ptr<VisitNeighbours> around = std::make_shared<VisitNeighbours>();
    std::shared_ptr<session_test::FakeCurrencies> currencies =
        std::make_shared<session_test::FakeCurrencies>();
    inject::CommandKeeper keeper{runtime};
    inject::CommandMap commands{*bus, injector, keeper};
    inject::DirectCommandMap direct{injector, keeper};
    std::unique_ptr<inject::MediatorMap> mediators;
    std::string queue;

    void SetUp() override {
        // An ASSERT that fails inside connect() leaves only connect(). SetUp goes on, so the popup
        // manager and the mediators, which TearDown uses without a check, do get made; gtest still
        // skips the test body.
        connect();
        n->guid = player_;
        auto me = std::make_shared<test::SessionUsers>();
        me->me = player_;
        currencies->amounts[IOwnCurrencies::CHIPS] = 999;
        popups.manager = std::make_unique<theme::PopupManager>([&] {
            auto environment = popups.environment();
            environment.locale = texts.get();
            return environment;
        }());
        popups.manager->setRoot(popups.layer);

        injector.map<IQXEventDispatcher>().toValue(bus);
        // The same dispatcher under its second interface, so classes asking for either one hear
        // and send on one bus.
        injector.map<events::IEventDispatcher>().toValue(
            std::static_pointer_cast<events::IEventDispatcher>(bus));
        injector.map<logging::ILogger>().toValue(std::static_pointer_cast<logging::ILogger>(log));
        injector.map<locale::ILocaleUtil>().toValue(texts);
        // The empty deleter is there because the runtime belongs to the fixture; the key
        // dispatcher and the popup manager below are passed the same way, as popups owns them.
        injector.map<runtime::IRuntime>().toValue(std::shared_ptr<runtime::IRuntime>(&runtime, [](auto*) {}));
        injector.map<IPokerUserService>().toValue(me);
        injector.map<inject::CommandMap>().toValue(commands);
        injector.map<inject::RelaxedEventMap>().toValue(std::make_shared<inject::RelaxedEventMap>(*bus));
        injector.map<inject::DirectCommandMap>().toValue(direct);
        injector.map<ICardsFactory>().toValue(std::make_shared<CardsFactory>());
        injector.map<IPotsFactory>().toValue(std::make_shared<PotsFactory>());
        injector.map<IDelayedCall>().toValue(std::make_shared<DelayedCall>(runtime));
        injector.map<PokerGameModelWrapper>().toSingleton();
        injector.map<ITableFactory>().toValue(std::make_shared<TableFactory>());
        injector.map<Random>().toValue(std::make_shared<Random>(7));
        injector.map<PriorityKeyDownEventDispatcher>().toValue(
            std::shared_ptr<PriorityKeyDownEventDispatcher>(popups.keys.get(), [](auto*) {}));
        injector.map<theme::PopupManager>().toValue(
            std::shared_ptr<theme::PopupManager>(popups.manager.get(), [](auto*) {}));
        mapTableSession(injector, commands);
        mapSessionSeatCommands(commands);
        commands.map<PlayerEvent>(std::string(PlayerEvent::PLAYER_DO_ACTION))
            .toCommand<DoPlayerActionCommand>();

        // The session's own parts.
        injector.map<IPlayerActionService>().toValue(std::make_shared<PlayerActionService>(game));
        auto teardown = std::make_shared<SessionTeardown>(direct);
        injector.map<IDestroyCurrentPokerGame>().toValue(teardown);
        injector.map<IHandFlowServices>().toValue(std::make_shared<VisitHandFlowServices>(injector, n));
        injector.map<IDeactivateGameListener>().toValue(
            std::make_shared<DeactivateGameListener>(runtime, bus, log));
        // The neighbours.
        injector.remap<ISessionUser>().toValue(n);
        test::mapTableNeighbours(injector, n);
        injector.map<ICurrencyService>().toValue(n);
        injector.map<theme::IPromptManager>().toValue(n);
        injector.map<IOwnCurrencies>().toValue(currencies);
        injector.map<IRebuySetting>().toValue(std::make_shared<session_test::FakeRebuySetting>());
        injector.map<IMarketView>().toValue(std::make_shared<session_test::RecordingMarket>());
        injector.map<ITakePlaceIsTourneyComingGuard>().toValue(around);
        injector.map<INeedCameraGuard>().toValue(around);
        injector.map<ISnGLeaving>().toValue(around);
        injector.map<ICreateLobby>().toValue(around);
        injector.map<IBackToEntryPoint>().toValue(around);
        injector.map<IRateUs>().toValue(around);

        // Comes after the mappings, since a mediator gets its services from the injector. The
        // popup's view is mapped before the stage is observed, so a buy-in popup opened at any
        // time from then on finds its mediator.
        mediators = std::make_unique<inject::MediatorMap>(injector, popups.world->runtime);
        mediators->map<PopupBuyInView>().toMediator<PopupBuyInViewMediator>();
        mediators->observe(popups.world->stage);
    }
    void TearDown() override {
        // The popups close while the stage is still observed, so their views leave it under the
        // mediator map's eyes; the connection goes last.
        popups.manager->closeAll(true);
        mediators->stopObserving();
        if (service) {
            service->disconnect();
        }
    }

    // The fixed name "visit" serves the desktop fixture too: each broker is private, so no other
    // client can clash with it. queue is needed just for the check below, as requests() reads the
    // whole log.
    void connect() {
        service = std::make_unique<server::ConnectionService>(
            runtime, std::make_unique<server::AMQConnection>(runtime, sockets),
            std::make_unique<server::InjectionProviderManager>(injector));
        service->addProvider<server::IGameProvider>(game);
        service->addProvider<server::IMediaProvider>(std::make_shared<server::MediaProvider>(runtime));
        service->addProvider<server::IPokerUserProvider>(
            std::make_shared<server::PokerUserProvider>(runtime));
        queue = qx::testing::connectGuest(*service, runtime, "visit", broker.account(), sandbox.lookupUrl());
        ASSERT_FALSE(queue.empty());
    }

    std::string logText() const {
        std::string text;
        for (const auto& entry : log->entries()) {
            text += entry.text + "\n";
        }
        return text;
    }
    std::shared_ptr<PokerGameModel> current() {
        return injector.getInstance<PokerGameModelWrapper>()->pokerGameModel();
    }
    // The operations this client sent, in order, as "operation body"; the table's
    // snapshots are left out.
    Strings requests() const {
        // No filter by client is needed, as the sandbox serves this test alone. Lines of kind
        // "request" are kept unless the operation begins with "get": getCurrentGame is dropped,
        // takePlayer stays. dump() sorts the keys, so a reservation reads
        // {"gameTableId":9201,"index":4} in whatever order the client wrote them.
        Strings out;
        for (const auto& line : sandbox.log()) {
            const std::string operation = line.value("operation", "");
            if (line.value("kind", "") == "request" && operation.rfind("get", 0) != 0) {
                out.push_back(operation + " " + line.at("body").dump());
            }
        }
        return out;
    }
    // A push on the table's topic: a game record (method 3) or a player record (method 1).
    void post(const json& record) { push(3, {{"game", record}}); }
    void postPlayer(const json& record) { push(1, {{"player", record}}); }
    // The topic is built from kTable, giving "GameTable_9201", so these pushes are meant for the
    // visit's table and not for the desktop's 7001. A failed ASSERT returns from push() alone; the
    // test runs on into its next wait.
    void push(int method, const json& body) {
        const json message = {{"providerName", "GameProvider"},
                              {"methodName", method},
                              {"topic", "GameTable_" + std::to_string(kTable)},
                              {"body", body}};
        const std::string url = "http://127.0.0.1:" + std::to_string(sandbox.httpPort()) + "/push";
        ASSERT_EQ(qx::testing::postJson(url, message.dump()), 202);
    }
    // The table itself is not named: the same criteria lead to 9201 in the visit's scenario and to
    // 7001 in the desktop's.
    void enterByCriteria() {
        auto criteria = std::make_shared<TableCriteria>(TableCriteriaFactory().createCriteria(
            PokerType::HOLDEM, GameType::REGULAR, VideoType::NOT_VIDEO, TableType::ANY, PlaceType::NINE));
        criteria->setAmount(480);
        EnterGameEvent enter(EnterGameTablePayload::withCriteria(criteria));
        bus->dispatchEvent(enter);
    }
    // The hand events on the application bus, in order.
    Strings hand;
    // Call it once, before the first event of interest: a second call would enter each event
    // twice, and events sent earlier are not in the list.
    void listenToHands() {
        for (const char* type : {"game_start", "round_start", "round_complete", "finish_game", "end_game"}) {
            bus->addEventListener(
                type, [this](events::Event& e) { hand.push_back(e.type()); }, 100);
        }
    }
    // Runs the loop, validating the popups' stage as a frame would, until done.
    bool until(const std::function<bool()>& done, std::chrono::milliseconds deadline = 15s) {
        return qx::testing::runLoopUntil(
            [&] {
                // Layout and popup time move forward here, once per poll; a plain runLoopUntil
                // would leave the popups' stage standing still. done() comes last, so it sees the
                // state after both steps.
                popups.world->toolkit->validateNow();
                popups.world->runtime.advance(16);
                return done();
            },
            deadline);
    }
    // Null when no popup of that class is open, so a test has to wait for it before reading from
    // it.
    template <class V>
    V* popup() const {
        return dynamic_cast<V*>(popups.manager->getPopup(theme::PopupClass::of<V>()));
    }
    // Touches the node's centre: one 100 wide and 40 high is hit at (50, 20), converted to global
    // coordinates. Both phases carry the same first argument and the same point, so they form one
    // touch that does not move. The node needs its layout first, or its width and height do not
    // give the centre; the validation in until() takes care of that.
    void tap(::qx::scene::Node& node) {
        const ::qx::scene::Point at = node.localToGlobal({node.width() / 2, node.height() / 2});
        popups.world->stage.processTouch(3, ::qx::scene::TouchPhase::Began, at, 0);
        popups.world->stage.processTouch(3, ::qx::scene::TouchPhase::Ended, at, 10);
    }
};

TEST_F(TableVisitTest, AWholeVisitFromTheCriteriaToTheLeave) {
    // Entered by criteria, joined.
    enterByCriteria();
    ASSERT_TRUE(until([&] { return current() != nullptr && n->called("chat.subscribe 9201"); })) << logText();
    // Kept for the whole visit: the later waits read this model, so seat, hand and rebuy must all
    // reach the same object. It also stays readable after the leave has set current() to null.
    const auto model = current();
    EXPECT_EQ(model->tableId(), kTable);
    EXPECT_NE(model->getPlayerByIndex(0), nullptr);
    EXPECT_NE(model->getPlayerByIndex(2), nullptr);

    // A seat taken with the popup's preset buy-in: 2 × 240 of the 999 chips owned.
    bus->dispatchEventClassWith<GameEvent>(GameEvent::ON_TAKE_PLACE, TakePlaceData{kSeat, model});
    ASSERT_TRUE(until([&] { return popup<PopupBuyInView>() != nullptr && model->mePokerPlayer(); }))
        << logText();
    EXPECT_EQ(popup<PopupBuyInView>()->sliderValue(), 480);
    tap(popup<PopupBuyInView>()->actionButton());
    ASSERT_TRUE(until([&] {
        return model->mePokerPlayerIsSitting() && model->mePokerPlayerBalance() == 480;
    })) << logText();
    // Kept from the buy-in; the rebuy after the lost hand is expected to use this amount.
    EXPECT_EQ(model->autoReBuyAmount(), 480);

    // A hand dealt to the player, who goes all in on the turn and loses to seat 0.
    listenToHands();
    // Seat 4 is to act in a new game, 601. As roundStart is set, this one record brings two
    // events, game_start and round_start.
    post({{"id", 601},
          {"currentRound", "PRE_FLOP"},
          {"roundStart", true},
          {"activeIndex", kSeat},
          {"dealerIndex", 0},
          {"startDate", "s"}});
    ASSERT_TRUE(until([&] { return hand.size() >= 2 && model->mePokerPlayer()->cards().size() == 2; }))
        << logText();
    // 480 is the whole stack. The event goes over the bus to DoPlayerActionCommand, which SetUp
    // mapped to it, and the sandbox's answer brings the balance down to 0.
    PlayerEvent allIn(std::string(PlayerEvent::PLAYER_DO_ACTION), PlayerActionData{480, kTable});
    bus->dispatchEvent(allIn);
    ASSERT_TRUE(until([&] { return model->mePokerPlayerBalance() == 0; })) << "the sandbox answers 480 only";
    // Both opponents are shown to have matched the bet: 480 each, together with the player's 480,
    // makes the 1440 in the pot pushed next.
    for (const auto& [guid, index] : {std::pair{"sb-visit-a", 0}, std::pair{"sb-visit-b", 2}}) {
        postPlayer({{"guid", guid},
                    {"index", index},
                    {"status", 4},
                    {"balance", 4520},
                    {"bet", 480},
                    {"action", 4}});
    }
    // activeIndex is -1 now, as nobody is to act, and roundEnd brings round_complete. Each game
    // push is followed by a wait for its events before the next one goes out, so the list has a
    // fixed order.
    post({{"id", 601},
          {"currentRound", "PRE_FLOP"},
          {"roundEnd", true},
          {"activeIndex", -1},
          {"dealerIndex", 0},
          {"startDate", "s"},
          {"pots", {{{"id", 1}, {"gameId", 601}, {"amount", 1440}, {"currentPlace", 0}}}}});
    ASSERT_TRUE(until([&] { return hand.size() >= 3; })) << logText();
    // The same game and pot, now at SHOWDOWN with five cards and playerIndexes "0", which gives
    // the pot to seat 0. It has to add finish_game as the fourth event.
    post({{"id", 601},
          {"currentRound", "SHOWDOWN"},
          {"roundEnd", true},
          {"activeIndex", -1},
          {"dealerIndex", 0},
          {"startDate", "s"},
          {"cards", "0,13,26,39,5"},
          {"pots",
           {{{"id", 1}, {"gameId", 601}, {"amount", 1440}, {"playerIndexes", "0"}, {"currentPlace", 0}}}}});
    ASSERT_TRUE(until([&] { return hand.size() >= 4; })) << logText();
    // roundEnd and the pots are gone and endDate is filled in: this record closes the game and has
    // to bring end_game as the fifth event.
    post({{"id", 601},
          {"currentRound", "SHOWDOWN"},
          {"activeIndex", -1},
          {"dealerIndex", 0},
          {"startDate", "s"},
          {"endDate", "e"},
          {"cards", "0,13,26,39,5"}});
    ASSERT_TRUE(until([&] { return hand.size() >= 5; }, 20s)) << logText();
    EXPECT_EQ(hand, (Strings{"game_start", "round_start", "round_complete", "finish_game", "end_game"}));

    // The empty stack is topped up with the automatic rebuy.
    ASSERT_TRUE(until([&] { return model->mePokerPlayerBalance() == 480; })) << logText();

    // Away and back.
    direct.map<MovePlayerAwayCommand>().withPayload<PokerGameModel>(model).execute();
    // The way back starts only once AWAY has arrived in the model; with both sent together, the
    // wait for ACTIVE could pass before the player had ever been away.
    ASSERT_TRUE(until([&] { return model->mePokerPlayer()->status() == PokerPlayerStatus::AWAY; }));
    direct.map<MovePlayerBackCommand>().withPayload<PokerGameModel>(model).execute();
    ASSERT_TRUE(until([&] { return model->mePokerPlayer()->status() == PokerPlayerStatus::ACTIVE; }));

    // The leave frees the seat, tears the table down and shows the lobby.
    bus->dispatchEventWith(ApplicationEvent::LEAVE_GAME);
    ASSERT_TRUE(until([&] { return current() == nullptr && !around->calls.empty(); })) << logText();
    // The log belongs to the sandbox, another process from the client's model, so the seventh
    // request is waited for and not taken for granted.
    ASSERT_TRUE(until([&] { return requests().size() >= 7; }));
    // The player's acts in order, with nothing in between. The amount 480 appears three times: as
    // the buy-in, as the bet and as the rebuy. The seat number appears only in the reservation.
    EXPECT_EQ(requests(), (Strings{
                              R"(reservePlayer {"gameTableId":9201,"index":4})",
                              R"(takePlayer {"amount":480,"gameTableId":9201})",
                              R"(doPlayerAction {"amount":480,"gameTableId":9201})",
                              R"(increasePlayerBalance {"amount":480,"gameTableId":9201})",
                              R"(movePlayerAway {"gameTableId":9201})",
                              R"(makePlayerActive {"gameTableId":9201})",
                              R"(validateFreePlayer {"gameTableId":9201})",
                          }));
    EXPECT_EQ(around->calls, (Strings{"lobby"}));
    EXPECT_EQ(injector.getInstance<inject::RelaxedEventMap>()->rememberedEvent(ApplicationEvent::CREATE_GAME),
              nullptr);
}

// The desktop's sandbox: its dealer seats the scripted players before anybody comes and
// deals hand after hand from 2 s after the join, whether the player sits or not.
class DesktopTableTest : public TableVisitTest {
protected:
    DesktopTableTest() : TableVisitTest("desktop", "desktop-user-1") {}
};

TEST_F(DesktopTableTest, AfterTheJoinPlayersSitAndHandsAreDealt) {
    enterByCriteria();
    ASSERT_TRUE(until([&] { return current() != nullptr; })) << logText();
    // Nothing runs the loop between the wait above and this call, so no event slips by in between.
    // A game_start missed here would fail the check of that hand's first two events.
    listenToHands();
    const auto model = current();
    EXPECT_EQ(model->tableId(), 7001);
    ASSERT_TRUE(until([&] {
        return model->getPlayerByIndex(0) && model->getPlayerByIndex(1) && model->getPlayerByIndex(3) &&
               model->getPlayerByIndex(4);
    })) << logText();
    EXPECT_EQ(model->getPlayerByIndex(2), nullptr) << "the player's seat stays free";
    const auto ends = [&] { return std::count(hand.begin(), hand.end(), "end_game"); };
    ASSERT_TRUE(until([&] { return ends() == 2; }, 90s)) << logText();
    // Each hand starts, goes through as many betting rounds as its players bet (each one
    // completed before the next starts), has its pots paid and ends.
    std::vector<Strings> hands(1);
    // Each end_game closes one list and opens the next. After two hands there are three lists, and
    // the last one, empty or holding the start of a third hand, is dropped below.
    for (const std::string& event : hand) {
        hands.back().push_back(event);
        if (event == "end_game") {
            hands.emplace_back();
        }
    }
    hands.pop_back();
    ASSERT_EQ(hands.size(), 2u);
    for (const Strings& one : hands) {
        // Five is the shortest hand: game_start, round_start, round_complete, finish_game,
        // end_game. The check also keeps the steps of two from either end inside the list.
        ASSERT_GE(one.size(), 5u) << ::testing::PrintToString(one);
        EXPECT_EQ(Strings(one.begin(), one.begin() + 2), (Strings{"game_start", "round_start"}));
        EXPECT_EQ(Strings(one.end() - 2, one.end()), (Strings{"finish_game", "end_game"}));
        // The rounds lie between the first two and the last two events. In a hand of seven, k runs
        // through 2, 3 and 4: round_complete, round_start, round_complete. Even places have to be
        // a completion, odd ones the start of the next round.
        for (std::size_t k = 2; k + 2 < one.size(); ++k) {
            EXPECT_EQ(one[k], k % 2 == 0 ? "round_complete" : "round_start") << ::testing::PrintToString(one);
        }
    }
}

}  // namespace
}  // namespace qx::table
