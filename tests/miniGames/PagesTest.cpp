/*
 * Drives the popup as a player would and checks what it shows, what it sends and what the rest of
 * the application hears. Most plays follow one path: a tap on play sends a request and holds the
 * balance notices, the test answers or lets the time run out, and the page shows the outcome and
 * releases the hold. The other tests cover the popup's layout, the choice of page, the payout
 * callout and the reuse of drawn parts. Times count in simulated frames, so how long a test waits
 * decides which stage of a play it sees.
 */
#include <gmock/gmock.h>

#include <set>

#include "PageWorld.h"
#include "core/input/KeyboardEvent.h"
#include "miniGames/model/wheel/WheelRules.h"
#include "platform/ui/controls/Callout.h"

namespace qx::miniGames::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class Pages : public PageWorld {};

TEST_F(Pages, ThePopupOpensOnTheAskedTheLastChosenOrTheFirstPage) {
    auto& first = open();
    EXPECT_NE(dynamic_cast<MiniGameCardsView*>(first.currentGame()), nullptr);
    EXPECT_EQ(first.tabPanel().selectedIndex(), 0);
    EXPECT_EQ(first.header().imageLabelTexture(), "guess_the_suit_logo");
    // The selected tab stands out 1.2 times as wide.
    auto& bar = first.tabPanel().tabBar();
    EXPECT_NEAR(bar.tabAt(0)->actualWidth(), bar.tabAt(1)->actualWidth() * 1.2, 0.01);
    tapTab(1);
    frames();
    EXPECT_NE(dynamic_cast<MiniGameSlotView*>(first.currentGame()), nullptr);
    popups->closePopup(popup());
    frames();

    // The table's blind applies to the first page of the opening only.
    auto& atTable = open(GamePopupData{std::nullopt, 100});
    EXPECT_EQ(&atTable, &first);
    EXPECT_EQ(atTable.header().imageLabelTexture(), "jackpot_logo");
    EXPECT_EQ(page<MiniGameSlotView>().betStepper().betAmount().text(), "5,000");
    tapTab(2);
    frames();
    EXPECT_EQ(page<MiniGameWheelView>().betStepper().betAmount().text(), "5,000");
    popups->closePopup(popup());
    frames();

    struct Case {
        std::optional<std::string> openPage;
        const char* logo;
    };
    // The order matters. Tab 2 was tapped last, so the first case shows the wheel. "cards" is then
    // opened by name, yet "poker", which is no page, falls back to the wheel and not to cards:
    // only a tapped tab is remembered.
    for (const Case& c : {Case{std::nullopt, "fortune_wheel_logo"}, Case{"cards", "guess_the_suit_logo"},
                          Case{"poker", "fortune_wheel_logo"}}) {
        SCOPED_TRACE(c.logo);
        EXPECT_EQ(open(GamePopupData{c.openPage, 0}).header().imageLabelTexture(), c.logo);
        popups->closePopup(popup());
        frames();
    }
}

// The crosses mark the header's ends without covering its close button.
TEST_F(Pages, TheCrossesAtTheHeadersEndsLeaveTheCloseButtonClear) {
    auto& shown = open();
    frames();
    const auto header = shown.header().bounds(nullptr);
    const auto close = shown.header().closeButton().bounds(nullptr);
    // An empty box for the close button would overlap nothing and let the check below pass without
    // meaning.
    ASSERT_GT(close.width, 0);
    const std::pair<const char*, const scene::Node*> crosses[] = {{"left", &shown.leftCross()},
                                                                  {"right", &shown.rightCross()}};
    for (const auto& [name, cross] : crosses) {
        SCOPED_TRACE(name);
        const auto box = cross->bounds(nullptr);
        EXPECT_LT(box.intersected(close).width, 0.01);
        EXPECT_NEAR(box.y + box.height / 2, header.y + header.height / 2, 0.01);
        // Touching its own end of the header.
        const double end = std::string(name) == "left" ? header.x : header.x + header.width;
        // The cross has to reach the header's end, and may stand out past it on either side.
        EXPECT_TRUE(box.x <= end && end <= box.x + box.width);
    }
}

