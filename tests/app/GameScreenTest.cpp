// The game screen of the main view container: the shell builds it at "create_game"
// with the real table view and its logic, and takes it away with the table.
#include <gmock/gmock.h>

#include <optional>
#include <sstream>

#include "LocalSignInTap.h"
#include "app/ApplicationContext.h"
#include "app/HideManager.h"
#include "app/MainViewContainer.h"
#include "app/SceneRoot.h"
#include "app/base/ApplicationEvent.h"
#include "app/base/Config.h"
#include "platform/runtime/ManualRuntime.h"
#include "resources/TempDir.h"
#include "social/SocialEvent.h"
#include "table/model/events/PokerGameEvent.h"
#include "table/model/events/TableEvents.h"
#include "table/model/game/PokerGameModel.h"
#include "table/scene/panel/GameSidePanelView.h"
#include "table/scene/screen/GameScreenDrawers.h"
#include "table/scene/table/MetaTable.h"
#include "table/session/join/CreateGameCommand.h"
#include "table/session/table/TableFactory.h"
#include "users/UsersConfig.h"

namespace qx::app {
namespace {

namespace ts = table::scene;

// A run without a server that reached the lobby stand-in.
class GameScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        runtime.setStorageRoot(storage.root().string());
        context = std::make_unique<ApplicationContext>(
            runtime, stage, &screen, console,
            ApplicationContext::Options{PropertiesSource{std::string(Config::devConfig()), {}}});
        testing::tapLocalRealmOnEachPanel(context->dispatcher(), runtime);
        runtime.advance(2000);
        ASSERT_NE(main().lobbyView(), nullptr) << context->logBuffer().localeCache();
        // The game model's users, which a run with a server has from its start.
        users::mapUsersServices(injector());
    }
    void TearDown() override { context.reset(); }

    inject::Injector& injector() { return context->context().injector(); }
    MainViewContainer& main() { return *context->sceneRoot().mainViewContainer(); }

    // A game of a table as the session makes it when it joins one.
    table::PokerGameModelPtr game(int tableId, int places, bool video) {
        table::TableContract record;
        record.id = tableId;
        record.pokerType = "HOLDEM";
        record.gameType = "REGULAR";
        record.placesCount = places;
        record.video = video;
        record.name = "Table " + std::to_string(tableId);
        auto model = table::newPokerGameModel(injector());
        model->initGame(injector().getInstance<table::ITableFactory>()->getTableByContract(record), false);
        games.push_back(model);
        return model;
    }
    void dispatch(const char* type, EventData data = {}) {
        context->dispatcher().dispatchEventClassWith<ApplicationEvent>(type, std::move(data));
    }
    void createGame(const table::PokerGameModelPtr& model) {
        dispatch(ApplicationEvent::CREATE_GAME, model);
        runtime.advance(100);
    }

    resources::testing::TempDir storage;
    runtime::ManualRuntime runtime;
    scene::Stage stage;
    FixedScreen screen{1280, 720};
    std::ostringstream console;
    std::unique_ptr<ApplicationContext> context;
    std::vector<table::PokerGameModelPtr> games;
};

