// The buy-in popup on the popup frame, driven by its mediator over a joined table.
#include <gtest/gtest.h>

#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Check.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Slider.h"
#include "support/Golden.h"
#include "table/session/popups/SessionWorld.h"
#include "theme/controls/CurrencyContainer.h"
#include "theme/popups/HeaderPanel.h"

namespace qx::table::session_test {
namespace {

// The rebuy popup's tests use the same directory, so picture names must differ between the two;
// hence the popup_buy_in and popup_rebuy prefixes.
constexpr const char* kGoldenDir = "tests/table/session/popups/golden";

// Opens the buy-in popup through the session world and reads its answers from buyIns, where 0
// means declined and another number is the chosen deposit.
class PopupBuyInTest : public ::testing::Test, public SessionWorld {
protected:
    PopupBuyInTest() {
        // The texts must be in place before a popup opens, since the tests compare captions and
        // labels with them.
        for (const auto& [key, text] : std::vector<std::pair<const char*, const char*>>{
                 {"popups.buyIn.caption", "Buy-in"},
                 {"popups.buyIn.mainTitle", "Choose how many chips to bring to the table"},
                 {"popups.buyIn.available", "Your chips:"},
                 {"popups.buyIn.autoRenewal", "Top up automatically"},
                 {"popups.buyIn.actionButton.play", "Play"},
                 {"popups.buyIn.actionButton.buyChips", "Buy chips"},
                 {"popups.buyIn.reservationTitle", "Seat reserved"}}) {
            texts->setStringByTag(key, text);
        }
    }
    PopupBuyInView& openWith(double chips, bool closeAfterExpires = false) {
        // Index 0 holds the chips. The amount is written straight into the array before opening,
        // because the preset is worked out from it; currencies->set() is used where an open popup
        // has to notice a change.
        currencies->amounts[0] = chips;
        return closeAfterExpires ? open<PopupBuyInView>(BuyInPopupData{true}) : open<PopupBuyInView>();
    }
};

TEST_F(PopupBuyInTest, ThePresetIsTheLowerOfTheChipsAnd240BlindsOnTheGrid) {
    struct Case {
        double chips;
        double slider;
        bool play;
    };
    // The blind is 2 here, so 240 blinds are 480 and cap the 999 chips. The grid starts at 160 and
    // goes up by 8: 201 chips are expected at 192 and 206 at 200. With 0 chips the slider rests on
    // the minimum of 160, which the player can't pay, so the button offers to buy chips.
    const Case cases[] = {{999, 480, true}, {201, 192, true}, {206, 200, true}, {0, 160, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chips);
        auto& view = openWith(c.chips);
        EXPECT_EQ(view.slider().minimum(), 160);
        EXPECT_EQ(view.slider().maximum(), 800);
        EXPECT_EQ(view.slider().step(), 8);
        EXPECT_EQ(view.sliderValue(), c.slider);
        EXPECT_EQ(view.isActionButtonPlayMode(), c.play);
        EXPECT_EQ(view.actionButton().label(), c.play ? "Play" : "Buy chips");
        EXPECT_EQ(view.title(), "Buy-in");
        // Closes the popup so that the next row opens one with its own preset.
        w.manager->closeAll();
    }
}

TEST_F(PopupBuyInTest, TheCountdownRunsFrom15To1ThenOnlyTheLineGoesWithoutCloseAfterExpires) {
    auto& view = openWith(999);
    EXPECT_EQ(view.reservationLabel().text(), "Seat reserved (00:15)");
    EXPECT_TRUE(view.reservationLabel().visible());
    runtime.advance(1000);
    EXPECT_EQ(view.reservationLabel().text(), "Seat reserved (00:14)");
    // 14 seconds have now passed in all, which leaves 00:01; one more second hides the line
    // instead of showing 00:00.
    runtime.advance(13000);
    EXPECT_EQ(view.reservationLabel().text(), "Seat reserved (00:01)");
    runtime.advance(1000);
    EXPECT_FALSE(view.reservationLabel().visible());
    // A minute past the end, the popup is still open and has answered nothing, and Play still
    // works with the preset.
    runtime.advance(60000);
    EXPECT_TRUE(w.manager->isPopupShowing(theme::PopupClass::of<PopupBuyInView>()));
    EXPECT_TRUE(buyIns.empty());
    tap(view.actionButton());
    EXPECT_EQ(buyIns, std::vector<double>{480});
}

TEST_F(PopupBuyInTest, WithCloseAfterExpiresTheEndOfTheCountdownAnswers0AndCloses) {
    openWith(999, true);
    // Just short of the 15 seconds nothing is answered; the next 200 ms carry the time to 15.1
    // seconds and over the end.
    runtime.advance(14900);
    EXPECT_TRUE(buyIns.empty());
    runtime.advance(200);
    EXPECT_EQ(buyIns, std::vector<double>{0});
    EXPECT_FALSE(w.manager->isPopupShowing(theme::PopupClass::of<PopupBuyInView>()));
}

TEST_F(PopupBuyInTest, EveryWayOutAnswersExactlyOnce) {
    struct Case {
        const char* name;
        std::function<void(PopupBuyInView&)> leave;
        double answer;
    };
    const Case cases[] = {
        {"play", [this](PopupBuyInView& v) { tap(v.actionButton()); }, 480},
        {"exit button", [this](PopupBuyInView& v) { tap(v.header().exitButton()); }, 0},
        {"back key", [this](PopupBuyInView&) { runtime.pressBackKey(); }, 0},
        {"closed by class",
         [this](PopupBuyInView&) { w.manager->closeByClass(theme::PopupClass::of<PopupBuyInView>()); }, 0},
        {"opened again", [this](PopupBuyInView&) { open<PopupBuyInView>(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        buyIns.clear();
        c.leave(openWith(999));
        // Runs past the 15 second countdown, so a second, late answer would show up in the list.
        runtime.advance(20000);
        EXPECT_EQ(buyIns, std::vector<double>{c.answer});
        // After "opened again" a second popup is still on screen. Closing it may add an answer of
        // its own, which is why the list is cleared afterwards.
        w.manager->closeAll();
        buyIns.clear();
    }
}

TEST_F(PopupBuyInTest, PlayWritesTheAutoRebuyAmountAndTheSettingOnlyWhenChanged) {
    // The stored setting and the model start out equal, so playing without touching the switch has
    // nothing to announce.
    setting->value = true;
    model->setIsAutoReBuy(true);
    auto& view = openWith(999);
    EXPECT_TRUE(view.autoReBuy());
    tap(view.actionButton());
    EXPECT_EQ(model->autoReBuyAmount(), 480);
    EXPECT_TRUE(setting->announced.empty());

    auto& again = openWith(999);
    EXPECT_TRUE(again.autoReBuy());
    // Three taps take the switch from on to off, on and off again. The single announcement
    // expected below shows that the setting is written once, on Play, and not on each tap.
    tap(again.autoReBuyRadio());
    tap(again.autoReBuyRadio());
    tap(again.autoReBuyRadio());  // the switch turns off as well as on
    EXPECT_FALSE(again.autoReBuy());
    again.setDeposit(640);
    tap(again.actionButton());
    EXPECT_EQ(model->autoReBuyAmount(), 640);
    EXPECT_EQ(setting->announced, std::vector<bool>{false});
    EXPECT_EQ(buyIns, (std::vector<double>{480, 640}));
}

TEST_F(PopupBuyInTest, BuyModeOpensTheMarketUntilTheChipsGrow) {
    auto& view = openWith(0);
    // In buy mode the button leads to the market's chips page and leaves the popup open without an
    // answer.
    tap(view.actionButton());
    EXPECT_EQ(market->pages, std::vector<std::string>{"chips"});
    EXPECT_TRUE(buyIns.empty());
    currencies->set(3, 50);  // coins change nothing
    EXPECT_FALSE(view.isActionButtonPlayMode());
    // 500 chips cover the slider's 160, so the button turns to Play while the popup stays as it
    // is.
    currencies->set(0, 500);
    validate();
    EXPECT_TRUE(view.isActionButtonPlayMode());
    EXPECT_EQ(view.sliderValue(), 160) << "a balance change does not move the slider";
    EXPECT_EQ(view.playerChips().label().text(), "500");
    // 504 lies on the grid (160 + 43 * 8) but is 4 above the 500 chips, so the button goes back to
    // buying.
    view.setDeposit(504);
    EXPECT_FALSE(view.isActionButtonPlayMode());
    EXPECT_EQ(view.depositLabel().text(), "504");
}

TEST_F(PopupBuyInTest, Pictures) {
    struct Case {
        const char* name;
        double chips;
    };
    const Case cases[] = {{"popup_buy_in_play", 999}, {"popup_buy_in_buy", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model->setIsAutoReBuy(c.chips > 0);
        openWith(c.chips);
        // Stops the countdown at the same point for each picture, 12 seconds before its end, so
        // the seconds shown are fixed.
        runtime.advance(3000);
        // Several passes, because laying out one control can make another need a new layout; the
        // picture is taken once this has settled.
        for (int i = 0; i < 10; ++i) {
            validate();
        }
        qx::testing::expectMatchesGolden(w.world->snapshot(), kGoldenDir, c.name);
        w.manager->closeAll(true);
        // Empties the pool as well, so the next picture starts from a new view and not from a
        // reused one.
        w.manager->clearPool();
    }
}

}  // namespace
}  // namespace qx::table::session_test
