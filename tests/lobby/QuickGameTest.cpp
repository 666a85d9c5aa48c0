// The quick-game popup and the table list over their mediators, with the stake levels
// of a fixed blinds list, the device's settings in a memory store and recording fakes.
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <set>

#include "QuickGameWorld.h"
#include "core/format/NumberFormatterUtil.h"
#include "core/locale/LocaleFormatters.h"
#include "lobby/view/quick/PopupQuickGameView.h"
#include "lobby/view/quick/QuickGameTableItemRenderer.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/ToggleSwitch.h"
#include "platform/ui/lists/Scroller.h"
#include "support/NodeCount.h"
#include "theme/controls/CustomList.h"

namespace qx::lobby::test {
namespace {

using ::testing::ElementsAre;

class QuickGameTest : public ::testing::Test, public QuickGameWorld {};

// The slider lies over the lower part of the tiles: its thumb rests on the video tile at
// first. A tap there is the tile's; a drag of the thumb scrolls the row and opens nothing.
TEST_F(QuickGameTest, ATapOnTheSlidersThumbOverATileOpensTheTileAndADragScrolls) {
    auto& strip = *addLobby().gameTypeView();
    ASSERT_NE(strip.slider(), nullptr);
    fakes->take();
    const auto thumb = strip.slider()->thumb()->bounds(nullptr);
    const scene::Point at{thumb.x + thumb.width / 2, thumb.y + thumb.height / 2};
    ASSERT_TRUE(strip.button(1).bounds(nullptr).contains(at)) << "the thumb lies over the video tile";
    w.world->stage.processTouch(3, scene::TouchPhase::Began, at, 0);
    w.world->stage.processTouch(3, scene::TouchPhase::Ended, {at.x + 2, at.y}, 80);
    validate();
    EXPECT_THAT(fakes->take(), ElementsAre("click"));
    EXPECT_THAT(analytics->events, ElementsAre("click_video_tables_lobby"));
    EXPECT_TRUE(w.manager->isPopupShowing(theme::PopupClass::of<PopupQuickGameView>()));
    w.manager->closeAll(true);
    validate();

    analytics->events.clear();
    w.world->stage.processTouch(3, scene::TouchPhase::Began, at, 0);
    w.world->stage.processTouch(3, scene::TouchPhase::Moved, {at.x + 40, at.y}, 40);
    w.world->stage.processTouch(3, scene::TouchPhase::Ended, {at.x + 40, at.y}, 80);
    validate();
    EXPECT_GT(strip.scroller().horizontalScrollPosition(), 0);
    EXPECT_TRUE(fakes->take().empty());
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_FALSE(w.manager->isPopupShowing(theme::PopupClass::of<PopupQuickGameView>()));
}

TEST_F(QuickGameTest, TheFirstOpeningPlaysHoldemSmallAnyWithVideoAndStoresTheChoice) {
    auto& popup = openQuickGame(room("HOLDEM", false));
    EXPECT_TRUE(popup.videoGroupShown());
    EXPECT_EQ(popup.roomTypeText(), "SMALL");
    EXPECT_EQ(popup.playButton().styleNames().front(), "theme_style_name_button_action_green");
    tap(popup.playButton());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(entries.back().fastSitDown);
    EXPECT_EQ(entered().pokerType(), table::PokerType::HOLDEM);
    EXPECT_EQ(entered().videoType(), table::VideoType::IS_VIDEO);
    EXPECT_EQ(entered().tableType(), table::TableType::ANY);
    EXPECT_EQ(entered().placeType(), table::PlaceType::ANY);
    EXPECT_DOUBLE_EQ(entered().amount(), 4000);  // SMALL's mid deposit
    EXPECT_THAT(entryPopups, ElementsAre(table::EntryPopups::QUICK_GAME));
    const auto stored = settings->getSettingValue(device::SettingName::LAST_TABLE_CRITERIA)
                            .objectAs<table::StoredTableCriteria>();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->criteria().placeType(), table::PlaceType::ANY);
}

TEST_F(QuickGameTest, ThePlayButtonIsGreenFromTheLevelsMinimumDepositAndOtherwiseOpensTheMarket) {
    struct Case {
        double chips;
        const char* style;
        bool enters;
    };
    for (const Case c : {Case{3999, "theme_style_name_button_action_red", false},
                         Case{4000, "theme_style_name_button_action_green", true}}) {
        SCOPED_TRACE(c.chips);
        fakes->chips = c.chips;
        entries.clear();
        fakes->take();
        auto& popup = openQuickGame(room("HOLDEM", false));
        EXPECT_EQ(popup.playButton().styleNames().front(), c.style);
        tap(popup.playButton());
        EXPECT_EQ(entries.size(), c.enters ? 1u : 0u);
        if (!c.enters) {
            EXPECT_THAT(fakes->take(), ElementsAre("market chips"));
        }
        w.manager->closeAll(true);
    }
}

TEST_F(QuickGameTest, TheVideoRoomHasNoSwitchAndEveryPlayAsksTheCamera) {
    auto& popup = openQuickGame(room("VIDEO", true));
    EXPECT_FALSE(popup.videoGroupShown());
    struct Case {
        const char* what;
        std::string status;
        bool available;
        bool supported;
        const char* prompt;
    };
    const Case cases[] = {
        {"no camera", "granted", false, true, "Errors.errorMsgNoCamera prompt_iconWarning"},
        {"no camera support", "denied", false, false, "Errors.errorMsgNoCamera prompt_iconWarning"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        camera->status = c.status;
        camera->available = c.available;
        camera->supported = c.supported;
        prompts->shown.clear();
        tap(popup.playButton());
        EXPECT_TRUE(entries.empty());
        EXPECT_THAT(prompts->shown, ElementsAre(c.prompt));
    }
    // Asked, refused; asked again, granted: the play goes on by itself.
    camera->supported = true;
    camera->available = true;
    camera->status = "denied";
    prompts->shown.clear();
    tap(popup.playButton());
    ASSERT_TRUE(camera->pending);
    std::exchange(camera->pending, nullptr)("denied");
    EXPECT_THAT(prompts->shown, ElementsAre("Errors.errorCameraPermission prompt_iconInfo"));
    tap(popup.playButton());
    camera->status = "granted";
    std::exchange(camera->pending, nullptr)("granted");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entered().videoType(), table::VideoType::IS_VIDEO);
}

TEST_F(QuickGameTest, ABoxPairNeverEmptiesAndAStoredAnyPairSelectsBoth) {
    auto& popup = openQuickGame(room("HOLDEM", false));
    tap(popup.box(0));  // 5 off: 9 stays
    EXPECT_FALSE(popup.is5sits());
    EXPECT_TRUE(popup.is9sits());
    tap(popup.box(1));  // the only one off: the other comes on
    EXPECT_TRUE(popup.is5sits());
    EXPECT_FALSE(popup.is9sits());
    popup.videoSwitch()->setSelected(false);
    tap(popup.playButton());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entered().placeType(), table::PlaceType::FIVE);
    EXPECT_EQ(entered().videoType(), table::VideoType::NOT_VIDEO);
    w.manager->closeAll(true);

