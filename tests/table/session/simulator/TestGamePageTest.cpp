// The simulator's page with its mediator on the theme's stage: the form it starts with,
// what "Simulate" does, the form kept across restarts, and its pictures.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Gallery.h"
#include "core/events/EventDataOf.h"
#include "core/events/QXEventDispatcher.h"
#include "platform/inject/MediatorMap.h"
#include "platform/storage/MemorySecureStore.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/TextInput.h"
#include "support/Golden.h"
#include "table/model/events/TableEvents.h"
#include "table/session/simulator/SimulateGameCommand.h"
#include "table/session/simulator/TestGameViewMediator.h"
#include "theme/common/ThemeFixture.h"

namespace qx::table {
namespace {

constexpr const char* kGoldenDir = "tests/table/session/simulator/golden";

class RecordingSettings final : public ISettingsPopup {
public:
    int closed = 0;
    void close() override { ++closed; }
};

// One run of the application: its own injector and store manager over a device store
// that outlives it.
struct AppRun {
    // The comma expression in the initialiser makes sure the GUI application exists before the
    // world is constructed, then passes the scale on.
    explicit AppRun(storage::MemorySecureStore& device, int scale = 1)
        : world((theme::testing::ensureGuiApplication(), scale), false) {
        world.initializeControls();
        injector.map<IQXEventDispatcher>().toValue(bus);
        injector.map<events::IEventDispatcher>().toValue(
            std::static_pointer_cast<events::IEventDispatcher>(bus));
        injector.map<runtime::IRuntime>().toValue(
            std::shared_ptr<runtime::IRuntime>(&world.runtime, [](auto*) {}));
        // The device is borrowed, so it must outlive the run. A second run over the same device
        // reads what the first one stored.
        injector.map<storage::ISecureStore>().toValue(
            std::shared_ptr<storage::ISecureStore>(&device, [](auto*) {}));
        // One store manager for each run, so a new run has to get the form from the device and not
        // from memory.
        injector.map<SimulatorStorage>().toSingleton();
        injector.map<ISettingsPopup>().toValue(settings);
        mediators = std::make_unique<inject::MediatorMap>(injector, world.runtime);
        mediators->map<TestGameView>().toMediator<TestGameViewMediator>();
        mediators->observe(world.stage);
        // Data of another type gives null and is passed over. The record is copied, so it can be
        // read after the event is gone.
        bus->addEventListener(SimulateGameCommand::SIMULATE_GAME, [this](events::Event& e) {
            if (const auto* record = dataOf<SimulateGameVO>(e)) {
                simulated.push_back(*record);
            }
        });
    }
    // The page leaves the stage while the mediators still observe it, so its mediator can be
    // released before observing stops.
    ~AppRun() {
        if (page) {
            world.stage.removeChild(*page);
        }
        mediators->stopObserving();
    }
    // A page already open is removed first, so at most one is on the stage. Use the newly returned
    // reference from then on.
    TestGameView& open() {
        if (page) {
            world.stage.removeChild(*page);
        }
        page = &world.stage.addChild(
            std::make_unique<TestGameView>(world.stage.stageWidth(), world.stage.stageHeight()));
        validate();
        return *page;
    }
    // Several rounds, because work done in one time step, such as a change made by the mediator,
    // is only laid out by the next pass.
    void validate() {
        for (int i = 0; i < 3; ++i) {
            world.toolkit->validateNow();
            world.runtime.advance(16);
        }
    }
    void tap(scene::Node& node) {
        const scene::Point at = node.localToGlobal({node.width() / 2, node.height() / 2});
        world.stage.processTouch(1, scene::TouchPhase::Began, at, 0);
        world.stage.processTouch(1, scene::TouchPhase::Ended, at, 10);
    }

