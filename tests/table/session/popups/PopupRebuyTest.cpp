// The rebuy popup on the popup frame, driven by its mediator over a seated player's table.
#include <gtest/gtest.h>

#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Slider.h"
#include "support/Golden.h"
#include "table/session/actions/SessionCommandsConfig.h"
#include "table/session/popups/SessionWorld.h"
#include "theme/controls/CurrencyContainer.h"
#include "theme/popups/HeaderPanel.h"

namespace qx::table::session_test {
namespace {

constexpr const char* kGoldenDir = "tests/table/session/popups/golden";
// The seat is the same in every test, so seating "me" again updates that player's status and
// balance.
constexpr int kSeat = 4;
// The status decides when a rebuy takes effect: at once for a new player, and at the hand's end
// for one who is playing.
constexpr int kNew = 0, kActive = 4;

// Each test seats the player, opens the popup and checks the view together with the model's two
// amounts: the automatic one and the delayed one.
class PopupRebuyTest : public ::testing::Test, public SessionWorld {
protected:
    PopupRebuyTest() {
        for (const auto& [key, text] : std::vector<std::pair<const char*, const char*>>{
                 {"popups.reBuy.caption", "Add chips"},
                 {"popups.reBuy.mainTitle", "Choose the stack you want at the table"},
                 {"popups.reBuy.onTable", "On the table:"},
                 {"popups.reBuy.availableChips", "Your chips:"},
                 {"popups.reBuy.explanationAllow",
                  "The chips are added at once when you are not in a hand, otherwise at the end of the "
                  "hand."},
                 {"popups.reBuy.explanationDisallow", "Your stack already reaches the table's maximum."},
                 {"popups.reBuy.continueButton", "Continue"},
                 {"popups.reBuy.buyChips", "Buy chips"},
                 {"popups.settings.ok", "OK"}}) {
            texts->setStringByTag(key, text);
        }
        // Continue runs the rebuy through a mapped command for a new player; without this mapping
        // no request would reach the client.
        mapSessionSeatCommands(commands);
        // These limits shape the slider in every test: 400 is the lowest deposit and 2000 the
        // highest stack. They are set before any popup opens.
        table->minimum = 400;
        table->maximum = 2000;
    }
    PopupRebuyView& openAt(double balance, double chips, int status = kActive) {
        // Seat and chips come first, because the popup takes its range, its texts and its button
        // mode from them on opening.
        seat(kSeat, "me", status, balance);
        currencies->amounts[0] = chips;
        return open<PopupRebuyView>();
    }
    // Asks the popup manager and not a view reference, which must not be relied on once the popup
    // has closed.
    bool isOpen() const { return w.manager->isPopupShowing(theme::PopupClass::of<PopupRebuyView>()); }
};

TEST_F(PopupRebuyTest, TheRangeStartsAtTheBalanceOrTheMinimumDeposit) {
    struct Case {
        double balance;
        double min;
        bool allowed;
        const char* button;
    };
    // A balance below 400 starts the range at 400, and one of 1500 starts it at 1500, as a rebuy
    // never lowers the stack. At 2000 there is nothing left to add: the range falls back to
    // starting at 400, the text changes and the button only says OK.
    const Case cases[] = {
        {0, 400, true, "Continue"}, {1500, 1500, true, "Continue"}, {2000, 400, false, "OK"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        auto& view = openAt(c.balance, 5000);
        EXPECT_EQ(view.title(), "Add chips");
        EXPECT_EQ(view.isAllowed(), c.allowed);
        EXPECT_EQ(view.slider().minimum(), c.min);
        EXPECT_EQ(view.slider().maximum(), 2000);
        EXPECT_EQ(view.sliderValue(), c.min);
        // The cast matters: std::to_string on a double would give "400.000000".
        EXPECT_EQ(view.minLabel().text(), std::to_string(static_cast<int>(c.min)));
        EXPECT_EQ(view.continueButton().label(), c.button);
        EXPECT_EQ(view.explanation().text(), c.allowed
                                                 ? "The chips are added at once when you are not in a hand, "
                                                   "otherwise at the end of the hand."
                                                 : "Your stack already reaches the table's maximum.");
        w.manager->closeAll();
    }
}

TEST_F(PopupRebuyTest, MovingTheSliderShowsTheIncreaseAndTheButtonFollowsTheChips) {
    auto& view = openAt(300, 100);
    EXPECT_EQ(view.increaseLabel().text(), "");
    EXPECT_EQ(view.continueButton().label(), "Continue") << "100 + 300 covers 400";
    // 410 is 110 above the balance of 300, and the player has 100 chips, so the button switches to
    // buying. At 400 the increase was exactly 100 and still covered.
    view.setSliderValue(410);
    EXPECT_EQ(view.depositLabel().text(), "410");
    EXPECT_EQ(view.increaseLabel().text(), "+110");
    EXPECT_EQ(view.continueButton().label(), "Buy chips");
    validate();
    tap(view.continueButton());
    EXPECT_EQ(market->pages, std::vector<std::string>{"chips"});
    // Going to the market neither closes the popup nor records an amount, so the player can return
    // and continue.
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(model->delayReBuyAmount(), 0);

    // Unlike the buy-in popup, which keeps its slider on a balance change, this one starts over:
    // the slider returns from 410 to 400, and the 100 chips are enough again.
    currencies->set(3, 10);  // any currency: the mode again, the slider back at its minimum
    EXPECT_EQ(view.sliderValue(), 400);
    EXPECT_EQ(view.continueButton().label(), "Continue");
}

TEST_F(PopupRebuyTest, ContinueWritesBothAmountsAndRunsTheRebuyOnlyForANewPlayer) {
    struct Case {
        const char* name;
        int status;
        std::vector<std::string> sent;
    };
    const Case cases[] = {{"new player: at once", kNew, {"increasePlayerBalance"}},
                          {"playing: at the hand's end", kActive, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        client.clear();
        // Clears the seat between the rows, so each player sits down afresh with the status of
        // that row.
        seat(kSeat, "", 0);
        auto& view = openAt(0, 5000, c.status);
        view.setSliderValue(600);
        validate();
        tap(view.continueButton());
        EXPECT_FALSE(isOpen());
        // The automatic amount is written in both cases, whether or not a request goes out now.
        EXPECT_EQ(model->autoReBuyAmount(), 600);
        EXPECT_EQ(client.methods, c.sent);
        // The delayed amount is the chosen stack of 600, not the increase. For a new player it is
        // used up by the rebuy at once and back at 0; for a playing one it waits in the model.
        EXPECT_EQ(model->delayReBuyAmount(), c.sent.empty() ? 600 : 0);
        if (!c.sent.empty()) {
            EXPECT_EQ(client.bodies[0].value("amount", 0.0), 600);
            // Answers the request, so it is not left pending when the next row starts.
            answerLast();
        }
    }
}

TEST_F(PopupRebuyTest, OkAtTheMaximumOnlyCloses) {
    model->setAutoReBuyAmount(800);
    // A new player on purpose: for this status Continue would send a request at once, so an empty
    // list proves that OK skips the rebuy.
    auto& view = openAt(2000, 5000, kNew);
    tap(view.continueButton());
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(model->autoReBuyAmount(), 800) << "kept: the next empty stack still tops up";
    EXPECT_EQ(model->delayReBuyAmount(), 0);
    EXPECT_TRUE(client.methods.empty());
}

TEST_F(PopupRebuyTest, TheBalanceFollowsThePlayerAndStandingUpCloses) {
    auto& view = openAt(0, 5000);
    // The balance moves past the maximum of 2000 while the popup is open, and the view turns to
    // its disallowed state without being reopened.
    seat(kSeat, "me", kActive, 2500);
    EXPECT_FALSE(view.isAllowed());
    EXPECT_EQ(view.onTableChips()->label().text(), "2500");
    // The event carries the popup's own model; a player who has left the seat has no stack to add
    // to.
    bus->dispatchEventClassWith<GameEvent>(GameEvent::ON_LEAVE_PLACE, model);
    EXPECT_FALSE(isOpen());
}

TEST_F(PopupRebuyTest, Pictures) {
    struct Case {
        const char* name;
        double balance;
        double slider;
    };
    // 1250 over a balance of 600 shows an increase of 650. A slider value of 0 means that the
    // slider is left where the popup put it.
    const Case cases[] = {{"popup_rebuy_allowed", 600, 1250}, {"popup_rebuy_disallowed", 2000, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 15000 chips cover either stack, so neither picture shows the button in its buying mode.
        auto& view = openAt(c.balance, 15000);
        if (c.slider > 0) {
            view.setSliderValue(c.slider);
        }
        // Repeated so that layout changes caused by an earlier pass are finished before the
        // picture is compared.
        for (int i = 0; i < 10; ++i) {
            validate();
        }
        qx::testing::expectMatchesGolden(w.world->snapshot(), kGoldenDir, c.name);
        w.manager->closeAll(true);
        w.manager->clearPool();
    }
}

}  // namespace
}  // namespace qx::table::session_test
