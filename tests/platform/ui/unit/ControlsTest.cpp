/*
 * Puts real controls on the fixture's stage, drives them with touches, taps and simulated time,
 * and compares positions, values and signals with figures worked out by hand. Skins of known size
 * give the parts their measures, so each expected number follows from skin, padding and gap.
 * Layout follows a change in the next frame(), which is why most geometry checks come after one,
 * while runtime.advance() moves the stepper's repeats and the drawer's slide.
 */
#include <gtest/gtest.h>
#include <sigc++/connection.h>

#include <string>

#include "platform/scene/Quad.h"
#include "platform/ui/common/UiFixture.h"
#include "platform/ui/controls/Callout.h"
#include "platform/ui/controls/Check.h"
#include "platform/ui/controls/Drawers.h"
#include "platform/ui/controls/NumericStepper.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/ToggleGroup.h"
#include "platform/ui/controls/ToggleSwitch.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/lists/ListItemRenderer.h"
#include "platform/ui/lists/PickerList.h"

namespace qx::ui {
namespace {

using scene::TouchPhase;

// A button sized only by its skin. It needs no theme, so w and h are the figures that the expected
// positions are built from.
std::unique_ptr<Button> block(double w, double h) {
    auto b = std::make_unique<Button>();
    b->setDefaultSkin(std::make_unique<scene::Quad>(w, h));
    return b;
}

struct Controls : testing::UiFixture {};

TEST_F(Controls, SliderPartsTakeTheirStyleNamesAndPaddingMayOverhang) {
    std::vector<std::string> styled;
    // Parts are styled through the button registry like any other button; the name chosen on the
    // slider decides which function they get.
    theme.registryOf<Button>().set("", [&](Control& c) {
        styled.push_back("thumb");
        auto& b = static_cast<Button&>(c);
        b.setDefaultSkin(std::make_unique<scene::Quad>(20, 20));
    });
    theme.registryOf<Button>().set("track", [&](Control& c) {
        styled.push_back("track");
        static_cast<Button&>(c).setDefaultSkin(std::make_unique<scene::Quad>(10, 8));
    });
    auto s = std::make_unique<Slider>();
    s->setCustomThumbStyleName("");  // the empty name is a name
    s->setCustomMinimumTrackStyleName("track");
    // Negative padding lets the thumb travel 5 beyond each end of the track.
    s->setMinimumPadding(-5);
    s->setMaximumPadding(-5);
    s->setMaximum(100);
    s->setSize(200, 8);
    s->setPosition(0, 100);
    auto& slider = add(std::move(s));
    frame();
    // Each part is styled once, the track before the thumb.
    EXPECT_EQ(styled, (std::vector<std::string>{"track", "thumb"}));
    struct Row {
        double value, thumbX;
    };
    // The travel runs from -5 to 205, less the 20 of the thumb: 190 for values 0 to 100. So 0
    // gives -5, 100 gives 185 and 50 gives 90. The middle row comes last because the drag below
    // starts from it.
    for (const Row& r : {Row{0, -5}, Row{100, 200 + 5 - 20}, Row{50, -5 + (210 - 20) / 2.0}}) {
        slider.setValue(r.value);
        frame();
        EXPECT_DOUBLE_EQ(slider.thumb()->x(), r.thumbX) << r.value;
    }
    EXPECT_DOUBLE_EQ(slider.minimumTrack()->width(), 200) << "one track over the whole slider";
    // The thumb is taller than the slider and is centred on it, so it sticks out by 6 above and
    // below.
    EXPECT_DOUBLE_EQ(slider.thumb()->y(), (8 - 20) / 2.0);

    // Dragging the thumb moves the value with the finger.
    int changes = 0;
    // Connected after the loop, so only the drag is counted.
    slider.changed().connect([&] { ++changes; });
    const double start = slider.thumb()->x() + 10;
    touch(TouchPhase::Began, {start, 104});
    // 19 of the 190 travel is a tenth of the range, so 50 becomes 60.
    touch(TouchPhase::Moved, {start + 19, 104});
    EXPECT_NEAR(slider.value(), 60, 1e-9);
    touch(TouchPhase::Ended, {start + 19, 104});
    // One move, one signal; lifting the finger at the same spot adds none.
    EXPECT_EQ(changes, 1);
    // A slider without a thumb name gives its thumb none.
    auto plain = std::make_unique<Slider>();
    auto& p = add(std::move(plain));
    frame();
    // An empty list is not the same as a list holding the empty name, which would have picked the
    // thumb style registered above.
    EXPECT_TRUE(p.thumb()->styleNames().empty());
}

TEST_F(Controls, SplitTracksMeetAtTheThumb) {
    auto s = std::make_unique<Slider>();
    s->setTrackLayoutMode(Slider::TrackLayoutMode::Split);
    // The factory gives the thumb a size without any theme style.
    s->setThumbFactory([] { return block(10, 10); });
    s->setMaximum(10);
    s->setValue(5);
    s->setSize(110, 10);
    auto& slider = add(std::move(s));
    frame();
    ASSERT_NE(slider.maximumTrack(), nullptr);
    // The thumb travels 110 - 10 = 100, so value 5 of 10 puts it at 50 with its centre at 55. The
    // tracks meet at that centre and share the 110 equally.
    EXPECT_DOUBLE_EQ(slider.minimumTrack()->width(), 55);
    EXPECT_DOUBLE_EQ(slider.maximumTrack()->x(), 55);
    EXPECT_DOUBLE_EQ(slider.maximumTrack()->width(), 55);
}

TEST_F(Controls, ProgressFillGrowsInsideThePadding) {
    auto bar = std::make_unique<ProgressBar>();
    bar->setBackgroundSkin(std::make_unique<scene::Quad>(100, 10));
    // The fill starts with no width because the bar sets it from the value.
    bar->setFillSkin(std::make_unique<scene::Quad>(0, 6));
    bar->setPadding(2);
    auto& p = add(std::move(bar));
    frame();
    EXPECT_FALSE(p.fillSkin()->visible()) << "starts empty";
    p.setValue(0.5);
    frame();
    // Padding leaves 100 - 2 - 2 = 96 for a full bar, and half of that is 48. The height is 10 - 2
    // - 2 = 6.
    EXPECT_DOUBLE_EQ(p.fillSkin()->width(), 48);
    EXPECT_DOUBLE_EQ(p.fillSkin()->height(), 6);
    EXPECT_DOUBLE_EQ(p.fillSkin()->x(), 2);
    p.setValue(7);
    frame();
    // A value far beyond the range fills the bar but does not push the fill through the padding.
    EXPECT_DOUBLE_EQ(p.fillSkin()->width(), 96);
}

TEST_F(Controls, ProgressWithAnEmptyRangeIsDrawnFull) {
    // The top level: nothing more is required, whatever the value.
    for (const double value : {0.0, 5.0}) {
        auto bar = std::make_unique<ProgressBar>();
        bar->setBackgroundSkin(std::make_unique<scene::Quad>(100, 10));
        bar->setFillSkin(std::make_unique<scene::Quad>(0, 6));
        bar->setPadding(2);
        // Minimum and maximum are now equal, so a share worked out as value over range would
        // divide by zero. The bar has to treat this case as full.
        bar->setMaximum(0);
        bar->setValue(value);
        auto& p = add(std::move(bar));
        frame();
        EXPECT_TRUE(p.fillSkin()->visible()) << value;
        EXPECT_DOUBLE_EQ(p.fillSkin()->width(), 96) << value;
    }
}

TEST_F(Controls, ToggleSwitchSlidesItsThumbAndSplitsItsTracks) {
    auto sw = std::make_unique<ToggleSwitch>();
    sw->setThumbFactory([] { return block(20, 20); });
    sw->setTrackLayoutMode(ToggleSwitch::TrackLayoutMode::Split);
    sw->setPaddingLeft(-3);
    sw->setPaddingRight(-3);
    sw->setSize(60, 20);
    auto& s = add(std::move(sw));
    frame();
    // Off: the thumb rests at the left padding, 3 outside the switch.
    EXPECT_DOUBLE_EQ(s.thumb()->x(), -3);
    tap({30, 10});
    // The selection changes with the tap itself; the thumb is placed by the frame after it.
    EXPECT_TRUE(s.isSelected());
    frame();
    EXPECT_DOUBLE_EQ(s.thumb()->x(), 60 + 3 - 20);
    // On, the thumb sits at 43, so its centre is 43 + 10 = 53. The on track ends there and the off
    // track begins.
    EXPECT_DOUBLE_EQ(s.onTrack()->width(), 53);
    EXPECT_DOUBLE_EQ(s.offTrack()->x(), 53);
}

TEST_F(Controls, RadiosInAGroupAndChecks) {
    ToggleGroup group;
    auto& a = add(std::make_unique<Radio>());
    auto& b = add(std::make_unique<Radio>());
    a.setDefaultSkin(std::make_unique<scene::Quad>(20, 20));
    b.setDefaultSkin(std::make_unique<scene::Quad>(20, 20));
    // Moves the second radio clear of the first, so that a tap at x = 40 hits only this one.
    b.setX(30);
    group.addItem(a);
    group.addItem(b);
    frame();
    tap({40, 10});
    EXPECT_TRUE(b.isSelected());
    tap({40, 10});
    EXPECT_TRUE(b.isSelected()) << "a radio is never deselected by a tap";
    // Not in the group, so unlike the radios it can be tapped off again.
    auto& check = add(std::make_unique<Check>());
    check.setDefaultSkin(std::make_unique<scene::Quad>(20, 20));
    check.setY(50);
    frame();
    tap({10, 60});
    EXPECT_TRUE(check.isSelected());
    tap({10, 60});
    EXPECT_FALSE(check.isSelected());
}

// The slider and the stepper keep their value inside the range whichever end is the
// larger, and say so only when the value really changes.
TEST_F(Controls, RangeValuesStayInTheRangeEitherWayRound) {
    struct Case {
        double minimum, maximum, set, value;
        int changes;
    };
    // The ends are sorted before clamping: with 10 as minimum and 0 as maximum, 12 becomes 10 and
    // -3 becomes 0. Setting the limits does not move the value. In the row -5, -1, set 0, the
    // value is still 0 when counting starts, so clamping it to -1 counts as one change.
    const Case cases[] = {
        {0, 10, 4, 4, 1},   {0, 10, 12, 10, 1}, {0, 10, -3, 0, 0},  // 0 is the value already
        {10, 0, 12, 10, 1}, {10, 0, -3, 0, 0},  {-5, -1, 0, -1, 1}, {-5, -1, -7, -5, 1},
    };
    Slider slider;
    NumericStepper stepper;
    // Both controls are used through their common base and never reach a stage, so the rule has to
    // hold without any frame.
    for (RangeControl* range : {static_cast<RangeControl*>(&slider), static_cast<RangeControl*>(&stepper)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.minimum) + ".." + std::to_string(c.maximum) + " set " +
                         std::to_string(c.set));
            // Brings range and value back to 0 so that no row depends on the one before it.
            range->setMinimum(0);
            range->setMaximum(0);
            range->setValue(0);
            range->setMinimum(c.minimum);
            range->setMaximum(c.maximum);
            int changes = 0;
            // Connected once the limits are in place, so only the two setValue() calls can be
            // counted.
            sigc::connection counting = range->changed().connect([&] { ++changes; });
            range->setValue(c.set);
            range->setValue(c.set);  // the same value again: no news
            EXPECT_DOUBLE_EQ(range->value(), c.value);
            EXPECT_EQ(changes, c.changes);
            // The lambda refers to this round's counter. Left connected, it would write to a dead
            // variable when the next row changes the value.
            counting.disconnect();
        }
    }
}