// The tabs hang outside the frame's right edge inside their strip, whichever is selected,
// each icon on its own tab.
TEST_F(Pages, TheSideTabsStayInTheirStripWithTheirIconsOnThem) {
    auto& shown = open();
    for (int selected : {0, 1, 2}) {
        SCOPED_TRACE(selected);
        tapTab(selected);
        frames();
        const auto strip = shown.tabPanel().bounds(nullptr);
        auto& bar = shown.tabPanel().tabBar();
        for (std::size_t i = 0; i < bar.numTabs(); ++i) {
            SCOPED_TRACE(i);
            const auto tab = bar.tabAt(i)->bounds(nullptr);
            // A tab to compare widths with. It is used only when tab i is the selected one, so it
            // is then an unselected tab: tab 1 for tab 0, and tab 0 for the others.
            const auto other = bar.tabAt(i == 0 ? 1 : 0)->bounds(nullptr);
            if (static_cast<int>(i) == selected) {
                EXPECT_NEAR(tab.width, other.width * 1.2, 0.01) << "the selected tab stands out";
            }
            EXPECT_GE(tab.x, strip.x - 0.01);
            EXPECT_LE(tab.x + tab.width, strip.x + strip.width + 0.01);
            // The tab's own box: its bounds hold its icon whatever the icon's place.
            ui::ToggleButton& button = *bar.tabAt(i);
            const scene::Point corner = button.localToGlobal({0, 0});
            const scene::Rect own{corner.x, corner.y, button.actualWidth(), button.actualHeight()};
            EXPECT_LE(own.x + own.width, strip.x + strip.width + 0.01);
            const scene::Node* icon = button.currentIcon();
            ASSERT_NE(icon, nullptr);
            const auto picture = icon->bounds(nullptr);
            EXPECT_GE(picture.x, own.x - 0.01);
            EXPECT_LE(picture.x + picture.width, own.x + own.width + 0.01);
            // Half a unit is allowed for the centres, where the edges above get only 0.01.
            EXPECT_NEAR(picture.x + picture.width / 2, own.x + own.width / 2, 0.5) << "centred";
            EXPECT_NEAR(picture.y + picture.height / 2, own.y + own.height / 2, 0.5) << "centred";
        }
    }
}

TEST_F(Pages, ABetTheBalanceDoesNotCoverOpensTheMarketAndSendsNothing) {
    // Set before the opening, so the page starts with a bet that 500 chips do not cover.
    setBalances(500, 50);
    open();
    auto& view = page<MiniGameCardsView>();
    EXPECT_EQ(view.bottomPanel().playButton().label(), "Top up");
    // No colour is chosen yet either, but the shortage is told first; with enough chips the colour
    // tip would stand here.
    EXPECT_EQ(message(), "Not enough chips for this bet");
    tap(view.bottomPanel().playButton());
    EXPECT_THAT(market->pages, ElementsAre("chips"));
    EXPECT_THAT(client.sent, IsEmpty());
    // No play began, so the balance notices were not held back.
    EXPECT_TRUE(me()->isCurrencyUpdateEnabled());
}

