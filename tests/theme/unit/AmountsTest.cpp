// The counting number label and the icon-and-amount widget.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors/ArgumentError.h"
#include "platform/scene/Quad.h"
#include "theme/common/ThemeFixture.h"
#include "theme/controls/CurrencyContainer.h"
#include "theme/controls/ShiftingTextField.h"
#include "theme/controls/ShiftingTextFieldDefaultFormatter.h"

namespace qx::theme {
namespace {

struct AmountsTest : testing::StyledFixture {};

// What the label showed at each 25 ms tick, and where "complete" came.
struct Counting {
    runtime::ManualRuntime& runtime;
    ui::Label label;
    // Declared after the label it points to, so it is destroyed before it.
    ShiftingTextField field;
    std::vector<std::string> shown;

    explicit Counting(runtime::ManualRuntime& rt, std::shared_ptr<const INumberFormatter> f =
                                                      std::make_shared<ShiftingTextFieldDefaultFormatter>())
        : runtime(rt), field(rt, &label, std::move(f)) {
        // Runs inside the tick, before count() reads the label, so "complete" stands in front of
        // the last text of a count.
        field.addEventListener(ShiftingTextField::COMPLETE,
                               [this](events::Event&) { shown.push_back("complete"); });
    }
    // Starts a count and records the label after it and after every tick until it ends.
    std::vector<std::string> count(double to, double steps = 10) {
        shown.clear();
        field.tween(to, steps);
        shown.push_back(label.text());
        // Forty ticks are far more than the ten steps used here; the limit keeps a count that does
        // not end from hanging the test.
        for (int t = 0; t < 40 && field.isCounting(); ++t) {
            runtime.advance(ShiftingTextField::TICK_MS);
            shown.push_back(label.text());
        }
        return shown;
    }
};

using Texts = std::vector<std::string>;

TEST_F(AmountsTest, CountsInStepsOfTwentyFiveMillisecondsWithOneCompletePerCount) {
    runtime::ManualRuntime runtime{16};
    Counting c(runtime);
    struct Case {
        double from, to;
        Texts expected;  // the label at the start and after each tick
    };
    // With ten steps, 0 to 105 moves by 10 a tick, the fraction being cut off, and the tenth tick
    // goes straight from 90 to the target. From 0 to 5 the step is cut to 0, so the count ends
    // inside tween() and "complete" comes before any text.
    const Case cases[] = {
        {0, 5, {"complete", "5"}},  // a step of 0: at once
        {0, 100, {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "complete", "100"}},
        {0, 105, {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "complete", "105"}},
        {100, 0, {"100", "90", "80", "70", "60", "50", "40", "30", "20", "10", "complete", "0"}},
    };
    for (const Case& k : cases) {
        // Sets the start value at once, without counting; what the listener may have written by
        // then is cleared by count().
        c.field.update(k.from);
        EXPECT_EQ(c.count(k.to), k.expected) << k.from << " -> " << k.to;
        EXPECT_DOUBLE_EQ(c.field.value(), k.to);
    }
    // The last case left the field at 0. With no count running there is nothing to end, so no
    // "complete" is sent.
    EXPECT_EQ(c.count(0), Texts{"0"}) << "the shown value again: nothing";
}

TEST_F(AmountsTest, ANewCountCutsTheRunningOneAndDirectUpdatesDoNotMoveIt) {
    runtime::ManualRuntime runtime{16};
    Counting c(runtime);
    c.field.tween(100);
    // Three ticks of 10 each, as tween() without a step count divides the way into ten.
    runtime.advance(75);
    EXPECT_EQ(c.label.text(), "30");
    c.field.update(500);  // shown at once; the count goes on from its own value
    runtime.advance(25);
    EXPECT_EQ(c.label.text(), "40");
    c.field.tween(0);  // from the value shown now, 40, in steps of 4
    runtime.advance(25);
    EXPECT_EQ(c.label.text(), "36");
    // From 36 in steps of 4 nine ticks are left, 225 ms, so 250 is enough.
    runtime.advance(250);
    EXPECT_EQ(c.label.text(), "0");
    // count() is not used in this test, so shown holds nothing but the listener's entries. The
    // count to 100 was cut off and sent none.
    EXPECT_EQ(std::count(c.shown.begin(), c.shown.end(), "complete"), 1) << "only the count that ended";
}

// A bet collected in the turn it was made: the count up has not ticked yet when the count
// back to the shown value comes, which must end there rather than let the count go on.
TEST_F(AmountsTest, ACountBackToTheShownValueCutsTheRunningCount) {
    runtime::ManualRuntime runtime{16};
    Counting c(runtime);
    c.field.tween(20);
    // The label still shows 0, so this is a count to the shown value. Unlike on an idle field, it
    // ends the running count and sends its "complete".
    c.field.tween(0);
    EXPECT_FALSE(c.field.isCounting());
    runtime.advance(500);
    EXPECT_EQ(c.label.text(), "0");
    EXPECT_DOUBLE_EQ(c.field.value(), 0);
    EXPECT_EQ(c.shown, Texts{"complete"}) << "the count that ended, at 0";
}

TEST_F(AmountsTest, RefusedCountsChangeNothingAndDisposeStopsTheTimer) {
    runtime::ManualRuntime runtime{16};
    Counting c(runtime);
    struct Case {
        double finish, apart;
        const char* message;
    };
    // A target that is not a number is refused, and so is a step count that is zero, negative or
    // not a number. Zero would otherwise be a divisor.
    for (const Case& k :
         {Case{NAN, 10, "Finish count 'NaN' is not valid."}, Case{10, 0, "Apart count '0' is not valid."},
          Case{10, -2, "Apart count '-2' is not valid."}, Case{10, NAN, "Apart count 'NaN' is not valid."}}) {
        try {
            c.field.tween(k.finish, k.apart);
            // Not FAIL(), which would leave the test and skip the remaining cases.
            ADD_FAILURE() << k.message;
        } catch (const ArgumentError& e) {
            EXPECT_STREQ(e.what(), k.message);
        }
    }
    EXPECT_FALSE(c.field.isCounting());
    c.field.tween(100);
    c.field.dispose();
    // Twenty ticks' worth of time, twice what the count to 100 would have needed.
    runtime.advance(500);
    EXPECT_EQ(c.label.text(), "") << "the label was dropped";
    EXPECT_FALSE(c.field.isCounting());
}

TEST_F(AmountsTest, ACompleteListenerMayDropTheField) {
    runtime::ManualRuntime runtime{16};
    ui::Label label;
    auto field = std::make_unique<ShiftingTextField>(runtime, &label,
                                                     std::make_shared<ShiftingTextFieldDefaultFormatter>());
    // The field is destroyed inside its own event, so it must not touch its members once the
    // dispatch returns. The label is a separate local and outlives it.
    field->addEventListener(ShiftingTextField::COMPLETE, [&](events::Event&) { field.reset(); });
    field->tween(100);  // divides evenly: the last tick shows the target
    runtime.advance(250);
    EXPECT_FALSE(field);
    EXPECT_EQ(label.text(), "100");
    // Time runs on after the field is gone, to show that no timer still calls into it.
    runtime.advance(100);
}

TEST_F(AmountsTest, TheDefaultFormatterHidesZerosOrShortensByItsSettings) {
    struct Case {
        bool showZero, formatted;
        double value;
        const char* text;
    };
    // Zero is blank whenever showZero is false, whether or not shortening is on. Shortening starts
    // at a thousand and rounds, so 1500 becomes "2K" while 999 stays as it is.
    for (const Case& k : {Case{true, false, 0, "0"}, Case{false, false, 0, ""}, Case{false, true, 0, ""},
                          Case{true, true, 1500, "2K"}, Case{true, true, 999, "999"},
                          Case{true, false, 1500, "1500"}, Case{true, false, -150, "-150"}}) {
        EXPECT_EQ(ShiftingTextFieldDefaultFormatter(k.showZero, k.formatted).format(k.value), k.text)
            << k.value << " zero " << k.showZero << " formatted " << k.formatted;
    }
}

TEST_F(AmountsTest, AmountsShowPlainOrGroupedAndShortened) {
    CurrencyContainer& cc = styled(std::make_unique<CurrencyContainer>(sets().main()));
    struct Case {
        double value;
        int maxChars;
        const char* text;
    };
    // INT_MAX leaves the number plain, and a limit of 3 keeps three digits: 1234567 becomes
    // "1.23M". A value that is not a number shows as "0".
    for (const Case& k : {Case{0, INT_MAX, "0"}, Case{-150, INT_MAX, "-150"}, Case{-1500, INT_MAX, "-1500"},
                          Case{NAN, INT_MAX, "0"}, Case{1234567, 3, "1.23M"}, Case{999, 3, "999"}}) {
        cc.setAmount(k.value, k.maxChars);
        EXPECT_EQ(cc.label().text(), k.text) << k.value;
    }
    // Two characters are too few for the formatter, which throws. Zero takes another path, so the
    // same limit is accepted below.
    EXPECT_THROW(cc.setAmount(5000, 2), ArgumentError);
    cc.setAmount(0, 2);
    EXPECT_EQ(cc.label().text(), "0") << "no formatter for zero";
    cc.setText("free");
    EXPECT_EQ(cc.label().text(), "free");
}

TEST_F(AmountsTest, IconsByKindOrCurrencyKeepTheirSize) {
    CurrencyContainer& cc = styled(std::make_unique<CurrencyContainer>(sets().main()));
    ASSERT_TRUE(cc.icon());
    EXPECT_DOUBLE_EQ(cc.icon()->width(), 16) << "SHP(5)";
    EXPECT_EQ((*names)(cc.icon()->texture()), "chip_currency");
    EXPECT_TRUE(cc.label().hasStyleName(CurrencyContainer::LABEL_STYLE_NAME));
    // Changed from the default size, so that the currency switch below can show it does not go
    // back to 16.
    cc.resizeIcon(20);
    cc.setCurrency(CurrencyContainer::COINS_ID, 1234567, 3);
    EXPECT_EQ((*names)(cc.icon()->texture()), "coins_currency");
    EXPECT_DOUBLE_EQ(cc.icon()->width(), 20) << "the icon keeps its size";
    EXPECT_EQ(cc.label().text(), "1.23M");
    cc.setCurrency(CurrencyContainer::CHIPS_ID, 0);
    EXPECT_EQ((*names)(cc.icon()->texture()), "chip_currency");

    struct Bad {
        std::function<void()> call;
        const char* message;
    };
    // An unknown kind is refused by name and by id, each with its own message. The calls are
    // wrapped in functions so that one loop can catch both.
    for (const Bad& b :
         {Bad{[&] { cc.setIconType("gold"); }, "Wrong currency type: gold in CurrencyContainer"},
          Bad{[&] { cc.setCurrency(1, 10); }, "Wrong currency type by Id: 1 in CurrencyContainer"}}) {
        try {
            b.call();
            ADD_FAILURE() << b.message;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), b.message);
        }
    }
    EXPECT_EQ((*names)(cc.icon()->texture()), "chip_currency") << "unchanged";