TEST_F(Controls, StepperSteps) {
    auto st = std::make_unique<NumericStepper>();
    st->setDecrementButtonFactory([] { return block(20, 20); });
    st->setIncrementButtonFactory([] { return block(20, 20); });
    st->setMinimum(0);
    st->setMaximum(3);
    st->setSize(100, 20);
    auto& s = add(std::move(st));
    frame();
    // Two buttons of 20 leave 100 - 40 = 60 between them, starting at x = 20.
    EXPECT_EQ(s.contentRegion(), (scene::Rect{20, 0, 60, 20}));
    // The value starts at the minimum, so there is nowhere to step down to.
    EXPECT_FALSE(s.decrementButton()->isEnabled());
    // Two taps more than the range allows: the value must stop at 3 and not run past it.
    for (int i = 0; i < 5; ++i) {
        tap({90, 10});
        frame();
    }
    EXPECT_DOUBLE_EQ(s.value(), 3);
    EXPECT_FALSE(s.incrementButton()->isEnabled());
    EXPECT_EQ(s.textInput()->text(), "3");
    // The step down works again as soon as the value has left the minimum.
    tap({10, 10});
    EXPECT_DOUBLE_EQ(s.value(), 2);
}

// Holding a button repeats its step after the hold delay, stops at the end of the range,
// and the release of a press that repeated adds no step; a short press steps once. The
// repeat stops at once when the stepper leaves the stage.
TEST_F(Controls, StepperRepeatsWhileHeldAndStopsOffStage) {
    auto st = std::make_unique<NumericStepper>();
    st->setDecrementButtonFactory([] { return block(20, 20); });
    st->setIncrementButtonFactory([] { return block(20, 20); });
    st->setMinimum(0);
    st->setMaximum(10);
    st->setSize(100, 20);
    auto& s = add(std::move(st));
    frame();
    // The middle of the buttons at either end of the 100 wide stepper.
    const scene::Point plus{90, 10}, minus{10, 10};

    touch(TouchPhase::Began, plus);
    runtime.advance(NumericStepper::HOLD_DELAY_MS - 16);
    EXPECT_DOUBLE_EQ(s.value(), 0) << "no step before the hold delay";
    // The missing 16 ms complete the delay and bring the first step; two repeat intervals add two
    // more, which makes 3.
    runtime.advance(16 + 2 * NumericStepper::HOLD_REPEAT_MS);
    EXPECT_DOUBLE_EQ(s.value(), 3);
    touch(TouchPhase::Ended, plus);
    frame();
    EXPECT_DOUBLE_EQ(s.value(), 3) << "the release of a held press adds no step";
    runtime.advance(1000);
    EXPECT_DOUBLE_EQ(s.value(), 3) << "nothing after the release";

    tap(minus);
    frame();
    EXPECT_DOUBLE_EQ(s.value(), 2) << "a short press steps once";

    // Held to the end: the steps stop at the maximum.
    touch(TouchPhase::Began, plus);
    // Time for 21 steps, but from 2 only 8 are left before the maximum.
    runtime.advance(NumericStepper::HOLD_DELAY_MS + 20 * NumericStepper::HOLD_REPEAT_MS);
    EXPECT_DOUBLE_EQ(s.value(), 10);
    EXPECT_FALSE(s.incrementButton()->isEnabled());
    touch(TouchPhase::Ended, plus);
    frame();

    // Held, then the page goes: no step follows.
    touch(TouchPhase::Began, minus);
    // One step at the delay and one repeat: 10 goes to 8.
    runtime.advance(NumericStepper::HOLD_DELAY_MS + NumericStepper::HOLD_REPEAT_MS);
    EXPECT_DOUBLE_EQ(s.value(), 8);
    // Removal hands the stepper to the caller, so it lives on and its value can still be read. The
    // press was never released, so leaving the stage is the only thing that can stop the repeat.
    auto removed = s.parent()->removeChild(s);
    runtime.advance(1000);
    EXPECT_DOUBLE_EQ(static_cast<NumericStepper&>(*removed).value(), 8);
}