// The balances of the whole application stay still until the outcome has shown, then each
// currency is announced once; the prize shown is the server's.
TEST_F(Pages, TheWheelHoldsTheBalancesUntilItRestsOnTheServersSector) {
    open(GamePopupData{"wheel", 0});
    auto& wheel = page<MiniGameWheelView>();
    // Drops anything heard during the opening, so the lists compared below belong to this play
    // alone.
    lobbyHeard.clear();
    tap(wheel.bottomPanel().playButton());
    ASSERT_EQ(client.methods.back(), "getWheelCombination");
    EXPECT_FALSE(playEnabled());
    EXPECT_FALSE(me()->isCurrencyUpdateEnabled());
    // The page takes the bet off its own display at once, 100,000 down to 99K, while the rest of
    // the application has heard nothing.
    EXPECT_EQ(wheel.betStepper().balanceAmount().text(), "99K");
    // A new balance that arrives during the hold. The model takes it, but its notice must wait
    // until the wheel rests.
    me()->updateCurrency(CurrencyType::CHIPS, 101234);
    seconds(0.5);
    // A prize of 1,234 is no bet times ten, so a page that worked the prize out from the sector
    // would show a different amount.
    answer(-1, {{"combination", 10}, {"winPrize", 1234}});
    seconds(2);
    // The reply has been in for two seconds, but the wheel is still turning, and an early notice
    // would give the result away.
    EXPECT_THAT(lobbyHeard, IsEmpty());
    seconds(4);
    EXPECT_EQ(wheel.chosenSector(), 4);
    EXPECT_NEAR(wheel.angle(), -1.4137, 1e-3);
    EXPECT_EQ(message(), "You won!");
    EXPECT_EQ(wheel.middlePanel().amount().text(), "1,234");
    EXPECT_TRUE(playEnabled());
    // The match is exact, so a second notice for either currency fails the test. Coins are
    // announced too, although they did not change.
    EXPECT_THAT(lobbyHeard, UnorderedElementsAre("0=101234", "3=50"));
    EXPECT_THAT(sounds, ::testing::Contains("Sound_WheelWin"));
}

TEST_F(Pages, TheSlotTurnsAtLeastTwoAndAHalfSecondsThenLandsOnTheReply) {
    open(GamePopupData{"slot", 0});
    auto& slot = page<MiniGameSlotView>();
    tap(slot.bottomPanel().playButton());
    seconds(0.4);
    // Three equal symbols with a prize of 0: the message below must follow winPrize and not the
    // combination.
    answer(-1, {{"combination", {3, 3, 3}}, {"winPrize", 0}});
    seconds(2.0);
    // The tap's frame of 16 ms, 400 before the reply and 2000 after it make 2416 ms, still under
    // 2.5 s. The next 200 ms lead to 2616, past the limit, so the reels must have stopped although
    // the reply came long before.
    EXPECT_TRUE(slot.reels().isPlaying());
    seconds(0.2);
    EXPECT_FALSE(slot.reels().isPlaying());
    // The outcome is told only some time after the reels have stopped.
    seconds(1.5);
    EXPECT_EQ(message(), "No luck this time");
    for (Reel* reel : slot.reels().reels()) {
        EXPECT_EQ(reel->shownValue(), 3) << reel->index();
    }
    EXPECT_TRUE(playEnabled());
    EXPECT_TRUE(me()->isCurrencyUpdateEnabled());
}

// Every failure of each game ends Ready: play enabled, the balances given back, the error told.
TEST_F(Pages, EachGameEndsReadyAfterAFailedPlay) {
    struct Failure {
        const char* name;
        std::function<void(Pages&)> happen;
    };
    // Three ways to fail: the server reports an error, no reply comes in time, or the reply has
    // unusable content.
    const Failure failures[] = {
        {"error", [](Pages& t) { t.answerError(-1); }},
        {"time-out", [](Pages& t) { t.seconds(5.1); }},
        {"invalid",
         [](Pages& t) {
             // One reply serves the three games. The cards read the card number, the slot reads
             // the list, and the wheel meets a list where it expects a single number.
             t.answer(-1, {{"card", 60}, {"combination", {0, 1, 2}}});
         }},
    };
    for (const char* pageName : {"cards", "slot", "wheel"}) {
        for (const Failure& f : failures) {
            SCOPED_TRACE(std::string(pageName) + " " + f.name);
            auto& p = open(GamePopupData{pageName, 0});
            if (auto* cards = dynamic_cast<MiniGameCardsView*>(p.currentGame())) {
                cards->setCurrentSuite(CardsMiddlePanel::RED_SUITE);
            }
            lobbyHeard.clear();
            // The client's list grows over the nine rounds, so each round is measured against its
            // own start.
            const auto sent = client.sent.size();
            tap(p.currentGame()->bottomPanel().playButton());
            ASSERT_EQ(client.sent.size(), sent + 1);
            f.happen(*this);
            // Gives the reels and the wheel time to come to rest, since they may go on turning
            // after the failure.
            seconds(6);
            EXPECT_TRUE(playEnabled());
            EXPECT_EQ(message(), "The game could not be played");
            EXPECT_TRUE(me()->isCurrencyUpdateEnabled());
            // The full 100000 is announced, so the bet taken off the display does not remain
            // charged.
            EXPECT_THAT(lobbyHeard, UnorderedElementsAre("0=100000", "3=50"));
            popups->closePopup(popup());
            frames();
        }
    }
    // Checked once after the nine failures: a failed play writes no analytics event.
    EXPECT_THAT(plays->events, IsEmpty());
}