    // Declared first and so destroyed last: the injector and the mediators point into its runtime
    // and stage.
    themegallery::ThemeWorld world;
    inject::Injector injector;
    std::shared_ptr<QXEventDispatcher> bus = std::make_shared<QXEventDispatcher>();
    std::shared_ptr<RecordingSettings> settings = std::make_shared<RecordingSettings>();
    std::unique_ptr<inject::MediatorMap> mediators;
    // Not owned: the stage holds the page, and null means that none was opened yet.
    TestGameView* page = nullptr;
    std::vector<SimulateGameVO> simulated;
};

TEST(TestGamePage, WithoutAStoredFormItStartsAtTheDefaults) {
    storage::MemorySecureStore device;
    AppRun run(device);
    const TestGameView& page = run.open();
    EXPECT_EQ(page.pokerType(), PokerType::HOLDEM);
    EXPECT_EQ(page.placeType(), PlaceType::NINE);
    // Fails if even one of the three switches starts on.
    EXPECT_FALSE(page.isVideo() || page.isVIP() || page.showPocketCards());
    EXPECT_EQ(page.tableName(), "TableName");
    EXPECT_EQ(page.betAmount(), "100");
    EXPECT_EQ(page.potAmount(), "100");
}

TEST(TestGamePage, SimulateClosesTheSettingsStoresTheFormAndRaisesItsRecord) {
    storage::MemorySecureStore device;
    {
        AppRun run(device);
        TestGameView& page = run.open();
        page.setPokerType(PokerType::OMAHA);
        page.setPlaceType(PlaceType::FIVE);
        page.setIsVideo(true);
        page.setShowPocketCards(true);
        page.setTableName("Mine");
        // The x is dropped and the text becomes 40, which the record carries as a number and the
        // next run shows again.
        page.betInput().setText("4x0");  // only digits stay
        // An empty amount goes into the record as 0 and comes back after the restart as the text
        // "0", not as an empty field.
        page.setPotAmount("");
        run.tap(page.simulateButton());
        EXPECT_EQ(run.settings->closed, 1);
        // Stops the test on a wrong count, because the next line reads the first element.
        ASSERT_EQ(run.simulated.size(), 1u);
        const SimulateGameVO& record = run.simulated[0];
        EXPECT_EQ(record.pokerType, "OMAHA");
        EXPECT_EQ(record.placeType, 5);
        EXPECT_TRUE(record.isVideo);
        EXPECT_FALSE(record.isVIP);
        EXPECT_TRUE(record.showPocketCards);
        EXPECT_EQ(record.tableName, "Mine");
        EXPECT_EQ(record.betAmount, 40);
        EXPECT_EQ(record.potAmount, 0) << "an empty amount is no bet";
    }
    // After a restart the page shows what was submitted last.
    AppRun again(device);
    // The first run ended with its block, so the device alone can have carried the form over.
    const TestGameView& page = again.open();
    EXPECT_EQ(page.pokerType(), PokerType::OMAHA);
    EXPECT_EQ(page.placeType(), PlaceType::FIVE);
    EXPECT_TRUE(page.isVideo());
    EXPECT_TRUE(page.showPocketCards());
    EXPECT_EQ(page.tableName(), "Mine");
    EXPECT_EQ(page.betAmount(), "40");
    EXPECT_EQ(page.potAmount(), "0");
}

TEST(TestGamePage, PicturesAtScales1And2) {
    for (const int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        // A new device for each scale, so both pictures start from the default form.
        storage::MemorySecureStore device;
        AppRun run(device, scale);
        TestGameView& page = run.open();
        page.setIsVideo(true);
        // The switch was changed after open() had settled the page, so another round is needed
        // before the snapshot can show it.
        run.validate();
        // The scale is part of the name, as in test_game_page_2x, so each scale is compared with a
        // picture of its own.
        qx::testing::expectMatchesGolden(run.world.snapshot(), kGoldenDir,
                                         "test_game_page_" + std::to_string(scale) + "x");
    }
}

}  // namespace
}  // namespace qx::table
