/*
 * Tests the bet slider alone, then the panel view with its buttons, and last the view joined to
 * its mediator. updateSlider takes the minimum, maximum, bank and step and places the presets
 * without telling listeners; moves, drags and preset taps then change the value and raise events.
 * In the joined test a button tap travels as an event from the view to the mediator, which opens
 * the slider or sends an amount and hides the buttons.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/controls/Slider.h"
#include "table/scene/common/SceneFixture.h"
#include "table/scene/controls/ActionPanelView.h"
#include "table/scene/controls/ActionPanelViewMediator.h"

namespace qx::table::scene {
namespace {

using testing::SceneFixture;

// The listener is declared last and so goes first, before the vector it writes to. The slider
// belongs to the stage in the fixture's base, which outlives both.
struct BetSliderTest : SceneFixture {
    // The panel's sizes on the 320-unit stage: a panel 38 high, a row of 34.2.
    BetSlider& slider = world.theme.stage.addChild(std::make_unique<BetSlider>(world.assets(), 51.3, 224));
    std::vector<double> changes;
    events::ScopedListener listener{slider, BetSlider::ON_BET_SLIDER_VALUE_CHANGE, [this](events::Event& e) {
                                        changes.push_back(static_cast<BetSliderValueEvent&>(e).data().value);
                                    }};
};

TEST_F(BetSliderTest, PresetsCarrySteppedValuesAndShowOnlyWhereTheyFit) {
    slider.updateSlider(40, 1000, 145, 20);
    // Presets snap to the nearest step counted from the minimum. The bank of 145 lies 5.25 steps
    // above 40 and becomes 140; its half, 72.5, lies 1.625 steps above and becomes 80.
    EXPECT_EQ(slider.preset(BetSlider::BANK).value, 140);
    EXPECT_EQ(slider.preset(BetSlider::HALF).value, 80);
    EXPECT_TRUE(slider.preset(BetSlider::ALL_IN).visible());
    EXPECT_FALSE(slider.preset(BetSlider::BANK).visible());  // too near the bottom
    // The distance is checked as a share of the range, 1000 - 40 = 960, and comes to about 37
    // units of value.
    EXPECT_NEAR(slider.snapDistance() / 960, 0.0388, 0.0005);
    EXPECT_EQ(slider.value(), 40);
    EXPECT_EQ(slider.leaf().text(), "40");
    EXPECT_TRUE(changes.empty());  // setting up tells nobody

    slider.updateSlider(0, 1000, 500, 10);
    EXPECT_TRUE(slider.preset(BetSlider::BANK).visible());
    EXPECT_TRUE(slider.preset(BetSlider::HALF).visible());
    slider.updateSlider(0, 1000, 1000, 10);  // a pot of the whole balance
    // A bank equal to the maximum would stand where the all-in preset already is, so it is not
    // shown.
    EXPECT_FALSE(slider.preset(BetSlider::BANK).visible());
    slider.updateSlider(400, 1000, 600, 10);  // half the pot below the minimum
    // Half of 600 is 300, which the slider can't reach with a minimum of 400.
    EXPECT_FALSE(slider.preset(BetSlider::HALF).visible());
    // Positions run downwards, so the maximum has the smaller one. Both ends keep half the
    // slider's width, 25.65, from the edge: 25.65 at the top and 198.35 at the bottom.
    EXPECT_EQ(slider.pos(1000), 51.3 / 2);
    EXPECT_EQ(slider.pos(400), 224 - 51.3 / 2);
}

TEST_F(BetSliderTest, ComingCloseToAShownPresetSnapsToItAndATapCountsOnce) {
    slider.updateSlider(0, 1000, 500, 10);
    // 490 is only 10 away from the bank preset, near enough to be pulled to 500, and listeners
    // hear 500 as well.
    slider.moveTo(490);
    EXPECT_EQ(slider.value(), 500);
    EXPECT_EQ(changes.back(), 500);
    slider.tapPreset(BetSlider::ALL_IN);
    const auto count = changes.size();
    // Moving the value does not make the preset tappable again; only dragStarted does, so the next
    // tap leaves 100 in place.
    slider.moveTo(100);
    slider.tapPreset(BetSlider::ALL_IN);  // ignored until the next drag
    EXPECT_EQ(slider.value(), 100);
    slider.dragStarted();
    slider.tapPreset(BetSlider::ALL_IN);
    EXPECT_EQ(slider.value(), 1000);
    EXPECT_GT(changes.size(), count);
}

TEST_F(BetSliderTest, ADragOfTheThumbGivesWholeStepsAboveTheMinimumAndKeepsTheEnds) {
    slider.updateSlider(40, 1000, 145, 20);
    // The layout must be done before the thumb's bounds are read, since the touch starts at its
    // centre.
    world.theme.toolkit->validateNow();
    auto& stage = world.theme.stage;
    ui::Slider* control = nullptr;
    for (std::size_t i = 0; i < slider.numChildren() && control == nullptr; ++i) {
        // The control is found by its type among the slider's children, and the search stops at
        // the first match.
        control = dynamic_cast<ui::Slider*>(slider.childAt(i));
    }
    ASSERT_NE(control, nullptr);
    const auto box = control->thumb()->bounds(&stage);
    const qx::scene::Point from{box.x + box.width / 2, box.y + box.height / 2};
    // Up by a part of the track that is no whole number of steps, then to the very top.
    for (const double up : {37.3, 400.0}) {
        stage.processTouch(1, qx::scene::TouchPhase::Began, from, 0);
        stage.processTouch(1, qx::scene::TouchPhase::Moved, {from.x, from.y - up}, 10);
        stage.processTouch(1, qx::scene::TouchPhase::Ended, {from.x, from.y - up}, 20);
        ASSERT_FALSE(changes.empty()) << up;
        const double v = slider.value();
        EXPECT_EQ(changes.back(), v);
        if (v != 1000) {
            EXPECT_EQ(std::fmod(v - 40, 20), 0) << v << " is whole steps of the big blind above 40";
            EXPECT_GT(v, 40);
        }
        if (v < 1000) {
            EXPECT_EQ(slider.leaf().text(), std::to_string(static_cast<int>(v)));
        }
    }
    EXPECT_EQ(slider.value(), 1000) << "the top is the whole balance, not the last step below it";
}

TEST_F(BetSliderTest, TheLeafShowsHugeAmounts) {
    // These amounts exceed the largest 32-bit signed integer, 2147483647. A minus sign in the text
    // would betray a conversion that overflowed.
    slider.updateSlider(3e9, 5e9, 4e9, 1);
    EXPECT_EQ(slider.leaf().text().find('-'), std::string::npos);
    EXPECT_FALSE(slider.leaf().text().empty());
}

// Puts a panel view on the stage and records the names of the events its buttons raise. Labels are
// the last part of their keys, as no mediator has filled in amounts.
struct PanelViewTest : SceneFixture {
    ActionPanelView& view = world.theme.stage.addChild(std::make_unique<ActionPanelView>(
        world.assets(), [](const std::string& k) { return k.substr(k.rfind('.') + 1); }));
    std::vector<std::string> events;
    // Declared after the events vector, so the listeners are detached before the vector they write
    // to is destroyed.
    std::vector<events::ScopedListener> listeners;
    PanelViewTest() {
        // The buttons need the panel's height and width first: they end at 300 and are 38 * 0.9 =
        // 34.2 high.
        view.createActionLayout(38, 300);
        for (const char* type :
             {ActionPanelView::ON_FOLD, ActionPanelView::ON_CHECK_CALL, ActionPanelView::ON_BET_RAISE,
              ActionPanelView::ON_SHOW, ActionPanelView::ON_MUCK}) {
            listeners.emplace_back(view, type, [this](events::Event& e) { events.push_back(e.type()); });
        }
    }
    std::vector<std::string> labels() const {
        std::vector<std::string> out;
        for (auto* b : view.buttons()) {
            out.push_back(b->label());
        }
        return out;
    }
};

TEST_F(PanelViewTest, EachSetShowsItsButtonsEndingAtTheRightEdge) {
    view.showActionPanel();
    EXPECT_EQ(labels(), (std::vector<std::string>{"fold", "check", "raise"}));
    const auto* last = view.buttons().back();
    EXPECT_DOUBLE_EQ(last->x() + last->width(), 300);
    EXPECT_DOUBLE_EQ(last->height(), 38 * 0.9);
    view.showAutoActionPanel();
    EXPECT_EQ(labels(), (std::vector<std::string>{"checkOrFold", "checkOrAllIn", "callAnyOrCheck"}));
    view.showActionShowDownPanel();
    EXPECT_EQ(labels(), (std::vector<std::string>{"show", "muck"}));
    view.hideActionPanel();
    EXPECT_TRUE(view.buttons().empty());
}

TEST_F(PanelViewTest, ThePanelAndItsMediatorSendTheAmountsShown) {
    std::vector<double> sent;
    // Only the label, the number format and the sending are supplied. The other callbacks are
    // empty and the pointers null, and the updates and taps below must work without them.
    ActionPanelViewMediator mediator(view,
                                     {[](const std::string& k) { return k.substr(k.rfind('.') + 1); },
                                      [](double v) { return std::to_string(static_cast<long long>(v)); },
                                      [&](double amount, int) { sent.push_back(amount); },
                                      {},
                                      nullptr,
                                      nullptr,
                                      {},
                                      nullptr});
    // These listeners carry the view's taps to the mediator. They are declared after it, so they
    // are detached before it is destroyed.
    events::ScopedListener a(view, ActionPanelView::ON_BET_RAISE,
                             [&](events::Event&) { mediator.onBetRaise(); });
    events::ScopedListener b(view, ActionPanelView::ON_CHECK_CALL,
                             [&](events::Event&) { mediator.onCheckCall(); });
    TurnState turn;
    turn.active = true;
    turn.round = "PRE_FLOP";
    turn.status = 4;
    turn.betting = {20, 0, 1000, 20, 20};
    turn.futureBank = 30;
    mediator.update(turn);
    EXPECT_EQ(labels(), (std::vector<std::string>{"fold", "call 20", "raise 40"}));
    // Index 2 is the raise button. The first tap opens the slider at its minimum, 20 + 20 = 40,
    // and the second sends that value and clears the buttons.
    view.tap(2);
    EXPECT_TRUE(view.isBetSliderShowing());
    EXPECT_EQ(view.betValue(), 40);
    view.tap(2);
    EXPECT_EQ(sent, (std::vector<double>{40}));
    EXPECT_TRUE(view.buttons().empty());

    // The same turn with a balance of 15, below the call of 20: the middle button goes all-in for
    // 15 and the raise loses both its amount and its use.
    turn.betting = {20, 0, 15, 20, 20};
    mediator.update(turn);
    EXPECT_EQ(labels(), (std::vector<std::string>{"fold", "allIn 15", "raise"}));
    EXPECT_FALSE(view.buttons()[2]->isEnabled());
    view.tap(1);
    EXPECT_EQ(sent.back(), 15);
}

}  // namespace
}  // namespace qx::table::scene
