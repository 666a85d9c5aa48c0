/*
 * Sets up a game screen and its rooms for tests and logs what their logic asks of the outside, so
 * that a test can compare the logs. ScreenKit owns the parts: screen() builds the view and its
 * logic, addToStage() then hands the view to the stage, and createGame() announces the fixture's
 * game on the bus. The screen gets its rooms through a callback into makeRoom(), which ties each
 * room to its mediator and to an object that notes the room's end. The services refer to the kit's
 * members, so the kit must outlive its rooms.
 */
#pragma once

// The game screen and its rooms over a table fixture's game: the scene's world, the
// real table view, and recording fakes of the popups, the staff request, the chat role
// and the room's session acts.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ApplicationEvent.h"
#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "platform/inject/RelaxedEventMap.h"
#include "platform/scene/Quad.h"
#include "table/model/TableFixture.h"
#include "table/scene/common/SeatKit.h"
#include "table/scene/screen/GameRoom.h"
#include "table/scene/screen/GameRoomMediator.h"
#include "table/scene/screen/NewGameView.h"
#include "table/scene/screen/NewGameViewMediator.h"
#include "table/scene/table/MetaTable.h"
#include "table/session/blinds/StakeLevels.h"
#include "table/session/criteria/TableCriteriaFactory.h"
#include "table/session/entry/EnterGameEvent.h"

namespace qx::table::scene::testing {

// A show or close call flips its flag at once, so the next query already sees the change. Help and
// the gifts shop are logged but change neither a flag nor the count.
struct RecordingPopups : IGameScreenPopups {
    std::vector<std::string> calls;
    bool gamePopup = false, informer = false, market = false;
    // Popups other than the two with flags, set by the test.
    std::size_t others = 0;
    std::optional<std::string> lastPage;
    // Showing a popup here does not emit this; a test emits it to run the listeners.
    sigc::signal<void()> opened;

    bool isGamePopupShowing() const override { return gamePopup; }
    void closeGamePopup() override {
        calls.push_back("close game");
        gamePopup = false;
    }
    void showGamePopup(std::optional<int> minBlind) override {
        // Tests whether a value is present, not its size: 50 gives "show game 50", 0 gives "show
        // game 0" and no value gives "show game".
        calls.push_back("show game" + (minBlind ? " " + std::to_string(*minBlind) : std::string()));
        gamePopup = true;
    }
    bool isInformerShowing() const override { return informer; }
    void closeInformer() override {
        calls.push_back("close informer");
        informer = false;
    }
    void showInformer(std::optional<std::string> page) override {
        calls.push_back("show informer" + (page ? " " + *page : std::string()));
        informer = true;
    }
    std::optional<std::string> informerLastOpenPage() const override { return lastPage; }
    void showHelp(const std::string& page) override { calls.push_back("help " + page); }
    void showGiftsShop(int tableId) override { calls.push_back("gifts " + std::to_string(tableId)); }
    // With others at 2 and both flags set this is 4. The market flag is not counted.
    std::size_t popupsCount() const override { return others + (gamePopup ? 1 : 0) + (informer ? 1 : 0); }
    bool isMarketShowed() const override { return market; }
    sigc::connection addPopupOpenListener(std::function<void()> listener) override {
        return opened.connect(std::move(listener));
    }
};

// Logs the table id in place of the game. The id is read at once, so the game must not be null.
struct RecordingRequests : IRoomRequests {
    std::vector<std::string> calls;
    void movePlayerBack(const PokerGameModelPtr& game) override {
        calls.push_back("back " + std::to_string(game->tableId()));
    }
    void sendTips(const PokerGameModelPtr& game) override {
        calls.push_back("tips " + std::to_string(game->tableId()));
    }
};

// One object fills both the staff request and the chat role service of the screen's logic.
// Questions stay open until the test calls the stored callback, so it can check what happens
// before, between and after answers.
struct FakeStaff : IStaffRequests, IChatUserService {
    int role = 0;
    std::vector<int> asked;
    std::vector<std::function<void(const std::optional<std::string>&)>> answers;
    int myUserChatRole() const override { return role; }
    void definePlayersPlaces(int tableId,
                             std::function<void(const std::optional<std::string>&)> result) override {
        // Both lists grow together: answers[i] belongs to the table in asked[i].
        asked.push_back(tableId);
        answers.push_back(std::move(result));
    }
};

// Table views over the world's seats; every panel noted.
struct FakeParts : IGameRoomParts {
    SceneWorld& world;
    SeatKit kit{world};
    std::vector<std::string> log;
    // Must stay declared after kit, because its initialiser dereferences kit.services and members
    // are built in declaration order.
    TableViewServices services;
    // When false, makeActionPanel() returns null and logs nothing.
    bool panel = true;
    // Called after the table view's init, to show seats as their logic would.
    std::function<void(NewTableView&, const MetaTable&)> dress;

