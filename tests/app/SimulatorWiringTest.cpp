// The game simulator through the shell's own context: the form's one store for the run,
// the page's logic once the page is on the stage, and a simulation that reaches the fake
// table with no request to the server, its seats' streams included.
#include <gmock/gmock.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/ApplicationContext.h"
#include "app/root/ScreenSetup.h"
#include "base/Config.h"
#include "lobby/view/settings/PopupSettingsView.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/net/FakeTcpSocket.h"
#include "platform/runtime/ManualRuntime.h"
#include "platform/ui/controls/Button.h"
#include "resources/TempDir.h"
#include "support/GuiApplication.h"
#include "support/LocalSignInTap.h"
#include "support/NoServerDoubles.h"
#include "table/model/flow/PokerGameModelWrapper.h"
#include "table/session/simulator/SimulateGameCommand.h"
#include "table/session/simulator/TestGameView.h"
#include "table/session/simulator/TestGameViewMediator.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "users/UsersConfig.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserService.h"
#include "video/service/MediaService.h"

namespace qx::app {
namespace {

// The seats' stream service of the run, as the server wiring would give it.
struct RecordedStreams final : video::IMediaService {
    void getStreamByPlayerIndex(std::int32_t place, std::int32_t table, std::shared_ptr<server::IResponder>,
                                double) override {
        asked.push_back(std::to_string(place) + "@" + std::to_string(table));
    }
    std::vector<std::string> asked;
};

class SimulatorWiringTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qx::testing::ensureGuiApplication("app_tests"); }
    // One run of the application over the same device folder, up to the lobby.
    void start() {
        runtime.setStorageRoot(storage.root().string());
        ApplicationContext::Options options{
            PropertiesSource{std::string(Config::devConfig()), "stage_version=dev\n"}};
        options.server = [this](inject::Injector& injector) {
            testing::mapNoServer(injector);
            injector.map<net::ITcpSocketFactory>().toValue(std::make_shared<net::FakeTcpSocketFactory>());
            // The seats' photos load over HTTP; nothing answers here.
            injector.map<net::IHttpClient>().toValue(std::make_shared<net::FakeHttpClient>(runtime));
            injector.remap<video::IMediaService>().toValue(streams);
            // The signed-in player and the users' service, as a run with a server has them.
            injector.map<UserApplicationModel>().toSingleton();
            mapUserRegistry(injector);
        };
        context = std::make_unique<ApplicationContext>(runtime, stage, &screen, console, std::move(options));
        testing::tapLocalRealmOnEachPanel(context->dispatcher(), runtime);
        runtime.advance(2000);
    }
    inject::Injector& injector() { return context->context().injector(); }

    table::TestGameView& openPage() {
        page =
            &stage.addChild(std::make_unique<table::TestGameView>(stage.stageWidth(), stage.stageHeight()));
        runtime.advance(50);
        return *page;
    }
    void tap(scene::Node& node) {
        const scene::Point at = node.localToGlobal({node.width() / 2, node.height() / 2});
        stage.processTouch(1, scene::TouchPhase::Began, at, 0);
        stage.processTouch(1, scene::TouchPhase::Ended, at, 10);
    }
    void closePage() {
        if (page) {
            auto gone = stage.removeChild(*page);
            page = nullptr;
        }
    }
    std::string log() const { return context->logBuffer().localeCache(); }

    void TearDown() override { closePage(); }

    resources::testing::TempDir storage;
    runtime::ManualRuntime runtime;
    scene::Stage stage;
    FixedScreen screen{1280, 720};
    std::ostringstream console;
    std::shared_ptr<RecordedStreams> streams = std::make_shared<RecordedStreams>();
    std::unique_ptr<ApplicationContext> context;
    table::TestGameView* page = nullptr;
};

TEST_F(SimulatorWiringTest, OneFormStoreServesTheRunAndThePageOnTheStageShowsWhatItHolds) {
    start();
    const auto kept = injector().getInstance<table::SimulatorStorage>();
    EXPECT_EQ(injector().getInstance<table::SimulatorStorage>(), kept);

    // Nothing stored yet: the page's logic shows the form's defaults.
    table::TestGameView& fresh = openPage();
    EXPECT_EQ(fresh.tableName(), "TableName");
    EXPECT_EQ(fresh.betAmount(), "100");
    closePage();

    table::TestGameForm form;
    form.pokerType = "OMAHA";
    form.placeType = 5;
    form.tableName = "Mine";
    form.betAmount = "30";
    table::storeSimulateGame(kept->storage(), form.toRecord());
    const table::TestGameView& shown = openPage();
    EXPECT_EQ(shown.pokerType(), table::PokerType::OMAHA);
    EXPECT_EQ(shown.placeType(), table::PlaceType::FIVE);
    EXPECT_EQ(shown.tableName(), "Mine");
    EXPECT_EQ(shown.betAmount(), "30");
}

TEST_F(SimulatorWiringTest, SimulateSeatsTheFakeVideoTableWithoutAServerAndTheNextRunShowsTheForm) {
    start();
    ASSERT_EQ(injector().getInstance<video::IMediaService>(), streams);
    table::TestGameView& view = openPage();
    view.setPokerType(table::PokerType::OMAHA);
    view.setPlaceType(table::PlaceType::FIVE);
    view.setIsVideo(true);
    view.setTableName("Video five");
    view.setBetAmount("25");
    auto popups = injector().getInstance<theme::PopupManager>();
    popups->showPopup(theme::PopupClass::of<lobby::PopupSettingsView>());
    runtime.advance(50);
    ASSERT_TRUE(popups->isPopupShowing(theme::PopupClass::of<lobby::PopupSettingsView>())) << log();
    tap(view.simulateButton());
    runtime.advance(50);

    EXPECT_FALSE(popups->isPopupShowing(theme::PopupClass::of<lobby::PopupSettingsView>()))
        << "the page closes the settings popup";
    const auto model = injector().getInstance<table::PokerGameModelWrapper>()->pokerGameModel();
    ASSERT_NE(model, nullptr) << log();
    EXPECT_EQ(model->tableId(), table::SimulateGameCommand::TABLE_ID);
    EXPECT_TRUE(model->table()->video());
    EXPECT_EQ(model->pokerPlayers().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const auto player = model->getPlayerByIndex(i);
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->cardsCount(), 4);
        EXPECT_EQ(player->bet(), 25);
        EXPECT_TRUE(model->getPlaceByIndex(i).isDealer());
    }
    // The seats asked the simulation's stream service, which never answers, not the run's.
    EXPECT_THAT(streams->asked, ::testing::IsEmpty());
    EXPECT_NE(injector().getInstance<video::IMediaService>(), streams);

    // The submitted form comes back after a restart.
    closePage();
    context.reset();
    start();
    const table::TestGameView& again = openPage();
    EXPECT_EQ(again.pokerType(), table::PokerType::OMAHA);
    EXPECT_EQ(again.placeType(), table::PlaceType::FIVE);
    EXPECT_TRUE(again.isVideo());
    EXPECT_EQ(again.tableName(), "Video five");
    EXPECT_EQ(again.betAmount(), "25");
}

}  // namespace
}  // namespace qx::app