TEST_F(Pages, WithoutAConnectionAPlayFailsAtOnceAndTheBalancesGoOn) {
    // Cut before the opening, so the play meets a missing connection from its first step.
    client.connected = false;
    open(GamePopupData{"cards", 0});
    page<MiniGameCardsView>().setCurrentSuite(CardsMiddlePanel::BLACK_SUITE);
    tap(page<MiniGameCardsView>().bottomPanel().playButton());
    // Only the tap's own 16 ms have passed, so the failure comes from the missing connection and
    // not from a time-out.
    EXPECT_TRUE(playEnabled());
    EXPECT_TRUE(me()->isCurrencyUpdateEnabled());
    EXPECT_EQ(message(), "The game could not be played");
}

// A page left while its play is out gives the balances back; the late reply changes nothing shown.
TEST_F(Pages, ClosingThePopupDuringAPlayReleasesTheHold) {
    open(GamePopupData{"slot", 0});
    tap(page<MiniGameSlotView>().bottomPanel().playButton());
    EXPECT_FALSE(me()->isCurrencyUpdateEnabled());
    popups->closePopup(popup());
    frames();
    // Closing the page is enough to release the hold; no reply has come yet.
    EXPECT_TRUE(me()->isCurrencyUpdateEnabled());
    // This comes in while no page is open to show it.
    answer(-1, {{"combination", {1, 2, 3}}, {"winPrize", 500}});
    // The slot keeps it and shows it at the next opening.
    open(GamePopupData{"slot", 0});
    EXPECT_EQ(message(), "You won!");
    // The reply {1, 2, 3} must stand at the front of the reels' values: 1 on the first, 2 on the
    // second, 3 on the third.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(page<MiniGameSlotView>().values()[i].front(), static_cast<std::int32_t>(i + 1));
    }
}

