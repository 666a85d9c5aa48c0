// The lobby's bottom bar: the rewarded-video button's countdown and reward, its pause,
// and where market, tops and settings lead.
#include <gtest/gtest.h>

#include "TopBarWorld.h"
#include "lobby/view/settings/PopupSettingsView.h"
#include "platform/scene/Geometry.h"
#include "platform/scene/Stage.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/text/BitmapFontTextRenderer.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "users/top/PopupTopView.h"

namespace qx::lobby::test {
namespace {

using Calls = std::vector<std::string>;

// Every button of the row inside the bar, after the one before it, with its whole label
// drawn inside it.
void expectWholeLabelsInside(BottomLobbyView& view) {
    const scene::Rect bar = view.bounds(nullptr);
    // The first button is compared with the bar's own left edge, and each later one with the right
    // edge of the button before it.
    double right = bar.x;
    for (auto* item : view.row().items()) {
        auto& button = *static_cast<ui::Button*>(item);
        SCOPED_TRACE(button.styleNames().front());
        const scene::Rect box = button.bounds(nullptr);
        // The hundredth of a unit here and in the checks below lets rounded layout sums pass where
        // two edges merely touch.
        EXPECT_GE(box.x, right - 0.01) << "no overlap with the button before";
        right = box.x + box.width;
        EXPECT_LE(right, bar.x + bar.width + 0.01) << "inside the bar";
        auto* label = dynamic_cast<ui::BitmapFontTextRenderer*>(button.labelRenderer());
        // A failed ASSERT returns from this helper only. The calling test carries on with its next
        // step, so nothing after the call may rely on the whole row having been checked.
        ASSERT_NE(label, nullptr);
        // Compares the text as drawn with the text as set, so a label shortened to fit its button
        // fails here even though its box lies inside.
        EXPECT_EQ(label->displayedText(), button.label());
        const scene::Rect text = label->bounds(nullptr);
        EXPECT_GE(text.x, box.x - 0.01);
        EXPECT_LE(text.x + text.width, box.x + box.width + 0.01);
    }
}

// Inheriting TopBarWorld gives each test a fresh world whose fakes it uses by bare name. Tests
// that need a second world, or one per case, build a local TopBarWorld instead and leave the
// inherited one alone.
class BottomBarTest : public ::testing::Test, public TopBarWorld {
protected:
    BottomLobbyView& bottom(LobbyView& lobby) { return *lobby.bottomLobbyView(); }
    // Takes the first style name of each item in row order, so one comparison checks which buttons
    // exist, their order and that there are no extras.
    std::vector<std::string> rowStyles(BottomLobbyView& view) {
        std::vector<std::string> styles;
        for (auto* item : view.row().items()) {
            styles.push_back(static_cast<ui::Control*>(item)->styleNames().front());
        }
        return styles;
    }
};

TEST_F(BottomBarTest, APaidPlayerSeesThreeButtonsAndTheVideoButtonGoesWhenNoLongerOffered) {
    // Set before addLobby(), because the row is built from the product's state at set-up. The
    // second half of the test shows that a later change to available adds no button.
    rewarded->product->setIsAvailable(false);
    auto& lobby = addLobby();
    EXPECT_EQ(rowStyles(bottom(lobby)),
              (std::vector<std::string>{BottomLobbyView::MARKET_STYLE, BottomLobbyView::TOP_STYLE,
                                        BottomLobbyView::SETTINGS_STYLE}));

    // A second world is needed: the first lobby was set up without the video button and could not
    // show it being taken away.
    TopBarWorld offered;
    auto& other = offered.addLobby();
    auto& view = *other.bottomLobbyView();
    ASSERT_NE(view.rewardedButton(), nullptr);
    EXPECT_EQ(view.row().items().front(), view.rewardedButton()) << "first in the row";
    // Empties the calls recorded during set-up, so that the next take() holds just what the loss
    // of the offer causes.
    offered.fakes->take();
    offered.rewarded->product->setIsAvailable(false);
    // No validate() or event comes between the setter and this check, so the button has to go
    // inside the setter's own notification.
    EXPECT_EQ(view.rewardedButton(), nullptr) << "at once";
    EXPECT_EQ(offered.fakes->take(), (Calls{"stopTimer"}));
    offered.rewarded->product->setIsAvailable(true);
    EXPECT_EQ(view.rewardedButton(), nullptr) << "only a new set-up brings it back";
}

TEST_F(BottomBarTest, TheButtonCountsDownThePauseAndShowsTheRewardInItsLastSecond) {
    rewarded->product->setIsEnabled(false);
    // 20000 ms is 20 whole seconds, which the label shows as 00:20 right after set-up, before any
    // further change of the product.
    rewarded->product->setTimeLeftMilliseconds(20000);
    auto& lobby = addLobby();
    RewardedButton& button = *bottom(lobby).rewardedButton();
    EXPECT_EQ(button.label(), "00:20");
    EXPECT_FALSE(button.isEnabled());
    struct Case {
        double left;
        const char* label;
        bool chips;
    };
    // The cases sit on both sides of the switch: 1000 ms still reads 00:01, while 999 ms is less
    // than a whole second and shows the reward with its chips icon. 61000 ms checks the carry into
    // minutes, 01:01.
    for (const Case& c : {Case{2400000, "40:00", false}, Case{61000, "01:01", false},
                          Case{1000, "00:01", false}, Case{999, "+1,000", true}, Case{0, "+1,000", true}}) {
        SCOPED_TRACE(c.left);
        rewarded->product->setTimeLeftMilliseconds(c.left);
        EXPECT_EQ(button.label(), c.label);
        EXPECT_EQ(button.isShowChipsIcon(), c.chips);
        EXPECT_EQ(button.chipsIcon() != nullptr, c.chips);
        EXPECT_FALSE(button.isEnabled()) << "the service's pause decides";
    }
    // The time left has been 0 since the last case and the button was still disabled, so this flag
    // alone is what enables it.
    rewarded->product->setIsEnabled(true);
    EXPECT_TRUE(button.isEnabled());
}

TEST_F(BottomBarTest, ThePauseAfterEveryFifthViewIsTheLongOne) {
    struct Case {
        double views;
        bool running;
        Calls expected;
    };
    // Ten views is a multiple of five and gives 2400 seconds, eleven gives 20. Zero views counts
    // as a multiple too and gets the long pause. The last case repeats eleven with no pause
    // running and expects no timer at all.
    for (const Case& c : {Case{10, true, {"startTimer 2400"}}, Case{11, true, {"startTimer 20"}},
                          Case{0, true, {"startTimer 2400"}}, Case{11, false, {}}}) {
        SCOPED_TRACE(c.views);
        // The view count is read while the lobby is set up, so each case needs its own world with
        // the values in place before addLobby().
        TopBarWorld world;
        world.rewarded->views = c.views;
        world.rewarded->lastTimeLeft = !c.running;
        world.addLobby();
        Calls timers;
        // Set-up records other calls as well; keeping those that begin with startTimer leaves the
        // comparison independent of them.
        for (const auto& call : world.fakes->take()) {
            if (call.rfind("startTimer", 0) == 0) {
                timers.push_back(call);
            }
        }
        EXPECT_EQ(timers, c.expected);
        // The delay is handed to the service even where no timer starts: the last case expects 20
        // with an empty timer list.
        EXPECT_EQ(world.rewarded->delay, c.views == 11 ? 20 : 2400);
    }
}

TEST_F(BottomBarTest, TheButtonsLeadToTheVideoTheMarketTheTopsAndTheSettings) {
    auto& lobby = addLobby();
    auto& view = bottom(lobby);
    fakes->take();
    tap(*view.rewardedButton());
    tap(view.marketButton());
    // The same market button is tapped before and after this offer is added. The first tap opens
    // the market on chips, the second on coins.
    top->add(5, app::MarketOfferType::BENEFIT, 0)->setCurrency(app::Currency(3, 100));
    tap(view.marketButton());
    EXPECT_EQ(fakes->take(), (Calls{"click", "watchRewardedVideo", "market sound", "market chips",
                                    "market sound", "market coins"}));
    tap(view.topButton());
    EXPECT_TRUE(w.manager->isPopupShowing(theme::PopupClass::of<PopupTopView>()));
    // Each popup covers the bar: the settings once the tops are closed.
    w.manager->closeAll(true);
    validate();
    tap(view.settingsButton());
    // One click for the tops and one for the settings; the earlier calls were already removed by
    // the previous take().
    EXPECT_EQ(fakes->take(), (Calls{"click", "click"}));
    EXPECT_TRUE(w.manager->isPopupShowing(theme::PopupClass::of<PopupSettingsView>()));
    // This list is never emptied during the test, so it covers all five taps. Four entries are
    // expected, as the settings tap reports no event.
    EXPECT_EQ(analytics->events,
              (std::vector<std::string>{"open_rewarded_video_lobby", "open_market_bottom_lobby",
                                        "open_market_bottom_lobby", "show_top"}));
}

TEST_F(BottomBarTest, AReconnectSetsTheButtonUpOnTheNewService) {
    auto& lobby = addLobby();
    auto& view = bottom(lobby);
    auto renewed = std::make_shared<FakeRewardedVideo>();
    renewed->product->setTimeLeftMilliseconds(5000);
    // The mapping has to change before the event goes out, because the bar looks the service up
    // again while handling the reconnect.
    injector.remap<device::IRewardedVideoAdsService>().toValue(renewed);
    events::Event reconnect("reconnect_complete");
    bus->dispatchEvent(reconnect);
    ASSERT_NE(view.rewardedButton(), nullptr);
    EXPECT_EQ(view.rewardedButton()->label(), "00:05");
    // If the bar still listened to the old product, 0 ms would turn the label into +1,000, so an
    // unchanged 00:05 proves the old listener is gone.
    rewarded->product->setTimeLeftMilliseconds(0);
    EXPECT_EQ(view.rewardedButton()->label(), "00:05") << "the old product is no longer followed";
    renewed->product->setTimeLeftMilliseconds(999);
    EXPECT_EQ(view.rewardedButton()->label(), "+1,000");
}

// Every label of the bar is drawn whole inside its button, and the row stays inside the
// bar without overlaps, whatever the screen's shape (4:3 tablets to long phones) and
// whatever the language's labels (German's tops label is longer than its share).
TEST_F(BottomBarTest, EveryLabelShowsWholeInsideItsButtonOnEveryScreenShape) {
    struct Labels {
        const char *market, *tops, *settings;
    };
    const Labels english{"Market", "Tops", "Settings"};
    const Labels german{"Shop", "Bestenliste", "Einstellungen"};
    const Labels french{"Boutique", "Classement", "Réglages"};
    const Labels italian{"Negozio", "Classifica", "Impostazioni"};
    struct Case {
        int width, height;
        bool rewarded;
        Labels labels;
    };
    // 1024x768 and 2048x1536 have the same 4:3 shape, so they can differ only through the scale
    // set picked from the height. Cases without the video button have three buttons sharing the
    // bar instead of four.
    for (const Case& c :
         {Case{1024, 768, true, english}, Case{1024, 768, false, english}, Case{2048, 1536, true, english},
          Case{1280, 1024, true, english}, Case{960, 640, true, english}, Case{1136, 640, true, english},
          Case{2436, 1125, true, english}, Case{2960, 1440, false, english}, Case{1280, 720, true, german},
          Case{1280, 720, false, german}, Case{960, 640, true, german}, Case{2048, 1536, true, german},
          Case{1136, 640, true, french}, Case{1024, 768, true, italian}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " " + c.labels.tops +
                     (c.rewarded ? " with the video button" : ""));
        // The textures and fonts of the scale set that screen loads; the bar as the lobby
        // makes it on that screen's stage.
        TopBarWorld world(scene::Stage::scaleSetFor(c.height));
        // The texts go in before the view is constructed, so these labels are the ones its first
        // layout has to fit.
        world.texts->setStringByTag("view.bottomLobby.market", c.labels.market);
        world.texts->setStringByTag("view.bottomLobby.tops", c.labels.tops);
        world.texts->setStringByTag("view.bottomLobby.settings", c.labels.settings);
        world.rewarded->product->setIsAvailable(c.rewarded);
        const double stageHeight = scene::Stage::kLogicalHeight;
        // The stage's logical height is a constant, so the screen's shape reaches the bar through
        // this width alone.
        const double width = scene::Stage::logicalWidthFor(c.width, c.height);
        auto& view = world.w.world->stage.addChild(std::make_unique<BottomLobbyView>(
            width, stageHeight * LobbyView::BOTTOM_SHARE,
            BottomLobbyView::Environment{stageHeight, &world.w.world->sets.lobby(), world.texts.get(),
                                         nullptr}));
        // Layout has to run before any bounds are read.
        world.validate();
        // Without this count, a row with a missing button would pass the helper, which checks just
        // the items it finds.
        ASSERT_EQ(view.row().items().size(), c.rewarded ? 4u : 3u);
        expectWholeLabelsInside(view);
    }
}

// A switch to German in the settings: the bar is not made again, its new labels fit at once.
TEST_F(BottomBarTest, TheLabelsOfTheNewLanguageFitAtOnce) {
    TopBarWorld world(scene::Stage::scaleSetFor(720));
    const double stageHeight = scene::Stage::kLogicalHeight;
    auto& view = world.w.world->stage.addChild(std::make_unique<BottomLobbyView>(
        scene::Stage::logicalWidthFor(1280, 720), stageHeight * LobbyView::BOTTOM_SHARE,
        BottomLobbyView::Environment{stageHeight, &world.w.world->sets.lobby(), world.texts.get(), nullptr}));
    world.validate();
    // Measured after the first layout as the baseline for the comparison at the end.
    const double topWidth = view.topButton().actualWidth();
    world.texts->setStringByTag("view.bottomLobby.market", "Shop");
    world.texts->setStringByTag("view.bottomLobby.tops", "Bestenliste");
    world.texts->setStringByTag("view.bottomLobby.settings", "Einstellungen");
    // Sent once all three texts are replaced, since the bar takes its new labels when it hears
    // this event.
    events::Event changed("on_language_changed");
    world.bus->dispatchEvent(changed);
    world.validate();
    EXPECT_EQ(view.topButton().label(), "Bestenliste");
    // A wider button shows that the row was divided anew for the longer word and not merely given
    // a new text in the old box.
    EXPECT_GT(view.topButton().actualWidth(), topWidth);
    expectWholeLabelsInside(view);
}

}  // namespace
}  // namespace qx::lobby::test