    // Without a picture factory the table is a plain 1000 x 560 quad in a container. The phrase
    // callback returns the key and the first parameter, so a test can see which text was asked
    // for; further parameters are dropped.
    explicit FakeParts(SceneWorld& w, std::function<std::unique_ptr<qx::scene::Container>()> tablePicture = {})
        : world(w),
          services{*kit.services,
                   world.runtime,
                   tablePicture ? tablePicture : [] {
                       auto table = std::make_unique<qx::scene::Container>();
                       table->addChild(std::make_unique<qx::scene::Quad>(1000, 560, qx::scene::Color::rgb(0)));
                       return table;
                   },
                   nullptr,
                   [](const std::string& key, const std::vector<std::string>& params) {
                       return key + (params.empty() ? "" : " " + params.front());
                   },
                   [] { return true; }} {}

    std::unique_ptr<NewTableView> makeTableView() override {
        auto table = std::make_unique<NewTableView>(services);
        // The listener keeps a raw pointer because ownership goes to the caller; it sits on that
        // same view, so the pointer is valid when it fires. The dress callback is looked up at
        // that moment, so a test may set it after the view is made but before its init.
        table->addEventListener(NewTableView::INITIALIZED, [this, made = table.get()](events::Event&) {
            if (dress) {
                dress(*made, *made->layout());
            }
        });
        return table;
    }
    std::unique_ptr<qx::scene::Node> makeActionPanel(double height, double right) override {
        if (!panel) {
            return nullptr;
        }
        // Sizes are cut to whole numbers: a height of 38.7 and a right of 300 log "panel 38 300".
        log.push_back("panel " + std::to_string(int(height)) + " " + std::to_string(int(right)));
        return std::make_unique<qx::scene::Quad>(right, height, qx::scene::Color::rgb(0x202020));
    }
    std::unique_ptr<qx::scene::Node> makeTourneyPanel() override {
        log.push_back("tourney panel");
        return std::make_unique<qx::scene::Quad>(80, 30);
    }
    std::unique_ptr<qx::scene::Image> makeRespectIcon() override {
        return std::make_unique<qx::scene::Image>(world.assets().getTexture("respect_currency"));
    }
};

// Notes the game a room's logic served when the room lets its logic go.
struct RoomEnd : ScreenKeeper {
    std::vector<std::string>& log;
    // A plain reference read in the destructor, so this object has to be destroyed before the
    // mediator.
    const GameRoomMediator& logic;
    RoomEnd(std::vector<std::string>& l, const GameRoomMediator& m) : log(l), logic(m) {}
    // Writes "released 77" for a room that served table 77, or "released none" if its logic had no
    // game.
    ~RoomEnd() override {
        log.push_back("released " + (logic.game() ? std::to_string(logic.game()->tableId()) : "none"));
    }
};

// A 568 x 320 stage (at the world's scale), a game whose layout the scene makes, a
// screen with its logic; rooms get their logic as the screen makes them.
struct ScreenKit {
    // Declared first because layouts and parts are built from it; it is therefore also destroyed
    // after them.
    SceneWorld world;
    table::test::TableFixture t{false};
    MetaTableFactory layouts{world.metrics, embeddedTableLayouts()};
    inject::RelaxedEventMap relaxed{*t.bus};
    PriorityKeyDownEventDispatcher keys{nullptr};
    RecordingPopups popups;
    RecordingRequests requests;
    FakeStaff staff;
    TableCriteriaFactory criteria;
    StakeLevels stakes;
    FakeParts parts;
    std::shared_ptr<RespectIconPool> respects = std::make_shared<RespectIconPool>();
    ScreenMetrics metrics{568, 320};
    // Base of the room logic's clock, to which the runtime's elapsed milliseconds are added: 250
    // ms after the start it reads 1,700,000,000,250.
    double serverMs = 1'700'000'000'000;
    // Read through a callback on each query, as rebuy is, so a test can change it after the logic
    // is made.
    bool vip = false;
    std::function<std::string(const std::string&, const std::vector<std::string>&)> phrase =
        [](const std::string& key, const std::vector<std::string>& params) {
            return key + (params.empty() ? "" : " " + params.front());
        };
    bool rebuy = true;
    std::vector<std::string> bus;
    // Borrowed pointers in order of creation. The rooms own the mediators and entries are not
    // removed here, so an entry must not be used once its room is gone.
    std::vector<GameRoomMediator*> roomLogic;
    std::vector<std::string> released;
    // Holds the view between screen() and addToStage(), and is empty afterwards; view keeps
    // pointing at the same object.
    std::unique_ptr<NewGameView> owned;
    NewGameView* view = nullptr;
    std::unique_ptr<NewGameViewMediator> logic;

