/*
 * Feeds turn states to the action panel's mediator and checks what it shows on a recording panel
 * and what amounts it sends. An update picks the button set (action, pre-action, showdown or
 * hidden) and its labels; the button handlers then send an amount, where 0 is a check and -1 a
 * fold. A pre-action chosen while waiting is carried out by the update that brings the turn. The
 * recorders keep their entries between updates, so tests clear them before counting again.
 */
#include <gtest/gtest.h>

#include "core/logging/CapturingLogger.h"
#include "table/scene/common/RecordingPanel.h"
#include "table/scene/common/SceneFixture.h"
#include "table/scene/controls/ActionPanelViewMediator.h"

namespace qx::table::scene {
namespace {

using testing::RecordingPanel;
using testing::RecordingShowCards;

struct ActionPanelTest : ::testing::Test {
    RecordingPanel panel;
    RecordingShowCards showCards;
    testing::RecordingSounds sounds;
    std::vector<double> sent;
    std::vector<std::string> announced;
    std::shared_ptr<logging::CapturingLogger> log = std::make_shared<logging::CapturingLogger>();
    // Declared last because it takes the members above, which must be built before it and outlive
    // it. The label function keeps what follows the last dot of a key; with no dot, rfind gives
    // npos, the added 1 wraps to 0 and the whole key remains.
    ActionPanelViewMediator mediator{
        panel,
        {[](const std::string& key) { return key.substr(key.rfind('.') + 1); },
         [](double v) { return std::to_string(static_cast<long long>(v)); },
         [this](double amount, int table) {
             EXPECT_EQ(table, 77);
             sent.push_back(amount);
         },
         [this](const char* type) { announced.emplace_back(type); }, &showCards, &sounds, [](int) {}, log}};

