// The coming prompt and the finish popup drawn offscreen at the three scale sets.
#include <gtest/gtest.h>

#include "base/ApplicationEvent.h"
#include "core/events/QXEventDispatcher.h"
#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "core/locale/LocaleUtil.h"
#include "core/logging/CapturingLogger.h"
#include "platform/inject/MediatorMap.h"
#include "platform/inject/RelaxedEventMap.h"
#include "support/Golden.h"
#include "table/session/criteria/TableCriteria.h"
#include "table/session/criteria/TableCriteriaFactory.h"
#include "table/session/entry/EnterGameEvent.h"
#include "theme/popups/PopupWorld.h"
#include "tourney/TourneyFeature.h"
#include "tourney/service/TourneyScreens.h"
#include "tourney/view/exitTourney/PopupExitTourneyView.h"
#include "tourney/view/finishSnG/PopupFinishSnGView.h"
#include "tourney/view/tourneyComing/PopupTourneyComingView.h"
#include "tourney/view/tourneyPanel/PanelTourneyInfoView.h"
#include "users/UsersConfig.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserService.h"

namespace qx::tourney::test {
namespace {

// Draws the tournament prompts, the finish popup and the table panel on an offscreen stage,
// compares them with stored pictures and checks what button taps send out. The fixture builds the
// stage, the popup manager, the injector and the mediators, and the tests then show a popup, lay
// it out with validate and touch its buttons through the stage. Events asking to enter a table
// travel over one shared bus and are collected in entries, so a test sees where a tap leads
// without a table being opened. Mappings have to be in place before the mediators start observing,
// and popups are closed before that observing stops.
constexpr const char* kGoldenDir = "tests/tourney/render/golden";

class TourneyRenderTest : public ::testing::TestWithParam<int> {
protected:
    // Declared first, so it is destroyed last: the key dispatcher, the mapped runtime and the
    // mediators refer to parts of it.
    std::unique_ptr<themegallery::ThemeWorld> world;
    std::unique_ptr<PriorityKeyDownEventDispatcher> keys;
    // Not owned here: the stage takes the container in addChild, and the destructor removes it
    // again.
    theme::ViewContainer* layer = nullptr;
    std::shared_ptr<theme::PopupManager> manager;
    inject::Injector injector;
    std::shared_ptr<QXEventDispatcher> bus = std::make_shared<QXEventDispatcher>();
    std::shared_ptr<locale::LocaleUtil> texts = std::make_shared<locale::LocaleUtil>();
    std::unique_ptr<inject::MediatorMap> mediators;
    std::vector<table::EnterGameTablePayload> entries;