struct PickerCase {
    RelativePosition primary;
    double y;  // of the picker
    // The side the list must really open on, which differs from the primary one when that side is
    // too small.
    RelativePosition opened;
};

class Picker : public testing::UiFixture, public ::testing::WithParamInterface<PickerCase> {};

// The three rows of 20 make a list 60 high beside a button of 20. The test opens it, checks the
// side, picks a row, then opens it again and takes the picker off the stage.
TEST_P(Picker, DropDownOpensOnThePrimarySideWhenThereIsRoom) {
    const auto& c = GetParam();
    auto p = std::make_unique<PickerList>();
    p->setButtonFactory([] { return block(80, 20); });
    // Both the list and its rows come from factories, so the row height is fixed here and not by a
    // theme.
    p->setListFactory([] {
        auto l = std::make_unique<List>();
        l->setItemRendererFactory([] {
            auto r = std::make_unique<DefaultListItemRenderer>();
            r->setDefaultSkin(std::make_unique<scene::Quad>(80, 20));
            return r;
        });
        return l;
    });
    p->setDataProvider(ListCollection::of(std::vector<std::string>{"Hold'em", "Omaha", "Any"}));  // 60 high
    p->setDropDownPrimaryDirection(c.primary);
    p->setPosition(10, c.y);
    auto& picker = add(std::move(p));
    frame();
    EXPECT_EQ(picker.button()->label(), "Hold'em");
    tap({20, c.y + 10});
    ASSERT_TRUE(picker.isOpen());
    EXPECT_EQ(picker.openedDirection(), c.opened);
    List* list = picker.list();
    // Measured in stage coordinates, since the picker's y and the taps are given in those.
    const double top = list->bounds(&stage).top();
    if (c.opened == RelativePosition::Top) {
        EXPECT_DOUBLE_EQ(top, c.y - 60);
    } else {
        EXPECT_DOUBLE_EQ(top, c.y + 20);
    }
    frame();
    // Rows are 20 high, so 30 below the top is the middle of the second one, index 1.
    tap({20, top + 30});  // the second row
    EXPECT_FALSE(picker.isOpen());
    EXPECT_EQ(picker.selectedIndex(), 1);
    frame();
    EXPECT_EQ(picker.button()->label(), "Omaha");
    // Leaving the stage closes an open list.
    tap({20, c.y + 10});
    EXPECT_TRUE(picker.isOpen());
    // The returned pointer keeps the picker alive, so that its state can be read after it has
    // left.
    auto owned = stage.removeChild(picker);
    EXPECT_FALSE(picker.isOpen());
}