    // Builds a state from the bet to match, the player's own bet, the balance and the last raise,
    // in that order. The fixed 20 after them serves as the slider's step and as the opening bet
    // when nothing is bet yet.
    static TurnState turn(double B, double b, double S, double L, bool active = true,
                          std::string round = "FLOP") {
        TurnState t;
        t.active = active;
        t.round = std::move(round);
        t.status = 4;
        t.action = 7;
        t.betting = {B, b, S, L, 20};
        t.futureBank = 145;
        t.tableId = 77;
        return t;
    }
};

TEST_F(ActionPanelTest, LabelsAndAmountsFollowTheRound) {
    struct Row {
        const char* name;
        TurnState state;
        const char* checkCall;
        double sends;
        const char* betRaise;
        bool raiseEnabled;
    };
    // The call is the bet to match less the own bet, so 60 with 20 already in gives "call 40". The
    // raise names a total, 60 + 40 = 100, which the own bet does not change. A balance of 15 can't
    // cover a call of 20, so the call becomes all-in and the raise is disabled.
    const Row rows[] = {
        {"call the big blind", turn(20, 0, 1000, 20), "call 20", 20, "raise 40", true},
        {"the big blind's option", turn(20, 20, 1000, 20), "check", 0, "raise 40", true},
        {"over a raise to 60, own bet 0", turn(60, 0, 1000, 40), "call 60", 60, "raise 100", true},
        {"over a raise to 60, own bet 20", turn(60, 20, 1000, 40), "call 40", 40, "raise 100", true},
        {"nothing bet yet", turn(0, 0, 1000, 0), "check", 0, "bet 20", true},
        {"balance not above the call", turn(20, 0, 15, 20), "allIn 15", 15, "raise", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        mediator.update(row.state);
        EXPECT_EQ(panel.set, "action");
        EXPECT_EQ(panel.checkCall, row.checkCall);
        EXPECT_EQ(panel.betRaise, row.betRaise);
        EXPECT_EQ(panel.raiseEnabled, row.raiseEnabled);
        sent.clear();
        mediator.onCheckCall();
        EXPECT_EQ(sent, (std::vector<double>{row.sends}));
        EXPECT_EQ(panel.set, "hidden");
    }
}

TEST_F(ActionPanelTest, TheSliderGetsItsRangeAndASecondTapSendsItsValue) {
    mediator.update(turn(20, 0, 1000, 20));
    // The lower end is the smallest raise, 20 + 20 = 40, and the upper end the balance; the bank
    // is the state's futureBank.
    EXPECT_EQ(panel.sliderRanges, (std::vector<std::string>{"40..1000 bank 145 step 20"}));
    EXPECT_EQ(announced, (std::vector<std::string>{"show_action_panel"}));
    ASSERT_EQ(sounds.plays.size(), 1u);
    EXPECT_EQ(sounds.plays[0].name, "Sound_Turn");
    // The first tap only opens the slider; the amount goes out with the second.
    mediator.onBetRaise();
    EXPECT_TRUE(panel.slider);
    EXPECT_TRUE(sent.empty());
    panel.sliderValue = 260;
    mediator.onSliderChange(260);
    mediator.onBetRaise();
    EXPECT_EQ(sent, (std::vector<double>{260}));
}

// The button names the move the slider's amount makes, as it did before the drag.
TEST_F(ActionPanelTest, TheSlidersAmountNamesItsMoveOnTheButton) {
    struct Row {
        const char* name;
        TurnState state;
        double value;
        const char* betRaise;
    };
    // The label adds the own bet to a raise: a slider at 200 with 20 already in reads "raise 220".
    // An all-in names the slider's amount alone, so 2810 stays 2810 despite an own bet of 20.
    const Row rows[] = {
        {"nothing bet yet", turn(0, 0, 1000, 0), 260, "bet 260"},
        {"facing a bet of 20", turn(20, 0, 1000, 20), 260, "raise 260"},
        {"the big blind facing a raise to 60 reads the total", turn(60, 20, 1000, 40), 200, "raise 220"},
        {"the whole balance facing a bet", turn(30, 20, 2810, 10), 2810, "allIn 2810"},
        {"the whole balance with nothing bet", turn(0, 0, 1000, 0), 1000, "allIn 1000"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        mediator.update(row.state);
        mediator.onBetRaise();
        ASSERT_TRUE(panel.slider);
        panel.sliderValue = row.value;
        mediator.onSliderChange(row.value);
        EXPECT_EQ(panel.betRaise, row.betRaise);
        // Ends the row's turn, so that the next row's first onBetRaise opens the slider again
        // instead of sending.
        mediator.onFold();
    }
}

TEST_F(ActionPanelTest, AMinimumRaiseAtTheBalanceGoesAllInWithoutTheSlider) {
    // The smallest raise would be 60 + 40 = 100, more than the balance of 70, so there is no range
    // to choose from and one tap sends 70.
    mediator.update(turn(60, 0, 70, 40));
    EXPECT_TRUE(panel.sliderRanges.empty());
    mediator.onBetRaise();
    EXPECT_FALSE(panel.slider);
    EXPECT_EQ(sent, (std::vector<double>{70}));
}

TEST_F(ActionPanelTest, FoldSendsMinusOne) {
    mediator.update(turn(20, 0, 1000, 20));
    mediator.onFold();
    EXPECT_EQ(sent, (std::vector<double>{-1}));
}

TEST_F(ActionPanelTest, PreActionsAreCarriedOutAtTheTurn) {
    struct Row {
        const char* name;
        int selected;
        TurnState atTurn;
        double sends;
        const char* panelAfter;
    };
    // With 40 to match and 20 in, a check is impossible and "check or fold" sends -1. "Call any"
    // accepts 300 and leaves the pre-action set showing, while the other choices hide the panel.
    const Row rows[] = {
        {"check or fold, nothing to call", 0, turn(20, 20, 1000, 20), 0, "hidden"},
        {"check or fold, a bet to call", 0, turn(40, 20, 1000, 20), -1, "hidden"},
        {"check, call or all-in as seen", 1, turn(20, 0, 1000, 20), 20, "hidden"},
        {"call any", 2, turn(300, 0, 1000, 280), 300, "pre-action"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The waiting state differs from the turn only in the active flag, so no amount changes
        // and the selection survives until it is used.
        auto waiting = row.atTurn;
        waiting.active = false;
        mediator.update(waiting);
        EXPECT_EQ(panel.set, "pre-action");
        panel.selected = row.selected;
        sent.clear();
        sounds.plays.clear();
        mediator.update(row.atTurn);
        EXPECT_EQ(sent, (std::vector<double>{row.sends}));
        EXPECT_TRUE(sounds.plays.empty());  // no turn sound
        EXPECT_EQ(panel.set, std::string(row.panelAfter) == "hidden" ? "hidden" : "pre-action");
        mediator.hide(row.atTurn);
    }
}

TEST_F(ActionPanelTest, ThePreActionToCallIsDeselectedWhenItsAmountChanges) {
    mediator.update(turn(20, 0, 1000, 20, false));
    EXPECT_EQ(panel.auto1, "call 20");
    panel.selected = 1;
    // The player agreed to 20, not to 60. The selection is dropped, and when the turn comes
    // nothing is sent and the ordinary buttons appear.
    mediator.update(turn(60, 0, 1000, 40, false));  // somebody raised
    EXPECT_EQ(panel.selected, -1);
    EXPECT_EQ(panel.auto1, "call 60");
    mediator.update(turn(60, 0, 1000, 40, true));
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(panel.set, "action");
}

TEST_F(ActionPanelTest, AnOwnBetOfTheLastRoundNotYetClearedLeavesNothingToCall) {
    // The difference is 0 - 10 = -10, which must read as a check and send 0, not a negative
    // amount.
    mediator.update(turn(0, 10, 1000, 0, false));
    EXPECT_EQ(panel.auto1, "check");
    panel.selected = 1;
    mediator.update(turn(0, 10, 1000, 0, true));
    EXPECT_EQ(sent, (std::vector<double>{0}));
}

TEST_F(ActionPanelTest, TheShowdownOffersShowAndMuckAndHidesQuietly) {
    mediator.update(turn(0, 0, 1000, 0, true, "SHOWDOWN"));
    EXPECT_EQ(panel.set, "showdown");
    EXPECT_EQ(sounds.plays.back().name, "Sound_TurnWPC");
    // Cleared after the update, so an entry found below could only come from the hiding in onShow.
    announced.clear();
    mediator.onShow();
    EXPECT_EQ(panel.set, "hidden");
    EXPECT_TRUE(announced.empty());
    mediator.update(turn(0, 0, 1000, 0, true, "SHOWDOWN"));
    mediator.onMuck();
    EXPECT_EQ(showCards.calls, (std::vector<bool>{true, false}));
}

TEST_F(ActionPanelTest, AwayOrWaitingForTheTourneyChangesWhatShows) {
    auto away = turn(20, 0, 1000, 20);
    // Being away hides the panel even though it is the player's turn.
    away.away = true;
    mediator.update(away);
    EXPECT_EQ(panel.set, "hidden");
    mediator.update(turn(20, 0, 1000, 20));
    EXPECT_EQ(panel.set, "action");
    auto tourney = turn(20, 0, 1000, 20);
    // While the tourney is waited for, the update leaves the panel as the previous one set it and
    // logs a warning, so this check depends on the "action" set shown just before.
    tourney.tourneyWaiting = true;
    tourney.tourneyStatus = "REGISTRATION";
    mediator.update(tourney);
    EXPECT_EQ(panel.set, "action");  // unchanged
    EXPECT_TRUE(log->contains(logging::LogLevel::Warn, "tourney status"));
    auto folded = turn(20, 0, 1000, 20, false);
    folded.action = 2;
    mediator.update(folded);
    EXPECT_EQ(panel.set, "hidden");
}

}  // namespace
}  // namespace qx::table::scene
