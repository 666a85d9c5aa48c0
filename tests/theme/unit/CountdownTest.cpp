// The HH:MM:SS countdown and its parts.
#include <gtest/gtest.h>

#include "platform/scene/Image.h"
#include "theme/common/ThemeFixture.h"
#include "theme/controls/TimerView.h"

namespace qx::theme {
namespace {

// Checks a countdown view from its text down to the position of its dots. Tests put a view on the
// fixture's stage, change a setting, validate and then read the result, because text and layout
// are read after validation. Groups and colons are validated separately before their own children
// are read. Expected positions are worked out from the same width, height and gaps that the view
// is given, so a change to the layout rules must be made here too.
struct CountdownTest : testing::StyledFixture {
    // The stage takes ownership and the local pointer is empty after the move, so the reference
    // returned by addChild is the one to use. The view has been validated once before a test sees
    // it.
    TimerView& timer(double w, double h) {
        auto t = std::make_unique<TimerView>(sets().main());
        t->setSize(w, h);
        auto& placed = world->stage.addChild(std::move(t));
        placed.validate();
        return placed;
    }
};

TEST_F(CountdownTest, ShowsTheSpanAsATimeOfDayAndNothingBeforeTheEpoch) {
    TimerView& t = timer(140, 30);
    struct Case {
        std::int64_t ms;
        const char* shown;
    };
    // The cases pin the rounding and the wrap: 59'999 ms drops its last 999 ms and shows 59
    // seconds, 90'000'000 ms is 25 hours and shows 01, and a negative span shows zeros.
    for (const Case& c :
         {Case{0, "00:00:00"}, Case{3'723'000, "01:02:03"}, Case{59'999, "00:00:59"},
          Case{90'000'000, "01:00:00"}, Case{-1'000, "00:00:00"}, Case{86'399'000, "23:59:59"}}) {
        t.setTimeUTC(c.ms);
        t.validate();
        EXPECT_EQ(t.shownText(), c.shown) << c.ms;
        for (int g = 0; g < 3; ++g) {
            t.group(g)->validate();
            // The digits of group g start at index g * 3 of the text, as two digits and a colon
            // take three characters: the minutes of "01:02:03" are at 3 and 4.
            EXPECT_EQ(t.group(g)->firstLabel()->text(), std::string(1, c.shown[g * 3])) << c.ms;
            EXPECT_EQ(t.group(g)->secondLabel()->text(), std::string(1, c.shown[g * 3 + 1])) << c.ms;
        }
    }
    // This relies on 86'399'000 being the last case of the loop above; with another case last, the
    // next call would bring a new span.
    const auto passes = t.validationCount();
    t.setTimeUTC(86'399'000);
    t.validate();
    EXPECT_EQ(t.validationCount(), passes) << "the same span again does nothing";
}

TEST_F(CountdownTest, GroupsAndColonsShareTheWidth) {
    TimerView& t = timer(140, 30);
    // Two gaps of 6 leave 128 of the 140 units, so a group is about 42.67 wide and the groups
    // start at 0, 48.67 and 97.33.
    const double groupWidth = (140 - 12) / 3.0;
    const char* plates[3] = {TimerView::HOURS_PLATE, TimerView::MINUTES_PLATE, TimerView::SECONDS_PLATE};
    for (int g = 0; g < 3; ++g) {
        TimeBlock& b = *t.group(g);
        b.validate();
        EXPECT_NEAR(b.x(), g * (groupWidth + 6), 1e-9);
        EXPECT_NEAR(b.width(), groupWidth, 1e-9);
        EXPECT_DOUBLE_EQ(b.height(), 30);
        // The plates are 1 unit apart: each is about 20.83 wide and the second starts at about
        // 21.83.
        const double plateWidth = (groupWidth - 1) / 2;
        ASSERT_TRUE(b.firstBackGround() && b.secondBackGround());
        EXPECT_EQ((*names)(dynamic_cast<scene::Image*>(b.firstBackGround())->texture()), plates[g]);
        EXPECT_NEAR(b.firstBackGround()->width(), plateWidth, 1e-9);
        EXPECT_NEAR(b.secondBackGround()->x(), groupWidth - plateWidth, 1e-9);
        EXPECT_DOUBLE_EQ(b.secondBackGround()->height(), 30);
        ui::Label& digit = *b.secondLabel();
        EXPECT_NEAR(digit.x() + digit.actualWidth() / 2, groupWidth - plateWidth / 2, 1e-9)
            << "centred on its plate";
        EXPECT_NEAR(digit.y() + digit.actualHeight() / 2, 15, 1e-9);
        EXPECT_EQ(b.childIndex(*b.firstBackGround()), 0);
        EXPECT_EQ(b.childIndex(*b.firstLabel()), 1);
        EXPECT_EQ(b.childIndex(*b.secondBackGround()), 2);
        EXPECT_EQ(b.childIndex(*b.secondLabel()), 3);
        EXPECT_TRUE(digit.hasStyleName(TimeBlock::DEFAULT_LABELS_STYLE_NAME));
    }
    for (int c = 0; c < 2; ++c) {
        DotsBlock& colon = *t.colon(c);
        colon.validate();
        EXPECT_NEAR(colon.width(), 2.4, 1e-9);
        EXPECT_DOUBLE_EQ(colon.height(), 15);
        EXPECT_DOUBLE_EQ(colon.y(), 7.5);
        // The first colon starts at 42.67 + 1.8, about 44.47, which leaves 1.8 free on both sides
        // of it.
        EXPECT_NEAR(colon.x(), (c + 1) * groupWidth + c * 6 + (6 - 2.4) / 2, 1e-9)
            << "in the middle of its gap";
        EXPECT_NEAR(colon.upperDot()->width(), 2.4, 1e-9) << "square dots as wide as the colon";
        EXPECT_NEAR(colon.lowerDot()->height(), 2.4, 1e-9);
        EXPECT_DOUBLE_EQ(colon.upperDot()->y(), 0);
        EXPECT_NEAR(colon.lowerDot()->y(), 15 - 2.4, 1e-9);
    }
    const std::vector<scene::Node*> order = {t.group(0), t.colon(0), t.group(1), t.colon(1), t.group(2)};
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(t.childAt(i), order[i]);
    }

    // The name is set on the timer but read from a label inside a group, so both levels are
    // validated first.
    t.setLabelsStyleName("theme_style_name_label_large");
    t.validate();
    t.group(1)->validate();
    EXPECT_TRUE(t.group(1)->firstLabel()->hasStyleName("theme_style_name_label_large"));
}

TEST_F(CountdownTest, AViewWithoutASizeLeavesItsGroupsUnplaced) {
    // One missing dimension is enough to hold back the layout, so width and height are each tried
    // at zero.
    for (auto [w, h] : {std::pair{0.0, 30.0}, std::pair{140.0, 0.0}}) {
        TimerView& t = timer(w, h);
        t.setTimeUTC(3'723'000);
        world->toolkit->validateNow();
        for (int g = 0; g < 3; ++g) {
            TimeBlock& b = *t.group(g);
            b.validate();
            EXPECT_DOUBLE_EQ(b.firstBackGround()->x(), 0) << w << "x" << h;
            EXPECT_DOUBLE_EQ(b.secondBackGround()->x(), 0);
            EXPECT_DOUBLE_EQ(b.secondLabel()->x(), 0);
        }
        // The time was set while the view had no size and is not set again, so the text below also
        // shows that it was kept.
        t.setSize(140, 30);
        world->toolkit->validateNow();
        EXPECT_GT(t.group(0)->secondBackGround()->x(), 0) << "placed once it has a size";
        EXPECT_EQ(t.shownText(), "01:02:03");
    }
}

TEST_F(CountdownTest, AColonMeasuresItsDotsAndGap) {
    auto& dots = world->stage.addChild(std::make_unique<DotsBlock>());
    dots.setColor(0xFF0000);
    dots.validate();
    // No size is set here, so these are the colon's own measurements: dots of 2 with a gap of 5
    // give 2 + 5 + 2 = 9, and the lower dot starts at 7. A gap of 10 later gives 14.
    EXPECT_DOUBLE_EQ(dots.width(), 2);
    EXPECT_DOUBLE_EQ(dots.height(), 9) << "two dots and the gap of 5";
    EXPECT_DOUBLE_EQ(dots.actualMinWidth(), 1);
    EXPECT_DOUBLE_EQ(dots.lowerDot()->y(), 7);
    EXPECT_EQ(dots.upperDot()->color(), scene::Color::rgb(0xFF0000));
    dots.setGap(10);
    dots.validate();
    EXPECT_DOUBLE_EQ(dots.height(), 14);
}

}  // namespace
}  // namespace qx::theme