// The list needs 60 on the chosen side. At y = 30 only 30 is free above, so Top turns into Bottom.
// At y = 280 the button ends at 300 on a stage 320 high, so Bottom turns into Top. The other two
// rows have room and keep their side.
INSTANTIATE_TEST_SUITE_P(Directions, Picker,
                         ::testing::Values(PickerCase{RelativePosition::Top, 200, RelativePosition::Top},
                                           PickerCase{RelativePosition::Top, 30, RelativePosition::Bottom},
                                           PickerCase{RelativePosition::Bottom, 100,
                                                      RelativePosition::Bottom},
                                           PickerCase{RelativePosition::Bottom, 280, RelativePosition::Top}));

TEST_F(Controls, CalloutPointsAtItsOriginFromTheSideWithRoom) {
    auto& origin = add(std::make_unique<scene::Quad>(40, 20));
    origin.setPosition(200, 10);  // no room above
    // Set before show(), so the callout is already styled when it is measured and placed.
    theme.registryOf<Callout>().setDefaultFor<Callout>([](Callout& c) {
        c.setBackgroundSkin(std::make_unique<scene::Quad>(10, 10));
        c.setArrowSkin(RelativePosition::Top, std::make_unique<scene::Quad>(10, 6));
        c.setArrowSkin(RelativePosition::Bottom, std::make_unique<scene::Quad>(10, 6));
        c.setPadding(5);
        c.setOriginGap(3);
        c.setArrowGap(-1);
    });
    Callout& callout = Callout::show(*toolkit, std::make_unique<scene::Quad>(60, 30), origin,
                                     Callout::kTop | Callout::kBottom);
    // The arrow position names the callout's own edge, so it is the opposite of the side the
    // callout opened on.
    EXPECT_EQ(callout.arrowPosition(), RelativePosition::Top) << "opened below, pointing up";
    // The origin's top, its height and the origin gap: 33.
    EXPECT_DOUBLE_EQ(callout.y(), 10 + 20 + 3);
    // The arrow is 6 high and the gap of -1 pulls the background up under it, to 5.
    EXPECT_DOUBLE_EQ(callout.backgroundSkin()->y(), 6 - 1) << "the arrow overlaps by one";
    EXPECT_DOUBLE_EQ(callout.content()->x(), 5);
    // The origin spans 200 to 240, so its middle is 220.
    EXPECT_DOUBLE_EQ(callout.x() + callout.width() / 2, 220) << "centred on the origin";
    EXPECT_TRUE(toolkit->isPopup(callout));
    callout.close();
    EXPECT_EQ(toolkit->popupLayer().numChildren(), 0u);
}