    // The next opening restores five seats, video off; both speeds (ANY) stay selected.
    auto& again = openQuickGame(room("HOLDEM", false));
    EXPECT_TRUE(again.is5sits());
    EXPECT_FALSE(again.is9sits());
    EXPECT_TRUE(again.isNormalType());
    EXPECT_TRUE(again.isFastType());
    EXPECT_FALSE(again.isVideoType());
}

// The form's rows line up: every caption starts at one left edge and every row's first
// control at one column, whatever the controls' widths.
TEST_F(QuickGameTest, TheFormsRowsLineUp) {
    auto& popup = openQuickGame(room("HOLDEM", false));
    validate();
    const scene::Node* firsts[] = {&popup.box(0), &popup.box(2), popup.videoSwitch()};
    std::set<double> captions;
    std::set<double> controls;
    for (const auto* first : firsts) {
        ASSERT_NE(first, nullptr);
        captions.insert(std::round(first->parent()->childAt(0)->bounds(nullptr).x));
        controls.insert(std::round(first->bounds(nullptr).x));
    }
    EXPECT_EQ(captions.size(), 1u) << "captions start at different places";
    EXPECT_EQ(controls.size(), 1u) << "the rows' controls start at different places";
    // The captions stand inside the content, left of the controls.
    EXPECT_LT(*captions.begin(), *controls.begin());
    EXPECT_GE(*captions.begin(), std::round(popup.bounds(nullptr).x));
}

TEST_F(QuickGameTest, SelectTableListsTheRoomWithWideCriteriaAndARowEntersItsTable) {
    auto holdem = room("HOLDEM", false);
    holdem->addTableModel(table(1, 49, 2));
    holdem->addTableModel(table(2, 50, 5));
    holdem->addTableModel(table(3, 100, 2));
    holdem->addTableModel(table(4, 100, 0));
    auto& popup = openQuickGame(holdem);
    popup.videoSwitch()->setSelected(false);
    tap(popup.selectTableButton());
    auto& list = openedList();
    EXPECT_EQ(list.title(), "Hold'em tables");
    // The blind of 49 is never listed.
    std::vector<int> ids;
    for (auto* t : list.shownTables()) {
        ids.push_back(t->id());
    }
    EXPECT_THAT(ids, ElementsAre(2, 3, 4));
    validate();
    auto* full = list.rowFor(0);
    auto* some = list.rowFor(1);
    auto* empty = list.rowFor(2);
    ASSERT_TRUE(full && some && empty);
    EXPECT_EQ(full->participantsText(), "5/5");
    EXPECT_EQ(full->participantsStyle(), "theme_style_name_label_semilarge_centered_red");
    EXPECT_EQ(full->participantTint(), 0xBB0000u);
    EXPECT_EQ(full->arrowTint(), 0x808080u);
    EXPECT_EQ(some->participantsStyle(), "theme_style_name_label_semilarge_centered_green");
    EXPECT_EQ(some->participantTint(), 0x3AFB5Au);
    EXPECT_EQ(empty->participantsStyle(), "theme_style_name_label_semilarge_centered");
    EXPECT_EQ(empty->participantTint(), 0xFFFFFFu);
    // A table whose last player left goes to the end.
    list.removeTable(*holdem->getTableById(2));
    ids.clear();
    for (auto* t : list.shownTables()) {
        ids.push_back(t->id());
    }
    EXPECT_THAT(ids, ElementsAre(3, 4, 2));
    validate();
    // A tap on the full table's row still enters it, by its model, from the list.
    tap(list.rowFor(2)->enterButton());
    ASSERT_EQ(entries.size(), 1u);
    ASSERT_NE(entries.back().tableModel, nullptr);
    EXPECT_EQ(entries.back().tableModel->id(), 2);
    EXPECT_FALSE(entries.back().fastSitDown);
    EXPECT_THAT(entryPopups, ElementsAre(table::EntryPopups::QUICK_GAME_TABLES));
    // Closing the list clears the room and its live updates.
    w.manager->closePopup(&list);
    validate();
    EXPECT_TRUE(holdem->tables().empty());
    EXPECT_THAT(games->calls, ElementsAre("unSubscribeOnTable HOLDEM_REGULAR_ALL"));
    EXPECT_TRUE(w.manager->isPopupShowing(theme::PopupClass::of<PopupQuickGameView>()));
}

