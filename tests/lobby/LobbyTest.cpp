// The lobby screen with its mediator, the exit prompt and the game-type strip, on the
// theme's textures and mediated as in the application; the rate-us state.
#include <gmock/gmock.h>

#include "LobbyWorld.h"
#include "lobby/view/exit/PopupExitGameView.h"
#include "miniGames/view/popup/GamePopup.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/lists/Scroller.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"

namespace qx::lobby::test {
namespace {

using ::testing::ElementsAre;

class LobbyTest : public ::testing::Test, public LobbyWorld {
protected:
    bool exitPromptShown() const {
        return w.manager->isPopupShowing(theme::PopupClass::of<PopupExitGameView>());
    }
    // Dereferences without a check, so a test must first make sure the prompt is shown.
    PopupExitGameView& exitPrompt() const {
        return *dynamic_cast<PopupExitGameView*>(
            w.manager->getPopup(theme::PopupClass::of<PopupExitGameView>()));
    }
};

TEST_F(LobbyTest, EachLobbyBindsTheThreeAwardPushesInOrderAndBuildsItsBandsOnce) {
    auto& lobby = addLobby();
    // Taking the calls also empties the list, so the count at the end covers the second lobby
    // alone.
    EXPECT_THAT(fakes->take(), ElementsAre("subscribeOnMobileInstallAward", "addOfferWallAwardListener",
                                           "subscribeOnVisitBonus"));
    ASSERT_NE(lobby.gameTypeView(), nullptr);
    EXPECT_DOUBLE_EQ(lobby.gameTypeView()->y(), 64);
    EXPECT_DOUBLE_EQ(lobby.gameTypeView()->height(), 192);
    // Leaving and coming back (a new lobby after a table) subscribes again.
    auto gone = w.world->stage.removeChild(lobby);
    // The removed lobby is still held here, so its mediator sees it leave the stage before it is
    // destroyed.
    validate();
    gone.reset();
    addLobby();
    EXPECT_EQ(fakes->take().size(), 3u);
}

TEST_F(LobbyTest, BackOpensTheExitPromptClosesItAndOpensItAgain) {
    addLobby();
    // With no popup open, the lobby's own listener is the only one on the key.
    EXPECT_EQ(w.keys->numListeners(), 1u);
    pressBack();
    ASSERT_TRUE(exitPromptShown());
    EXPECT_EQ(exitPrompt().title(), "Exit");
    EXPECT_DOUBLE_EQ(exitPrompt().width(), 224);
    EXPECT_DOUBLE_EQ(exitPrompt().height(), 128);
    // An open prompt takes the key for itself; if the lobby also reacted, the prompt would not be
    // gone after this press.
    pressBack();
    EXPECT_FALSE(exitPromptShown());
    pressBack();
    EXPECT_TRUE(exitPromptShown());
    // The key alone never ends the application here; that takes the prompt's yes button.
    EXPECT_FALSE(w.world->runtime.exitCode().has_value());
}

// The first lobby popups open before the lobby stands, so they listen to the key before it.
TEST_F(LobbyTest, BackWithOtherPopupsOpenClosesTheTopOneOnly) {
    const auto& a = theme::PopupClass::of<theme::testing::PopupA>();
    const auto& b = theme::PopupClass::of<theme::testing::PopupB>();
    // Both orders are tried because the order of opening decides who listens to the key first, and
    // the result must not depend on it.
    for (const bool popupsFirst : {false, true}) {
        SCOPED_TRACE(popupsFirst ? "popups opened before the lobby" : "popups opened over the lobby");
        // Keeps the removed lobby alive until the end of the pass, past the validation that
        // handles its removal.
        std::unique_ptr<scene::Node> lobby;
        if (!popupsFirst) {
            addLobby();
        }
        w.manager->showPopup(a);
        w.manager->showPopup(b);
        validate();
        if (popupsFirst) {
            addLobby();
        }
        pressBack();
        EXPECT_TRUE(w.manager->isPopupShowing(a));
        EXPECT_FALSE(w.manager->isPopupShowing(b));
        EXPECT_FALSE(exitPromptShown());
        // With B gone, the second press closes A. Only the third finds no popup and reaches the
        // lobby's own answer, the exit prompt.
        pressBack();
        EXPECT_FALSE(w.manager->isPopupShowing(a));
        EXPECT_FALSE(exitPromptShown());
        pressBack();
        EXPECT_TRUE(exitPromptShown());
        w.manager->closeAll();
        // addLobby always inserts at index 0, so the lobby is found there whatever popups were
        // opened.
        lobby = w.world->stage.removeChildAt(0);
        validate();
    }
}

TEST_F(LobbyTest, TheLobbyGoneTheBackKeyOpensNothing) {
    auto& lobby = addLobby();
    // The lobby is off the stage but not destroyed, so the listener must go with the removal and
    // not with the destructor.
    auto gone = w.world->stage.removeChild(lobby);
    validate();
    EXPECT_EQ(w.keys->numListeners(), 0u);
    pressBack();
    EXPECT_FALSE(exitPromptShown());
}

TEST_F(LobbyTest, TheExitPromptsYesEndsTheApplicationNoAndItsExitButtonCloseIt) {
    addLobby();
    struct Case {
        const char* what;
        std::function<void(PopupExitGameView&)> act;
        bool exits;
    };
    // The order matters. An exit code, once set, would spoil the check of every later case, so
    // "yes" comes last; the case before it leaves the prompt open.
    const Case cases[] = {
        {"no", [this](PopupExitGameView& p) { tap(*p.noButton()); }, false},
        {"exit button", [](PopupExitGameView& p) { theme::announce(p, theme::HeaderPanel::CLOSE); }, false},
        {"overlay",
         [this](PopupExitGameView&) {
             // Near the stage's corner, well outside the 224 by 128 prompt.
             w.touch({2, 2});
         },
         false},
        {"inside, off the buttons",
         [this](PopupExitGameView& p) {
             // Four units in from the prompt's lower left corner, turned into stage coordinates
             // because the touch goes to the stage.
             w.touch(p.localToGlobal({4, p.height() - 4}));
         },
         false},
        {"yes", [this](PopupExitGameView& p) { tap(*p.yesButton()); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Back is pressed only when the last case closed the prompt; on an open one it would close
        // it.
        if (!exitPromptShown()) {
            pressBack();
        }
        ASSERT_TRUE(exitPromptShown());
        c.act(exitPrompt());
        validate();
        EXPECT_EQ(w.world->runtime.exitCode().has_value(), c.exits);
        // After "yes" only the exit code counts; whether the prompt is still up is left unchecked.
        if (!c.exits) {
            EXPECT_EQ(exitPromptShown(), std::string(c.what) == "inside, off the buttons");
        }
    }
}

TEST_F(LobbyTest, TheStripShowsFiveButtonsInOrderWithUpperCaseLabels) {
    auto& strip = *addLobby().gameTypeView();
    const char* labels[] = {"SELECT TABLE", "VIDEO TABLE", "PLAY NOW", "MINI-GAMES", "TOURNEY"};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(strip.button(i).iconType(), GameTypeView::ICONS[i]);
        EXPECT_EQ(strip.button(i).label(), labels[i]);
        // The strip is 192 high and a button 1.08 times that, 207.36; divided by 1.588 this gives
        // a width of about 130.58.
        EXPECT_NEAR(strip.button(i).height(), 192 * 1.08, 1e-9);
        EXPECT_NEAR(strip.button(i).width(), 192 * 1.08 / 1.588, 1e-9);
    }
    texts->setStringByTag("view.middleLobby.playNow", "Schnell spielen");
    // The test asks for the new text itself after changing it; the label is put into upper case
    // again on the way.
    strip.updateLabels();
    EXPECT_EQ(strip.button(2).label(), "SCHNELL SPIELEN");
}

TEST_F(LobbyTest, AStripWiderThanTheStageScrollsWithItsSliderBothWays) {
    // The gallery's stage is 568 wide: five buttons of 130.6 and four gaps of 6.4 do not fit.
    auto& strip = *addLobby().gameTypeView();
    ASSERT_NE(strip.slider(), nullptr);
    // What does not fit is what can be scrolled: 5 * 130.58 + 4 * 6.4 is about 678.5, less the
    // visible width. A scroller as wide as the 568 stage would leave about 110.5.
    const double most = 5 * (192 * 1.08 / 1.588) + 4 * 6.4 - strip.scroller().width();
    EXPECT_NEAR(strip.slider()->maximum(), most, 1e-6);
    // First direction: the slider's value becomes the scroll position as it stands, with no
    // scaling.
    strip.slider()->setValue(40);
    EXPECT_DOUBLE_EQ(strip.scroller().horizontalScrollPosition(), 40);
    strip.scroller().setHorizontalScrollPosition(10);
    // The other direction hangs on the scrolled signal, which the test emits itself after setting
    // the position from code.
    strip.scroller().scrolled().emit();
    EXPECT_DOUBLE_EQ(strip.slider()->value(), 10);
}

TEST_F(LobbyTest, PlayNowAsksForASeatWithTheWholeBalanceFromFourThousandChips) {
    auto& strip = *addLobby().gameTypeView();
    // Drops the three subscriptions logged when the lobby was added, so each case sees only its
    // own calls.
    fakes->take();
    struct Case {
        double chips;
        bool enters;
    };
    // 3999 and 4000 stand on either side of the limit, and the large sum shows that the amount is
    // not capped.
    for (const Case c : {Case{3999, false}, Case{4000, true}, Case{123456, true}}) {
        SCOPED_TRACE(c.chips);
        // Changed while the lobby stands, so the balance has to be read at the tap and not when
        // the strip was built.
        fakes->chips = c.chips;
        entries.clear();
        analytics->events.clear();
        tap(strip.button(2));
        if (!c.enters) {
            // Too few chips lead to the market's chips page, with neither an analytics event nor a
            // request to enter a table.
            EXPECT_THAT(fakes->take(), ElementsAre("click", "market chips"));
            EXPECT_TRUE(analytics->events.empty());
            EXPECT_TRUE(entries.empty());
            continue;
        }
        EXPECT_THAT(fakes->take(), ElementsAre("click"));
        EXPECT_THAT(analytics->events, ElementsAre("click_play_game_lobby"));
        // The entries are filled by the world's own listener for ENTER_GAME, so this also proves
        // that the event reached the bus.
        ASSERT_EQ(entries.size(), 1u);
        const auto& entry = entries.front();
        EXPECT_TRUE(entry.fastSitDown);
        EXPECT_FALSE(entry.takeSngTablePlace);
        ASSERT_NE(entry.criteria, nullptr);
        EXPECT_EQ(entry.criteria->pokerType(), table::PokerType::HOLDEM);
        EXPECT_EQ(entry.criteria->gameType(), table::GameType::REGULAR);
        EXPECT_EQ(entry.criteria->videoType(), table::VideoType::NOT_VIDEO);
        EXPECT_EQ(entry.criteria->tableType(), table::TableType::ANY);
        EXPECT_EQ(entry.criteria->placeType(), table::PlaceType::ANY);
        EXPECT_DOUBLE_EQ(entry.criteria->amount(), c.chips);
    }
}

TEST_F(LobbyTest, TheTourneyButtonOpensTheRegistrationOrTheFinderAndTheMiniGamesTheirPopup) {
    auto& strip = *addLobby().gameTypeView();
    fakes->take();
    // The last button lies beyond the screen's edge until the row is scrolled.
    strip.scroller().setHorizontalScrollPosition(strip.scroller().maxHorizontalScrollPosition());
    // The new scroll position has to be laid out first, since tap aims at the button's current
    // bounds.
    validate();
    fakes->registered = true;
    tap(strip.button(4));
    EXPECT_THAT(fakes->take(), ElementsAre("click", "PopupSnGGameView"));
    // Only the finder branch is tracked; a registered player goes to the registration without an
    // event.
    EXPECT_TRUE(analytics->events.empty());
    fakes->registered = false;
    tap(strip.button(4));
    EXPECT_THAT(fakes->take(), ElementsAre("click", "PopupQuickTourneyView"));
    EXPECT_THAT(analytics->events, ElementsAre("click_tourney_lobby"));
    analytics->events.clear();
    tap(strip.button(3));
    // Nothing but the click is logged, because this popup is opened through the real popup manager
    // and not through a fake.
    EXPECT_THAT(fakes->take(), ElementsAre("click"));
    EXPECT_TRUE(w.manager->isPopupShowing(theme::PopupClass::of<miniGames::GamePopup>()));
    EXPECT_THAT(analytics->events, ElementsAre("open_mini_game"));
}

// The run's rate-us state, fed levels by sign-ins and level-ups.
TEST(RateUsDataTest, DueFromAMultipleOfFiveUntilResetAndShownOnlyWithTheSetting) {
    struct Case {
        const char* what;
        std::vector<int> levels;
        bool setting;
        bool shows;
    };
    // The state is sticky: 9 then 10 makes it due and 10 then 11 keeps it, but 9 then 11 steps
    // over the multiple and does not. Level 0 counts as a multiple of five, while no level at all
    // does not.
    const Case cases[] = {
        {"sign-in at 10", {10}, true, true},
        {"9 then 10", {9, 10}, true, true},
        {"10 then 11 stays due", {10, 11}, true, true},
        {"11 only", {11}, true, false},
        {"9 then 11", {9, 11}, true, false},
        {"level 0", {0}, true, true},
        {"setting off", {10}, false, false},
        {"no level", {}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // New for each case, since a state once due would leak into the next.
        RateUsData data;
        data.setSettingsShowRateUs(c.setting);
        for (int level : c.levels) {
            data.setPokerLevel(level);
        }
        EXPECT_EQ(data.checkShowByPokerLevel(), c.shows);
    }
    // Shown after a leave: reset; a second leave shows nothing until a new multiple of 5.
    RateUsData data;
    data.setSettingsShowRateUs(true);
    data.setPokerLevel(10);
    data.setIsShowRateUs(false);
    EXPECT_FALSE(data.checkShowByPokerLevel());
    // 11 is no multiple of five, so the reset holds until 15.
    data.setPokerLevel(11);
    EXPECT_FALSE(data.checkShowByPokerLevel());
    data.setPokerLevel(15);
    EXPECT_TRUE(data.checkShowByPokerLevel());
    // Before the first lobby popups took the setting, nothing shows.
    RateUsData fresh;
    // Level 5 would be due, so the false result comes from the setting, which starts switched off.
    fresh.setPokerLevel(5);
    EXPECT_FALSE(fresh.checkShowByPokerLevel());
}

}  // namespace
}  // namespace qx::lobby::test