    explicit ScreenKit(int scale = 1, const IGameObjectDescriptor* sizes = nullptr,
                       std::function<std::unique_ptr<qx::scene::Container>()> picture = {})
        : world(scale, sizes), parts(world, std::move(picture)) {
        t.model = t.injector.instantiate<PokerGameModel>();
        t.model->initGame(t.table, false);
        stakes.fill({BlindModel(50), BlindModel(100), BlindModel(200), BlindModel(500), BlindModel(1000),
                     BlindModel(2000), BlindModel(5000), BlindModel(10000), BlindModel(20000),
                     BlindModel(50000), BlindModel(100000), BlindModel(200000)});
        // Asked for before a test can send the event, so that logic which starts listening after
        // createGame() can still receive the game.
        relaxed.rememberEvent(ApplicationEvent::CREATE_GAME);
        for (const char* type :
             {"enter_game", "show_transition", "take_look_like_tables", "on_leave_place", "leave_game"}) {
            // Turned into text at once, since the event is just a reference for the length of the
            // dispatch.
            t.bus->addEventListener(type, [this](events::Event& e) { bus.push_back(describe(e)); });
        }
    }
    // The logic goes first because it was built on a reference to the view. An empty owned means
    // the stage has the view, and it is taken off here, in the body, while members its rooms write
    // to, such as released, still exist; the stage itself belongs to world, which is destroyed
    // last.
    ~ScreenKit() {
        logic.reset();
        if (view) {
            view->dispose();
        }
        if (!owned && view) {
            world.theme.stage.removeChild(*view);
        }
    }

    // Known payloads become readable lines, such as "enter_game 78" or "take_look_like_tables 77
    // 1000..5000", with amounts cut to whole numbers. Any other event is noted by its type alone.
    static std::string describe(events::Event& e) {
        if (const auto* enter = dynamic_cast<EnterGameEvent*>(&e)) {
            return "enter_game " + std::to_string(enter->tablePayload().tableId);
        }
        if (const auto* ask = dataOf<LookLikeTablesData>(e)) {
            return "take_look_like_tables " + std::to_string(ask->gameTableId) + " " +
                   std::to_string(static_cast<long long>(ask->minAmount)) + ".." +
                   std::to_string(static_cast<long long>(ask->maxAmount));
        }
        return e.type();
    }