TEST_F(Controls, LayoutsPlaceAndShare) {
    auto group = std::make_unique<LayoutGroup>();
    auto layout = std::make_shared<HorizontalLayout>();
    layout->setGap(10);
    layout->setPadding(5);
    layout->setVerticalAlign(VerticalAlign::Middle);
    group->setLayout(layout);
    // Only the width is fixed; the height is left to be measured from the children.
    group->setWidth(200);
    auto& g = add(std::move(group));
    auto& a = g.addChild(block(30, 20));
    auto& b = g.addChild(block(30, 40));
    auto& c = g.addChild(block(10, 10));
    auto share = std::make_shared<HorizontalLayoutData>();
    // A share of the space left over, not of the whole group.
    share->percentWidth = 100;
    c.setLayoutData(share);
    frame();
    EXPECT_DOUBLE_EQ(a.x(), 5);
    // Each item starts where the last one ends plus the gap: 5 + 30 + 10 = 45, then 45 + 30 + 10 =
    // 85.
    EXPECT_DOUBLE_EQ(b.x(), 45);
    EXPECT_DOUBLE_EQ(c.x(), 85);
    // 200 less both paddings, two gaps and the two fixed items of 30 leaves 110.
    EXPECT_DOUBLE_EQ(c.width(), 200 - 5 - 5 - 20 - 60) << "the percent item takes what is left";
    // The tallest child is 40, so the 20 high one moves down by 10 inside the padding; the same 40
    // plus both paddings makes the group 50 high.
    EXPECT_DOUBLE_EQ(a.y(), 5 + 10);
    EXPECT_DOUBLE_EQ(g.actualHeight(), 50);
    // A child that grows lays the group out again.
    b.setWidth(50);
    frame();
    // b is 20 wider, so c moves from 85 to 105.
    EXPECT_DOUBLE_EQ(c.x(), 105);

    auto anchored = std::make_unique<LayoutGroup>();
    anchored->setLayout(std::make_shared<AnchorLayout>());
    anchored->setSize(100, 100);
    auto& an = add(std::move(anchored));
    auto& corner = an.addChild(block(10, 10));
    auto pin = std::make_shared<AnchorLayoutData>();
    pin->right = 5;
    pin->bottom = 5;
    corner.setLayoutData(pin);
    auto& centred = an.addChild(block(20, 20));
    auto centre = std::make_shared<AnchorLayoutData>();
    centre->horizontalCenter = 0;
    centre->verticalCenter = 10;
    centred.setLayoutData(centre);
    frame();
    // Pinned by its far edges: 100 - 5 - 10 = 85 both ways.
    EXPECT_DOUBLE_EQ(corner.x(), 85);
    EXPECT_DOUBLE_EQ(corner.y(), 85);
    // A centre value is an offset from the middle: (100 - 20) / 2 = 40 across with offset 0, and
    // 40 + 10 = 50 down.
    EXPECT_DOUBLE_EQ(centred.x(), 40);
    EXPECT_DOUBLE_EQ(centred.y(), 50);
}