TEST_F(GameScreenTest, CreateGamePutsTheScreenWithTheTableAndItsSeatsOnTheStage) {
    createGame(game(7001, 9, true));
    ts::GameScreenDrawers* drawers = main().gameView();
    ASSERT_NE(drawers, nullptr) << context->logBuffer().localeCache();
    EXPECT_TRUE(drawers->isOnStage());
    EXPECT_EQ(main().lobbyView(), nullptr);
    EXPECT_EQ(main().preloaderView(), nullptr);
    EXPECT_NE(dynamic_cast<ts::GameSidePanelView*>(drawers->leftDrawer()), nullptr);
    EXPECT_EQ(injector().getInstance<HideManager>()->size(), 2u) << "the side drawer and the overlay";

    ts::GameRoom* room = drawers->screen().currentRoom();
    ASSERT_NE(room, nullptr);
    ts::NewTableView& table = room->tableView();
    EXPECT_TRUE(table.isOnStage());
    EXPECT_NE(room->actionPanel(), nullptr);
    EXPECT_EQ(table.info().name(), "Table 7001");
    ASSERT_EQ(table.places().size(), 9u);
    const auto& layout = dynamic_cast<const ts::MetaTable&>(*games.back()->metaTable());
    auto& mediators = context->context().mediatorMap();
    for (ts::PlaceView* place : table.places()) {
        SCOPED_TRACE(place->index());
        EXPECT_NE(dynamic_cast<ts::VideoPlaceView*>(place), nullptr) << "a video table's seats";
        EXPECT_TRUE(mediators.isMediated(*place)) << "the seat's logic runs";
        // The seat logic placed the seat from the game's layout.
        const auto at = layout.seatPositions()[static_cast<std::size_t>(place->index())];
        EXPECT_DOUBLE_EQ(place->seatPoint().x, at.x);
        EXPECT_DOUBLE_EQ(place->seatPoint().y, at.y);
    }
    EXPECT_TRUE(mediators.isMediated(*drawers->leftDrawer())) << "the side drawer's logic runs";
    EXPECT_FALSE(context->logBuffer().localeCache().find("has no table layout") != std::string::npos);
}

TEST_F(GameScreenTest, ASecondCreateGameServesTheSameScreenWithARoomForTheNewTable) {
    const auto first = game(7001, 9, true);
    createGame(first);
    ts::GameScreenDrawers* drawers = main().gameView();
    ASSERT_NE(drawers, nullptr);
    // The session ends the game it leaves before it creates the next one.
    first->destroy();
    EXPECT_EQ(drawers->screen().currentRoom(), nullptr);
    createGame(game(7002, 5, false));
    EXPECT_EQ(main().gameView(), drawers);
    EXPECT_EQ(main().numChildren(), 1);
    ts::GameRoom* room = drawers->screen().currentRoom();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->tableView().info().name(), "Table 7002");
    EXPECT_EQ(room->tableView().places().size(), 5u);
    EXPECT_EQ(injector().getInstance<HideManager>()->size(), 2u);
}

TEST_F(GameScreenTest, TheLobbyThePreloaderAndALogoutTakeTheScreenAway) {
    struct Case {
        const char* event;
        bool lobby;
        // A logout's restart brings the preloader back on its own.
        std::optional<bool> preloader;
    };
    for (const Case& c : {Case{ApplicationEvent::CREATE_LOBBY, true, false},
                          Case{ApplicationEvent::CREATE_PRELOADER, false, true},
                          Case{social::SocialEvent::ON_USER_LOGOUT, false, std::nullopt}}) {
        SCOPED_TRACE(c.event);
        const auto model = game(7001, 9, true);
        createGame(model);
        ASSERT_NE(main().gameView(), nullptr);
        ASSERT_TRUE(model->hasEventListener(table::PokerGameEvent::DESTROY_GAME));
        if (std::string_view(c.event) == social::SocialEvent::ON_USER_LOGOUT) {
            context->dispatcher().dispatchEventClassWith<social::SocialEvent>(c.event);
        } else {
            dispatch(c.event);
        }
        EXPECT_EQ(main().gameView(), nullptr);
        EXPECT_EQ(main().lobbyView() != nullptr, c.lobby);
        if (c.preloader) {
            EXPECT_EQ(main().preloaderView() != nullptr, *c.preloader);
        }
        EXPECT_EQ(injector().getInstance<HideManager>()->size(), 0u);
        // The screen's, rooms' and seats' logic let go of the game.
        EXPECT_FALSE(model->hasEventListener(table::PokerGameEvent::DESTROY_GAME));
        EXPECT_FALSE(model->hasEventListener(table::GameModelEvent::ROUND_START));
        runtime.advance(2000);
        model->destroy();
        // The next case starts from the lobby again.
        if (!main().lobbyView()) {
            dispatch(ApplicationEvent::CREATE_LOBBY);
        }
    }
}

}  // namespace
}  // namespace qx::app