    GameRoomServices roomServices() {
        return {metrics, *world.theme.toolkit, parts, layouts, world.juggler, respects, phrase};
    }
    GameRoomMediator::Services roomLogicServices() {
        return {*t.bus,
                relaxed,
                *t.users,
                requests,
                popups,
                world.runtime,
                world.juggler,
                [this] { return serverMs + static_cast<double>(world.runtime.millisecondsSinceStart()); },
                [this] { return rebuy; },
                phrase,
                logging::NullLogger::shared()};
    }
    // A room with its logic, as the shell makes them.
    std::unique_ptr<GameRoom> makeRoom() {
        auto room = std::make_unique<GameRoom>(roomServices());
        auto mediator = std::make_unique<GameRoomMediator>(*room, roomLogicServices());
        // The raw pointer and the reference for RoomEnd are both taken before the mediator is
        // moved into the room; the move passes on ownership and leaves the object where it is.
        roomLogic.push_back(mediator.get());
        auto end = std::make_unique<RoomEnd>(released, *mediator);
        room->keep(std::move(mediator));
        // Goes first, while the room's logic still knows its game.
        room->keep(std::move(end));
        return room;
    }

    // The screen on the stage with its logic.
    NewGameView& screen() {
        // Call once per kit: another call would replace the view while the earlier logic still
        // refers to it.
        owned =
            std::make_unique<NewGameView>(NewGameViewServices{metrics,
                                                              *world.theme.toolkit,
                                                              world.assets(),
                                                              world.runtime,
                                                              world.juggler,
                                                              [this] { return makeRoom(); },
                                                              {},
                                                              [](const std::string& key) { return key; }});
        view = owned.get();
        // This clock counts seconds, unlike the room logic's, which counts milliseconds: 1500 ms
        // after the start it reads 1.5.
        logic = std::make_unique<NewGameViewMediator>(
            *view, NewGameViewMediator::Services{
                       *t.bus, relaxed, keys, popups, staff, staff, criteria,
                       [this]() -> const StakeLevels& { return stakes; }, [this] { return vip; },
                       [this] { return static_cast<double>(world.runtime.millisecondsSinceStart()) / 1000; },
                       nullptr, logging::NullLogger::shared()});
        return *view;
    }
    // Needs screen() first, as it moves the view out of owned.
    void addToStage() { world.theme.stage.addChild(std::move(owned)); }

    void createGame() {
        t.bus->dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::CREATE_GAME, t.model);
    }
    // A fresh game of another table, as the enter flow makes it.
    PokerGameModelPtr newGame(int tableId, bool tourney = false) {
        auto table = std::make_shared<table::test::FakeTable>();
        table->tableId = tableId;
        table->tourney = tourney;
        table->clock = &t.runtime;
        // Kept so that a test can reach the table behind a new game, the latest being
        // tables.back(). The game itself is not announced and does not replace t.model.
        tables.push_back(table);
        auto game = t.injector.instantiate<PokerGameModel>();
        game->initGame(table, false);
        return game;
    }
    // sit("me", 0) pushes a player with guid "me", index 0, status 4 and balance 1000. The guid
    // goes into the JSON unescaped, so it must contain no quotes or backslashes.
    void sit(const std::string& guid, int index, int status = 4) {
        t.pushPlayer(R"({"player": {"guid": ")" + guid + R"(", "index": )" + std::to_string(index) +
                     R"(, "status": )" + std::to_string(status) + R"(, "balance": 1000}})");
    }
    std::vector<std::shared_ptr<table::test::FakeTable>> tables;
};

}  // namespace qx::table::scene::testing