// A tap while a play is out sends nothing more. After the round a currency notice
// invites the next play, except where the game keeps a round of its own on show.
TEST_F(Pages, EachGameIgnoresATapDuringAPlayAndInvitesTheNextOneAfterANotice) {
    struct Game {
        const char* name;
        nlohmann::json lose;
    };
    const Game games[] = {
        {"cards", {{"card", 20}, {"winPrize", 0}}},
        {"slot", {{"combination", {3, 3, 3}}, {"winPrize", 0}}},
        {"wheel", {{"combination", 10}, {"winPrize", 0}}},
    };
    for (const Game& g : games) {
        SCOPED_TRACE(g.name);
        auto& p = open(GamePopupData{g.name, 0});
        if (auto* cards = dynamic_cast<MiniGameCardsView*>(p.currentGame())) {
            cards->setCurrentSuite(CardsMiddlePanel::RED_SUITE);
        }
        const auto sent = client.sent.size();
        tap(p.currentGame()->bottomPanel().playButton());
        // The second tap comes one frame after the first and the third about 0.3 s later, so both
        // the start and the running play are covered.
        tap(p.currentGame()->bottomPanel().playButton());
        seconds(0.3);
        tap(p.currentGame()->bottomPanel().playButton());
        EXPECT_EQ(client.sent.size(), sent + 1);
        answer(-1, g.lose);
        // Longer than the slowest of the three games takes, so the loop needs no time of its own
        // for each.
        seconds(8);
        EXPECT_EQ(message(), "No luck this time");
        EXPECT_TRUE(playEnabled());
        // Before this notice the last outcome stays on show; the notice is what turns the message
        // back into the invitation.
        me()->updateCurrency(CurrencyType::CHIPS, 100000);
        frames();
        EXPECT_EQ(message(), "Place your bet and try your luck");
        popups->closePopup(popup());
        frames();
    }
    // The slot's round that came in while it was closed stays on show.
    open(GamePopupData{"slot", 0});
    tap(page<MiniGameSlotView>().bottomPanel().playButton());
    popups->closePopup(popup());
    frames();
    answer(-1, {{"combination", {1, 2, 3}}, {"winPrize", 500}});
    open(GamePopupData{"slot", 0});
    // The same kind of notice as in the loop, but here it must not wipe the message: the player
    // has not yet seen this round play out.
    me()->updateCurrency(CurrencyType::CHIPS, 100500);
    frames();
    EXPECT_EQ(message(), "You won!");
}

TEST_F(Pages, ACardWithoutAColourMakesTheColoursPulseAndSendsNothing) {
    open();
    auto& cards = page<MiniGameCardsView>();
    // The tip gives way to the invitation once a colour is chosen.
    EXPECT_EQ(message(), "Choose red or black, then tap the card");
    tap(cards.bottomPanel().playButton());
    EXPECT_THAT(client.sent, IsEmpty());
    cards.setCurrentSuite(CardsMiddlePanel::RED_SUITE);
    frames();
    EXPECT_EQ(message(), "Place your bet and try your luck");
    tap(cards.bottomPanel().playButton());
    ASSERT_EQ(client.methods.back(), "getColorOfCard");
    answer(-1, {{"card", 20}, {"winPrize", 2000}});
    // The flip of a first opening: 0.5 s.
    seconds(0.6);
    // The server's card number is not the value the card holds: 20 arrives and the card shows 33,
    // so the number is translated on the way.
    EXPECT_EQ(cards.cards().cards()[0]->value(), 33);
    EXPECT_TRUE(cards.cards().cards()[0]->isOpen());
    EXPECT_EQ(message(), "You won!");
    EXPECT_EQ(cards.middlePanel().amount().text(), "2,000");
}

// The callout and the table inside it live for different times: each opening makes a new callout,
// while the view keeps a single table and hands it over again. The test closes the callout in
// several ways and checks after the first that the table is still the same object.
TEST_F(Pages, ThePayoutCalloutClosesOnATapOutsideOrTheBackKeyAndKeepsItsTable) {
    open(GamePopupData{"slot", 0});
    auto& view = page<MiniGameSlotView>();
    tap(view.infoButton());
    ASSERT_TRUE(view.isInfoShown());
    // Kept to compare with the next opening. The pointer has to stay valid after the callout
    // around it has closed.
    AutomateInfoPanel* table = view.infoPanel();
    // It opens to the right of the button.
    EXPECT_GE(view.infoCallout()->x(), view.infoButton().bounds(&world->stage).right());
    // Clear of the message under the game.
    EXPECT_LE(view.infoCallout()->bounds(&world->stage).bottom(),
              view.middlePanel().bounds(&world->stage).top() + 0.5);

    // A tap inside it keeps it; one outside closes it and reaches nothing else.
    tap(*table);
    EXPECT_TRUE(view.isInfoShown());
    // The tap outside lands on the button that raises the bet. The unchanged value shows that the
    // tap was spent on closing the callout.
    const auto stepper = view.betStepper().value();
    tap(*view.betStepper().incrementButton());
    EXPECT_FALSE(view.isInfoShown());
    EXPECT_EQ(view.betStepper().value(), stepper);

    // Each tap shows a new callout with the same table; the back key closes the callout only.
    tap(view.infoButton());
    ASSERT_TRUE(view.isInfoShown());
    EXPECT_EQ(view.infoPanel(), table);
    // The key event must stop at the callout; if it went on, the popup would close too, which the
    // checks below rule out.
    keys->onKeyDown(KeyboardEvent::BACK);
    frames();
    EXPECT_FALSE(view.isInfoShown());
    ASSERT_NE(popup(), nullptr);
    EXPECT_TRUE(popup()->onStage());

    // Leaving the page takes an open callout with it.
    tap(view.infoButton());
    tapTab(2);
    frames();
    EXPECT_FALSE(view.isInfoShown());
}