// The form's deposits and the rows' blinds read in the formatter the run maps, whose
// language the player changes at run time; never in the process's own.
TEST_F(QuickGameTest, TheFormAndTheRowsReadAmountsInTheRunsFormatterAndFollowItsLanguage) {
    format::NumberFormatterUtil amounts("de");
    locale::LocaleFormatters formatters;
    formatters.amounts = &amounts;
    injector.map<locale::LocaleFormatters>().toValue(std::make_shared<locale::LocaleFormatters>(formatters));
    auto holdem = room("HOLDEM", false);
    holdem->addTableModel(table(1, 1000, 2));
    auto& popup = openQuickGame(holdem);
    EXPECT_EQ(popup.depositText(), "4.000 / 40K");
    amounts.setLocale("en");
    popup.videoSwitch()->setSelected(false);
    tap(popup.selectTableButton());
    validate();
    auto* row = dynamic_cast<QuickGameTableItemRenderer*>(openedList().rowFor(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->blindsText(), "1,000/2,000");
}

// A room whose load fails: the spinner goes and the list stays empty, with no text of its own.
TEST_F(QuickGameTest, AFailedLoadHidesTheSpinnerAndShowsNoTables) {
    auto holdem = room("HOLDEM", false);
    auto& popup = openQuickGame(holdem);
    popup.videoSwitch()->setSelected(false);
    tap(popup.selectTableButton());
    auto& list = openedList();
    validate();
    EXPECT_TRUE(list.isLoadingBarShown());
    const auto labels = [&list] { return qx::testing::countVisible<ui::Label>(list); };
    const std::size_t before = labels();
    holdem->setNoTables();
    validate();
    EXPECT_FALSE(list.isLoadingBarShown());
    EXPECT_TRUE(list.shownTables().empty());
    EXPECT_EQ(list.rowFor(0), nullptr);
    EXPECT_EQ(labels(), before) << "no label tells of the failure";
}

// A room of a hundred tables makes only the rows in view; a row scrolled into view is
// one made before, now showing its own table and following that table's updates.
TEST_F(QuickGameTest, AHundredTablesMakeOnlyTheRowsInViewAndAReusedRowFollowsItsNewTable) {
    auto holdem = room("HOLDEM", false);
    for (int id = 1; id <= 100; ++id) {
        holdem->addTableModel(table(id, 100, id % 5));
    }
    auto& popup = openQuickGame(holdem);
    popup.videoSwitch()->setSelected(false);
    tap(popup.selectTableButton());
    auto& list = openedList();
    validate();
    ASSERT_EQ(list.shownTables().size(), 100u);
    const auto made = [&] {
        std::set<GameTableItemRenderer*> rows;
        for (std::size_t i = 0; i < 100; ++i) {
            if (auto* row = list.rowFor(i)) {
                rows.insert(row);
            }
        }
        return rows;
    };
    const auto first = made();
    ASSERT_FALSE(first.empty());
    EXPECT_LE(first.size(), 12u) << "a page and a line of rows at most";
    EXPECT_EQ(list.rowFor(99), nullptr);

    list.list().scrollToEnd();
    validate();
    auto* last = list.rowFor(99);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->nameText(), list.shownTables()[99]->name());
    EXPECT_TRUE(first.count(last)) << "the row was reused";
    EXPECT_EQ(list.rowFor(0), nullptr);
    // The reused row follows its new table only.
    table::TableModel& table100 = *list.shownTables()[99];
    table100.setUsersCount(3);
    EXPECT_EQ(last->participantsText(), "3/5");
    list.shownTables()[0]->setUsersCount(5);
    EXPECT_EQ(last->participantsText(), "3/5");
}

}  // namespace
}  // namespace qx::lobby::test