TEST_F(Controls, ModalPopupsTakeTheTouchesBesideThem) {
    // Covers the whole stage, so a tap that gets past the popup is sure to be counted.
    auto& below = add(block(568, 320));
    int taps = 0;
    below.triggered().connect([&] { ++taps; });
    frame();
    scene::Node& popup = toolkit->addPopup(block(100, 50), true, true);
    EXPECT_DOUBLE_EQ(popup.x(), (568 - 100) / 2.0);
    EXPECT_DOUBLE_EQ(popup.y(), (320 - 50) / 2.0);
    // The popup starts at 234, 135, so this tap lands beside it and must still not reach the
    // button below.
    tap({10, 10});
    EXPECT_EQ(taps, 0);
    // Ownership comes back to the caller; the same tap then gets through, which shows that the
    // blocking ended with the popup.
    auto removed = toolkit->removePopup(popup);
    EXPECT_EQ(removed.get(), &popup);
    tap({10, 10});
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace qx::ui

namespace qx::ui {
namespace {

struct DrawerTest : testing::UiFixture {
    // Builds drawers with content the size of the stage and a left panel 200 wide, and adds them.
    // The signals are connected before the first frame and write into one log, so their order can
    // be compared too.
    Drawers& make() {
        auto d = std::make_unique<Drawers>();
        auto content = std::make_unique<LayoutGroup>();
        content->setSize(568, 320);
        d->setContent(std::move(content));
        auto panel = std::make_unique<LayoutGroup>();
        panel->setWidth(200);
        d->setLeftDrawer(std::move(panel));
        auto overlay = std::make_unique<scene::Quad>(1, 1, scene::Color::black());
        // The alpha the overlay reaches with the drawer fully open; while the drawer slides it
        // lies between 0 and this.
        overlay->setAlpha(0.5);
        d->setOverlaySkin(std::move(overlay));
        auto& ref = add(std::move(d));
        ref.opened().connect([this] { log.push_back("open"); });
        ref.closed().connect([this] { log.push_back("close"); });
        ref.beganInteraction().connect([this] { log.push_back("begin"); });
        ref.endedInteraction().connect([this] { log.push_back("end"); });
        frame();
        return ref;
    }
    std::vector<std::string> log;
};

TEST_F(DrawerTest, ToggleSlidesTheDrawerInAndTheOverlayFollows) {
    Drawers& d = make();
    EXPECT_FALSE(d.leftDrawer()->visible());
    EXPECT_DOUBLE_EQ(d.actualHeight(), 320) << "as large as its content";
    d.toggleLeftDrawer();
    // Open counts from the moment of the toggle, not from the end of the slide.
    EXPECT_TRUE(d.isLeftDrawerOpen());
    // Stops part of the way through the slide, where both position and alpha must lie strictly
    // between their end values.
    runtime.advance(112);
    EXPECT_GT(d.leftDrawer()->x(), -200);
    EXPECT_LT(d.leftDrawer()->x(), 0);
    EXPECT_GT(d.overlaySkin()->alpha(), 0);
    EXPECT_LT(d.overlaySkin()->alpha(), 0.5);
    runtime.advance(300);
    EXPECT_DOUBLE_EQ(d.leftDrawer()->x(), 0);
    EXPECT_DOUBLE_EQ(d.overlaySkin()->alpha(), 0.5);
    // One signal for the whole slide.
    EXPECT_EQ(log, std::vector<std::string>{"open"});
    tap({400, 100});  // beside the drawer, on the overlay
    runtime.advance(400);
    EXPECT_FALSE(d.isLeftDrawerOpen());
    EXPECT_FALSE(d.leftDrawer()->visible());
    EXPECT_EQ(log, (std::vector<std::string>{"open", "close"}));
}

TEST_F(DrawerTest, DragFromTheEdgeOpensPastHalfWay) {
    Drawers& d = make();
    touch(TouchPhase::Began, {4, 100});
    touch(TouchPhase::Moved, {60, 100});
    // The finger has moved 60 - 4 = 56, and the drawer follows it exactly, to -144.
    EXPECT_DOUBLE_EQ(d.leftDrawer()->x(), -200 + 56);
    // 56 is less than half of 200, so the drawer goes back.
    touch(TouchPhase::Ended, {60, 100});
    runtime.advance(400);
    EXPECT_FALSE(d.isLeftDrawerOpen()) << "short of half: back";
    touch(TouchPhase::Began, {4, 100});
    // 146 is more than half of 200, so the release lets the drawer open.
    touch(TouchPhase::Moved, {150, 100});
    touch(TouchPhase::Ended, {150, 100});
    runtime.advance(400);
    EXPECT_TRUE(d.isLeftDrawerOpen());
    // The first drag leaves only begin and end: a drawer that never opened reports no close.
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "end", "begin", "end", "open"}));
    // A drag that starts away from the edge does nothing.
    log.clear();
    // With 0 the drawer closes without any time passing, and the close is logged straight away.
    d.closeLeftDrawer(0);
    touch(TouchPhase::Began, {100, 100});
    touch(TouchPhase::Moved, {300, 100});
    touch(TouchPhase::Ended, {300, 100});
    EXPECT_EQ(log, std::vector<std::string>{"close"});
}

TEST_F(DrawerTest, ALargeMinimumDragDistanceKeepsTheOpenDrawerFromDragging) {
    Drawers& d = make();
    // Open at once, without a slide, so the drag starts from x = 0.
    d.openLeftDrawer(0);
    d.setMinimumDragDistance(1000);
    touch(TouchPhase::Began, {400, 100});
    touch(TouchPhase::Moved, {250, 100});
    EXPECT_DOUBLE_EQ(d.leftDrawer()->x(), 0);
    // Changed while the finger is still down, so the same touch has to pick up the new limit.
    d.setMinimumDragDistance(0.04);
    touch(TouchPhase::Moved, {200, 100});
    // The distance counts from where the touch began: 400 to 200 is the full 200 of the drawer.
    // Counted from the ignored move at 250, it would be only 50.
    EXPECT_DOUBLE_EQ(d.leftDrawer()->x(), -200) << "dragged closed once the distance allows";
}

}  // namespace
}  // namespace qx::ui