    scene::Quad box(40, 10);
    // 40 x 10 doubled is 80 x 20; the icon is square, so the shorter side decides and it gets 20 x
    // 20.
    cc.scaleIconForTemplateObject(box, 2);
    EXPECT_DOUBLE_EQ(cc.icon()->width(), 20) << "inside 80 x 20";
    EXPECT_DOUBLE_EQ(cc.icon()->height(), 20);

    auto sized = std::make_unique<CurrencyContainer>(sets().main(), CurrencyContainer::RESPECTS_ICON, 10);
    EXPECT_DOUBLE_EQ(sized->icon()->width(), 10);
    // The constructor refuses an unknown kind too, so no half-built widget comes out.
    EXPECT_THROW(CurrencyContainer(sets().main(), "stars"), std::runtime_error);
}

TEST_F(AmountsTest, EitherWayRoundTheItemsCentreOnOneLine) {
    CurrencyContainer& cc = styled(std::make_unique<CurrencyContainer>(sets().main()));
    cc.setAmount(5000);
    world->toolkit->validateNow();
    // Asks again on each use, because setAlign() changes the order of the items.
    const auto items = [&] { return cc.items(); };
    ASSERT_EQ(items().size(), 2u);
    EXPECT_EQ(items()[0], cc.icon()) << "left: the icon first";
    EXPECT_DOUBLE_EQ(cc.icon()->x(), 0);
    EXPECT_NEAR(cc.label().x(), 16 + 3.2, 1e-9) << "a gap of SHP(1)";
    EXPECT_NEAR(cc.icon()->y() + cc.icon()->height() / 2, cc.label().y() + cc.label().height() / 2, 1e-9);
    ASSERT_TRUE(cc.backgroundSkin());
    // Invisible but present: the skin is there to give the gaps between the items a touch area.
    EXPECT_DOUBLE_EQ(cc.backgroundSkin()->alpha(), 0);
    EXPECT_DOUBLE_EQ(cc.backgroundSkin()->width(), cc.width()) << "touchable over the whole box";

    cc.setAlign("right");
    world->toolkit->validateNow();
    EXPECT_EQ(items()[0], &cc.label());
    EXPECT_DOUBLE_EQ(cc.label().x(), 0);
    cc.setAlign("centre");
    EXPECT_EQ(cc.align(), "centre");
    // The text is stored as given, but the order stays as "right" left it.
    EXPECT_EQ(items()[0], &cc.label()) << "another value moves nothing";
    cc.setAlign("left");
    cc.setPadding(5);
    cc.setGap(0);
    world->toolkit->validateNow();
    EXPECT_EQ(items()[0], cc.icon());
    EXPECT_DOUBLE_EQ(cc.icon()->x(), 5);
    // Padding 5, the icon's 16 and no gap: 5 + 16 + 0 = 21.
    EXPECT_DOUBLE_EQ(cc.label().x(), 21);
    EXPECT_NEAR(cc.width(), 5 + 16 + cc.label().width() + 5, 1e-9);
}

}  // namespace
}  // namespace qx::theme