TEST_F(Pages, TheReelSeparatorsComeFromTheirPoolAtEveryLayout) {
    open(GamePopupData{"slot", 0});
    auto& reels = page<MiniGameSlotView>().reels();
    // One at the left inner edge and one at the right edge of every reel.
    ASSERT_EQ(reels.separators().size(), 4u);
    EXPECT_EQ(reels.separators()[1]->x(), reels.reels()[0]->x() + reels.reels()[0]->reelWidth());
    // A set, because a new layout may hand the same images out in another order.
    const std::set<scene::Image*> first(reels.separators().begin(), reels.separators().end());
    // Two widths that force a new layout each time. validate() runs it at once, without waiting
    // for a frame.
    for (double width : {300.0, 280.0}) {
        reels.setSize(width, reels.actualHeight());
        reels.validate();
        EXPECT_EQ(std::set<scene::Image*>(reels.separators().begin(), reels.separators().end()), first);
        // The three reels take the four images again, so none may be left over in the pool.
        EXPECT_EQ(reels.freeSeparators(), 0u);
    }
}

TEST_F(Pages, EachCardIsOnePictureDrawnOncePerValue) {
    open(GamePopupData{"cards", 0});
    auto& view = page<MiniGameCardsView>();
    view.setCurrentSuite(CardsMiddlePanel::BLACK_SUITE);
    // Counts the images that would really be drawn. A hidden node ends the walk for its whole
    // branch, and an image counts only if it has no children. A card built from several visible
    // pieces would give more than 1.
    auto drawnNodes = [](const CardView& card) {
        int visible = 0;
        auto walk = [&](auto& self, const scene::Node& n) -> void {
            if (!n.visible()) {
                return;
            }
            if (n.numChildren() == 0 && dynamic_cast<const scene::Image*>(&n)) {
                ++visible;
            }
            for (std::size_t i = 0; i < n.numChildren(); ++i) {
                self(self, *n.childAt(i));
            }
        };
        walk(walk, card);
        return visible;
    };
    const auto& row = view.cards();
    tap(view.bottomPanel().playButton());
    answer(-1, {{"card", 44}, {"winPrize", 0}});
    seconds(0.7);
    ASSERT_TRUE(row.cards()[0]->isOpen());
    // The row now holds an open first card beside the others, so the rule is checked on opened and
    // unopened cards alike.
    for (const CardView* card : row.cards()) {
        EXPECT_EQ(drawnNodes(*card), 1);
    }
    // Another layout at the same size draws nothing again; a new value draws its face only.
    const std::size_t drawn = row.pictures().drawnCount();
    // Forces a layout without any change of size or value. A count that grows here would mean
    // pictures are drawn again for nothing.
    view.cards().markStale();
    frames();
    EXPECT_EQ(row.pictures().drawnCount(), drawn);
    tap(view.bottomPanel().playButton());
    // Another value than 44, so exactly one new face is needed. The count rises by 1 because the
    // pictures drawn earlier are used again.
    answer(-1, {{"card", 3}, {"winPrize", 0}});
    seconds(0.7);
    EXPECT_EQ(row.pictures().drawnCount(), drawn + 1);
}

}  // namespace
}  // namespace qx::miniGames::test
