// Away, back, tips and the rebuy at a seated player's table.
#include <gtest/gtest.h>

#include <set>

#include "platform/ui/controls/Button.h"
#include "table/session/actions/SessionCommandsConfig.h"
#include "table/session/actions/SessionHandFlowServices.h"
#include "table/session/away/AwayCommands.h"
#include "table/session/away/ReBuyCommand.h"
#include "table/session/popups/SessionWorld.h"
#include "theme/popups/HeaderPanel.h"

namespace qx::table::session_test {
namespace {

constexpr int kSeat = 1;
constexpr int kActive = 4;

// Runs the rebuy decision through SessionHandFlowServices, and the other commands directly, then
// reads the result from the requests the client recorded, the market's pages and the model.
class ReBuyTest : public ::testing::Test, public SessionWorld {
protected:
    std::shared_ptr<test::FakeServices> others = std::make_shared<test::FakeServices>();
    // Must stay below others: members are built in the order of their declaration, and this one
    // takes it in its constructor.
    SessionHandFlowServices services{injector, others};

    ReBuyTest() {
        mapSessionSeatCommands(commands);
        // Minimum deposit 400, maximum stack 2000 and small blind 5; the amounts expected in the
        // tests follow from these.
        table->minimum = 400;
        table->maximum = 2000;
        table->blind = 5;
    }
    void sitWith(double stack) { seat(kSeat, "me", kActive, stack); }
    template <class C>
    void run() {
        // The type of map<C>() depends on C, so the template keyword is needed for the compiler to
        // read the < as the start of an argument list.
        direct.map<C>().template withPayload<PokerGameModel>(model).execute();
    }
    std::vector<double> balanceIncreases() const {
        std::vector<double> amounts;
        for (std::size_t i = 0; i < client.methods.size(); ++i) {
            if (client.methods[i] == "increasePlayerBalance") {
                // Names and bodies are matched by index. A request without an amount yields -1,
                // which no expected list contains, so it can't pass unnoticed.
                amounts.push_back(client.bodies[i].value("amount", -1.0));
            }
        }
        return amounts;
    }
};

TEST_F(ReBuyTest, TheDecisionAtAHandsEnd) {
    struct Case {
        const char* name;
        double stack, pending, autoAmount, chips;
        bool autoOn;
        std::vector<double> sent;
        bool market;
    };
    // In the first row 800 is lowered to the 500 chips, still at least the minimum of 400; with
    // 300 chips nothing is sent and the market opens instead. A pending amount is a target stack:
    // 200 over 120 asks for 80, lowered to the 50 chips, and no minimum applies there. A target of
    // 200 under a stack of 500 has nothing to add.
    const Case cases[] = {
        {"empty stack, automatic, lowered to the chips", 0, 0, 800, 500, true, {500}, false},
        {"empty stack, automatic, chips below the minimum deposit", 0, 0, 800, 300, true, {}, true},
        {"empty stack, automatic amount 0", 0, 0, 0, 5000, true, {}, true},
        {"pending above the stack, lowered to the chips", 120, 200, 0, 50, true, {50}, false},
        {"pending below the stack", 500, 200, 0, 5000, true, {}, false},
        {"a stack and nothing pending", 480, 0, 800, 5000, true, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        client.clear();
        market->pages.clear();
        sitWith(c.stack);
        model->setDelayReBuyAmount(c.pending);
        model->setAutoReBuyAmount(c.autoAmount);
        model->setIsAutoReBuy(c.autoOn);
        currencies->amounts[0] = c.chips;
        services.reBuy(model);
        EXPECT_EQ(balanceIncreases(), c.sent);
        EXPECT_EQ(market->pages.size(), c.market ? 1u : 0u);
        // The pending amount is used up in every row, even where nothing is sent, so it can't act
        // again at the next hand's end.
        EXPECT_EQ(model->delayReBuyAmount(), 0);
        // Automatic rebuy is on in all rows, so the player is never asked.
        EXPECT_EQ(popup<PopupBuyInView>(), nullptr);
        if (!c.sent.empty()) {
            // Ends the request before the next row clears the client and runs another decision.
            answerLast();
        }
    }
}

TEST_F(ReBuyTest, FailuresDecideAgainUpToThreeAttemptsAndAConnectionErrorEndsAtOnce) {
    sitWith(0);
    model->setIsAutoReBuy(true);
    model->setAutoReBuyAmount(800);
    currencies->amounts[0] = 5000;
    services.reBuy(model);
    answerLast("error");
    // The second attempt gets no answer. 5.1 seconds are enough for it to time out and for the
    // third to be sent, which the next line then answers.
    runtime.advance(5100);  // the second attempt times out
    answerLast("error");
    // Leaves time for a fourth attempt, which must not come.
    runtime.advance(10000);
    EXPECT_EQ(balanceIncreases(), (std::vector<double>{800, 800, 800}));

    client.clear();
    client.connected = false;
    services.reBuy(model);
    // The same wait as above: a connection error is not tried again, whereas an error answer is.
    runtime.advance(10000);
    EXPECT_TRUE(balanceIncreases().empty()) << "not connected: failed before sending";
    client.connected = true;
}

TEST_F(ReBuyTest, AManualRebuyAsksTheBuyInAndLeavesTheSeatWhenDeclined) {
    sitWith(0);
    model->setIsAutoReBuy(false);
    currencies->amounts[0] = 5000;
    services.reBuy(model);
    validate();
    ASSERT_NE(popup<PopupBuyInView>(), nullptr);
    tap(popup<PopupBuyInView>()->actionButton());
    // 240 blinds of 5 are 1200. The balance is checked before the request is answered, so it does
    // not wait for the server.
    EXPECT_EQ(model->mePokerPlayerBalance(), 1200) << "240 blinds, set at once";
    EXPECT_EQ(balanceIncreases(), std::vector<double>{1200});
    answerLast();

    // Declined by the countdown's end: the seat is left.
    client.clear();
    // Puts the stack back to 0 after the first part raised it to 1200; otherwise there would be
    // nothing to decide.
    sitWith(0);
    services.reBuy(model);
    // Passes the 15 second countdown. Here its end counts as declining, so the popup closes and a
    // request to free the seat goes out in place of a rebuy.
    runtime.advance(15100);
    EXPECT_EQ(popup<PopupBuyInView>(), nullptr);
    EXPECT_TRUE(balanceIncreases().empty());
    EXPECT_EQ(client.methods, std::vector<std::string>{"validateFreePlayer"});
    EXPECT_FALSE(model->mePokerPlayerIsSitting());
}

TEST_F(ReBuyTest, TheRebuyClosesAnOpenRebuyPopupAndRunsOnlyForASeatedPlayerAtARegularTable) {
    // With 480 in the stack and nothing pending no rebuy is due, yet the open popup has to close.
    sitWith(480);
    open<PopupRebuyView>();
    services.reBuy(model);
    EXPECT_EQ(popup<PopupRebuyView>(), nullptr);

    seat(kSeat, "", 0);
    // A rebuy that ran would set this to 0, so the 900 still standing shows that the command did
    // not start.
    model->setDelayReBuyAmount(900);
    services.reBuy(model);
    EXPECT_EQ(model->delayReBuyAmount(), 900) << "a spectator: the guard refuses";
    EXPECT_TRUE(client.methods.empty());
}

TEST_F(ReBuyTest, FiveTipsCarryEachWishOnceAndAPoorTipUsesItsWishUp) {
    sitWith(480);
    currencies->amounts[0] = 5000;
    // A multiset ignores the order, which is random, but counts repeats: a wish sent twice would
    // not match. The helper also checks that every recorded request is a tip.
    const auto tags = [this] {
        std::multiset<std::string> seen;
        for (std::size_t i = 0; i < client.methods.size(); ++i) {
            EXPECT_EQ(client.methods[i], "giveTipCroupier");
            seen.insert(client.bodies[i].value("tagMessage", ""));
        }
        return seen;
    };
    const std::multiset<std::string> all{"wish1", "wish2", "wish3", "wish4", "wish5"};
    for (int i = 0; i < 5; ++i) {
        run<SendTipsCommand>();
    }
    EXPECT_EQ(tags(), all);

    // Drawn first of those left each time: 1, 2, ... in order.
    struct First final : IRandomSource {
        // Zero picks the first of the wishes left, which makes the order predictable.
        double next() override { return 0; }
    };
    // Replaced only now, so the first five tips above run with the world's own random source.
    injector.remap<Random>().toValue(std::make_shared<Random>(std::make_unique<First>()));
    client.clear();
    run<SendTipsCommand>();      // the sixth of the run starts a new cycle
    currencies->amounts[0] = 4;  // below the small blind of 5: the market, and wish2 is gone
    // This tip sends nothing but still draws wish2, so the four that follow carry wish3, wish4,
    // wish5 and then wish1 from the next cycle.
    run<SendTipsCommand>();
    EXPECT_EQ(market->pages, std::vector<std::string>{"chips"});
    currencies->amounts[0] = 5000;
    for (int i = 0; i < 4; ++i) {
        run<SendTipsCommand>();
    }
    // Five requests from six runs; wish1 appears twice because a new cycle began, and wish2 is
    // missing.
    EXPECT_EQ(tags(), (std::multiset<std::string>{"wish1", "wish3", "wish4", "wish5", "wish1"}));
}

TEST_F(ReBuyTest, AwayAndBackSendOneRequestEach) {
    run<MovePlayerAwayCommand>();
    run<MovePlayerBackCommand>();
    // The exact list shows that each command sends one request and no more.
    EXPECT_EQ(client.methods, (std::vector<std::string>{"movePlayerAway", "makePlayerActive"}));
    EXPECT_EQ(client.bodies[0], (nlohmann::json{{"gameTableId", 77}}));
    runtime.advance(31000);  // the unanswered requests show nothing
}

TEST_F(ReBuyTest, TheOtherHandFlowCallsGoToTheirFeatures) {
    // These two calls are handed to the services given in the constructor, unlike reBuy(), which
    // the tests above see handled by the session's own commands.
    services.prepareVideoService(model);
    services.checkConnectionStatusOnVideoGame(model);
    EXPECT_EQ(others->calls, (std::vector<std::string>{"video", "connection"}));
}

}  // namespace
}  // namespace qx::table::session_test