    // Each step uses what earlier ones made: the manager needs the key dispatcher, assets, stage
    // height and texts, and the mediator map needs the filled injector.
    TourneyRenderTest() {
        theme::testing::ensureGuiApplication();
        world = std::make_unique<themegallery::ThemeWorld>(GetParam(), false);
        world->initializeControls();
        keys = std::make_unique<PriorityKeyDownEventDispatcher>(&world->runtime);
        layer = &world->stage.addChild(std::make_unique<theme::ViewContainer>());
        theme::PopupEnvironment e;
        e.keys = keys.get();
        e.assets = &world->sets.main();
        e.stageHeight = world->stage.stageHeight();
        e.locale = texts.get();
        manager = std::make_shared<theme::PopupManager>(e);
        manager->setRoot(layer);
        // The popups look their words up by these keys, so a changed text here can change the
        // pictures. The {0} in joinPromo is a placeholder for a name.
        for (const auto& [key, text] : std::vector<std::pair<const char*, const char*>>{
                 {"popups.tourneyComing.title", "Tournament"},
                 {"popups.tourneyComing.promo", "Your tournament starts in a few seconds!"},
                 {"popups.tourneyComing.goButton", "Go"},
                 {"popups.finishTourney.caption", "Tournament over"},
                 {"popups.finishTourney.positionCaption", "Your place"},
                 {"popups.finishTourney.tourneyPosition", "place"},
                 {"popups.finishTourney.tourneyPrize", "Prize:"},
                 {"popups.finishTourney.doneButton", "Done"},
                 {"popups.exitTourney.caption", "Leave tournament"},
                 {"popups.exitTourney.yes", "Yes"},
                 {"popups.exitTourney.no", "No"},
                 {"popups.exitTourney.joinPromo", "Leave the tournament and join {0}?"},
                 {"popups.exitTourney.leavePromo", "Leave the tournament? Your place in it is lost."}}) {
            texts->setStringByTag(key, text);
        }
        auto& runtime = world->runtime;
        injector.map<IQXEventDispatcher>().toValue(bus);
        // The same bus is mapped under both interfaces, so a class asking for either one meets the
        // same events.
        injector.map<events::IEventDispatcher>().toValue(std::shared_ptr<events::IEventDispatcher>(bus));
        injector.map<logging::ILogger>().toValue(std::make_shared<logging::CapturingLogger>());
        // The runtime is a member of the world, so the shared pointer gets a deleter that does
        // nothing; a normal one would delete it a second time.
        injector.map<runtime::IRuntime>().toValue(std::shared_ptr<runtime::IRuntime>(&runtime, [](auto*) {}));
        injector.map<theme::PopupManager>().toValue(manager);
        injector.map<inject::RelaxedEventMap>().toValue(std::make_shared<inject::RelaxedEventMap>(*bus));
        injector.map<locale::ILocaleUtil>().toValue(texts);
        injector.map<table::ITableCriteriaFactory>().toSingleton<table::TableCriteriaFactory>();
        injector.map<UserApplicationModel>().toSingleton();
        mapUserRegistry(injector);
        // The coming prompt's test expects this id back in the criteria of the seat it asks for.
        injector.getInstance<UserApplicationModel>()->setGlobalUserId("me-guid");
        mediators = std::make_unique<inject::MediatorMap>(injector, runtime);
        mapFeatureMediators(*mediators);
        mediators->observe(world->stage);
        // The payload is stored by value because the event reference is good only during the call.
        // The cast relies on ENTER_GAME being sent as an EnterGameEvent.
        bus->addEventListener(table::EnterGameEvent::ENTER_GAME, [this](events::Event& ev) {
            entries.push_back(static_cast<const table::EnterGameEvent&>(ev).tablePayload());
        });
    }
    // Popups go first, while mediators still observe the stage and the manager's root layer is
    // still on it. Removing the layer earlier would pull the root from under the closing popups.
    ~TourneyRenderTest() override {
        manager->closeAll(true);
        mediators->stopObserving();
        world->stage.removeChild(*layer);
    }
    // Lays out, moves simulated time on by 16, then lays out again, so that changes made during
    // that step are settled before a check or a snapshot.
    void validate() {
        world->toolkit->validateNow();
        world->runtime.advance(16);
        world->toolkit->validateNow();
    }
    // Keeps the pictures of the scales apart: "finish_first" at scale 2 becomes "finish_first_2x".
    std::string name(const char* what) const {
        return std::string(what) + "_" + std::to_string(GetParam()) + "x";
    }
    // Sends the touch through the stage at the node's centre instead of calling the button. A box
    // at 100, 40 of size 60 by 20 is touched at 130, 50; both phases share the touch id and the
    // point.
    void tap(const scene::Node& node) {
        const auto box = node.bounds(nullptr);
        const scene::Point at{box.x + box.width / 2, box.y + box.height / 2};
        world->stage.processTouch(3, scene::TouchPhase::Began, at, 0);
        world->stage.processTouch(3, scene::TouchPhase::Ended, at, 10);
        validate();
    }
};

TEST_P(TourneyRenderTest, TheComingPromptTakesThePlayerToTheTourneySeat) {
    manager->showPopup(theme::PopupClass::of<PopupTourneyComingView>());
    validate();
    qx::testing::expectMatchesGolden(world->snapshot(), kGoldenDir, name("tourney_coming"));
    auto* view = dynamic_cast<PopupTourneyComingView*>(
        manager->getPopup(theme::PopupClass::of<PopupTourneyComingView>()));
    ASSERT_NE(view, nullptr);
    // The tap closes the prompt, so view is not used after this line.
    tap(*view->goButton());
    EXPECT_FALSE(manager->isPopupShowing(theme::PopupClass::of<PopupTourneyComingView>()));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(entries[0].takeSngTablePlace);
    ASSERT_NE(entries[0].criteria, nullptr);
    EXPECT_EQ(entries[0].criteria->byGuid(), "me-guid");
}

TEST_P(TourneyRenderTest, TheFinishPopupShowsThePlaceAndThePrize) {
    struct Row {
        int position;
        double prize;
        const char* golden;
    };
    // The second result is shown without closing the first, so the popup has to take new data
    // while it is already open.
    for (const Row& row : {Row{1, 1250, "finish_first"}, Row{5, 2550000, "finish_fifth"}}) {
        manager->showPopup(theme::PopupClass::of<PopupFinishSnGView>(),
                           FinishTourneyContract{"me-guid", "SIT_N_GO", row.position, row.prize});
        validate();
        qx::testing::expectMatchesGolden(world->snapshot(), kGoldenDir, name(row.golden));
    }
    auto* view =
        dynamic_cast<PopupFinishSnGView*>(manager->getPopup(theme::PopupClass::of<PopupFinishSnGView>()));
    ASSERT_NE(view, nullptr);
    // Only the last row is read here: 2,550,000 appears as 2,600,000, so the popup rounds a large
    // prize instead of showing the exact amount.
    EXPECT_EQ(view->prizeText(), "2,600,000");
}

TEST_P(TourneyRenderTest, ThePanelShowsBlindsPlayersAndTheClock) {
    auto& panel = world->stage.addChild(
        std::make_unique<PanelTourneyInfoView>(world->sets.main(), world->stage.stageHeight()));
    // Leaves a margin of 5 at the left and the bottom: with a stage height of 600 and a panel
    // height of 100, y is 495.
    panel.setPosition(5, world->stage.stageHeight() - 5 - panel.height());
    panel.updateLabels("Blinds:", "Players:");
    panel.setTourneyBlinds(50, 100);
    panel.setPlayersCount(4, 3);
    // With a limit of 30 minutes and 29.5 minutes gone, given in milliseconds as 1,770,000, 30
    // seconds remain, which the clock shows as 00:00:30.
    panel.setTimeLimit(tourneyClockValue(30, 29.5 * 60000));
    validate();
    EXPECT_EQ(panel.blindsText(), "50/100");
    EXPECT_EQ(panel.playersText(), "4/3");
    EXPECT_EQ(panel.clockText(), "00:00:30");
    qx::testing::expectMatchesGolden(world->snapshot(), kGoldenDir, name("tourney_panel"));
    // The fixture's destructor takes off only the popup layer, so the panel is removed here.
    world->stage.removeChild(panel);
}

TEST_P(TourneyRenderTest, TheExitPromptLeavesTheTableOrJoinsAFriend) {
    std::vector<std::string> leaves;
    bus->addEventListener(ApplicationEvent::LEAVE_GAME,
                          [&leaves](events::Event& e) { leaves.push_back(e.type()); });
    manager->showPopup(theme::PopupClass::of<PopupExitTourneyView>());
    validate();
    qx::testing::expectMatchesGolden(world->snapshot(), kGoldenDir, name("exit_tourney_leave"));
    auto* view =
        dynamic_cast<PopupExitTourneyView*>(manager->getPopup(theme::PopupClass::of<PopupExitTourneyView>()));
    ASSERT_NE(view, nullptr);
    tap(*view->yesButton());
    EXPECT_EQ(leaves.size(), 1u);
    EXPECT_TRUE(entries.empty());
    // The first prompt is closed before one with criteria is shown; view is looked up again below
    // because the old pointer belongs to the closed prompt.
    manager->closeAll(true);
    validate();

    auto friendUser = injector.getInstance<UserService>()->getOrCreateUserBaseModel("friend-guid");
    ASSERT_NE(friendUser, nullptr);
    // The name is set before the prompt opens, under the same guid as the criteria, so that the
    // join text can find it.
    friendUser->setNickName("Alice");
    auto criteria = std::make_shared<table::TableCriteria>();
    criteria->setByGuid("friend-guid");
    manager->showPopup(theme::PopupClass::of<PopupExitTourneyView>(), criteria);
    validate();
    qx::testing::expectMatchesGolden(world->snapshot(), kGoldenDir, name("exit_tourney_join"));
    view =
        dynamic_cast<PopupExitTourneyView*>(manager->getPopup(theme::PopupClass::of<PopupExitTourneyView>()));
    ASSERT_NE(view, nullptr);
    tap(*view->yesButton());
    ASSERT_EQ(entries.size(), 1u);
    // Compares pointers: the criteria given to the prompt must arrive as the same object, and
    // without the flag for a tourney seat.
    EXPECT_EQ(entries[0].criteria, criteria);
    EXPECT_FALSE(entries[0].takeSngTablePlace);
    // This taps the same view again, so joining must leave the prompt open until it is answered
    // with no.
    tap(*view->noButton());
    EXPECT_FALSE(manager->isPopupShowing(theme::PopupClass::of<PopupExitTourneyView>()));
}

// Every test runs once per scale, and each picture name needs a stored file for 1x, 2x and 3x.
INSTANTIATE_TEST_SUITE_P(Scales, TourneyRenderTest, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace qx::tourney::test
