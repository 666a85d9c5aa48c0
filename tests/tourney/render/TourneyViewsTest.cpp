// The sit-and-go finder, list, game popup and information popup: what they show and
// where their buttons lead, drawn offscreen at the three scale sets.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>

#include "TourneyViewsWorld.h"
#include "core/format/NumberFormatterUtil.h"
#include "core/locale/LocaleFormatters.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Check.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/ToggleSwitch.h"
#include "support/NodeCount.h"
#include "table/session/criteria/TableCriteria.h"
#include "table/session/entry/EnterGameEvent.h"
#include "theme/ThemeConstants.h"
#include "theme/controls/CustomList.h"
#include "theme/popups/ViewEvents.h"
#include "tourney/service/TourneyOpeners.h"
#include "tourney/view/gameTables/PopupTourneyGameTablesView.h"
#include "tourney/view/quickTourney/PopupQuickTourneyView.h"
#include "tourney/view/sngGame/PopupSnGGameView.h"
#include "tourney/view/tourneyInfo/PopupTourneyInfo.h"
#include "tourney/view/tourneyInfo/TourneyInfoView.h"
#include "tourney/view/tourneyInfo/TourneyPlayersView.h"
#include "tourney/view/tourneyInfo/TourneyPrizesView.h"
#include "tourney/view/tourneyInfo/TourneyTablesView.h"

namespace qx::tourney::test {
namespace {

// Follows the sit-and-go popups from the finder through the tourney list to the registration and
// information popups, checking texts, styles, pictures and the calls sent to the server. Tests of
// the list put models into the sit-and-go room and read the rows back, while others open a popup
// on a model or a table id and play the server's part by feeding in answers, events and pushes.
// One TourneyViewsWorld per test holds the shared state, such as rooms, balances, prompts and sent
// calls, so changes made there reach the open popups. A call has to go out before it can be
// answered, and validate runs before pages or rows are looked up.
class TourneyViewsTest : public ::testing::TestWithParam<int> {
protected:
    // The test parameter is the scale. GoogleTest builds a new fixture for every test and scale,
    // so no room, balance or registration carries over.
    TourneyViewsWorld w{GetParam()};

    // Builds a tourney model for a room from the fixture's record, overriding what the tests vary.
    // The model comes back as a unique_ptr because the room takes it over in addTableModel. The
    // prizes text is a comma-separated list with one entry per prize place, so the default has
    // three.
    std::unique_ptr<table::TableModel> roomTable(int id, const std::string& kind, const std::string& status,
                                                 int users, double minDeposit = 4000,
                                                 const std::string& prizes = "50,30,20") {
        auto r = TourneyFixture::record(id, kind);
        r.prizes = prizes;
        r.name = "Sit & Go " + std::to_string(id);
        r.minBlind = 50;
        r.minDeposit = minDeposit;
        r.usersCount = users;
        r.tourneyStatus = status;
        auto model = std::make_unique<TourneyTableModel>(w.clockSource());
        // The record is complete before init reads it; a field set on r afterwards would not be
        // part of this call.
        model->init(r);
        return model;
    }
};

TEST_P(TourneyViewsTest, TheFinderKeepsOneKindTickedAndHandsTheListItsChoice) {
    // The room gets one CLASSIC tourney so that the empty list at the end of the test comes from
    // the filter and not from an empty room.
    w.rooms->getRoomByName(table::RoomService::ROOM_SNG)
        ->addTableModel(roomTable(11, "CLASSIC", "REGISTRATION", 3));
    w.manager->showPopup(theme::PopupClass::of<PopupQuickTourneyView>());
    w.validate();
    auto* finder = w.popup<PopupQuickTourneyView>();
    ASSERT_NE(finder, nullptr);
    // These are the choices of a finder nobody has touched: the first poker type, small stakes,
    // CLASSIC alone and no video.
    EXPECT_EQ(finder->pokerType(), 0);
    EXPECT_EQ(finder->roomTypeText(), "SMALL");
    EXPECT_EQ(finder->tickedTypes(), std::vector<std::string>{"CLASSIC"});
    EXPECT_FALSE(finder->videoToggle().isSelected());
    EXPECT_EQ(finder->icons(), std::vector<std::string>{"notificationTourney_icon_Classic"});

    // The only ticked box stays ticked.
    finder->tourneyTypeCheck("CLASSIC")->setSelected(false);
    EXPECT_TRUE(finder->tourneyTypeCheck("CLASSIC")->isSelected());
    EXPECT_EQ(finder->icons().size(), 1u);
    // Two more kinds are ticked before CLASSIC is cleared below; with others still ticked,
    // clearing it is allowed.
    finder->tourneyTypeCheck("TIME_LIMIT")->setSelected(true);
    finder->tourneyTypeCheck("HEADS_UP")->setSelected(true);
    w.validate();
    w.golden("quick_tourney");
    finder->tourneyTypeCheck("CLASSIC")->setSelected(false);
    // The icons keep the order of ticking, TIME_LIMIT before HEADS_UP, while the data handed to
    // the list further down has the two the other way round.
    EXPECT_EQ(finder->icons(), (std::vector<std::string>{"notificationTourney_icon_TimeLimit",
                                                         "notificationTourney_icon_HeadsUp"}));

    w.tap(finder->pickUpButton());
    auto* list = w.popup<PopupTourneyGameTablesView>();
    ASSERT_NE(list, nullptr);
    const auto* data = list->data().get<TourneyTablesData>();
    ASSERT_NE(data, nullptr);
    // Box order, not the order of ticking.
    EXPECT_EQ(data->tourneyTypes, (std::vector<std::string>{"HEADS_UP", "TIME_LIMIT"}));
    EXPECT_EQ(data->roomType, table::RoomType::SMALL);
    EXPECT_FALSE(data->isActual);
    // The upper end of the shown range.
    EXPECT_EQ(data->tableCriteria.amount(), w.blinds->stakeLevels().level(table::RoomType::SMALL).maxDeposit);
    EXPECT_EQ(data->tableCriteria.gameType(), table::GameType::SIT_N_GO);
    // The list opens on top of the finder, which stays open beneath it.
    EXPECT_TRUE(w.showing<PopupQuickTourneyView>());
    // No CLASSIC box ticked: the classic tourney is not listed.
    EXPECT_TRUE(list->shownTables().empty());
}

TEST_P(TourneyViewsTest, TheListRowsFollowTheirTourneysStatus) {
    auto room = w.rooms->getRoomByName(table::RoomService::ROOM_SNG);
    room->addTableModel(roomTable(11, "CLASSIC", "REGISTRATION", 3));
    room->addTableModel(roomTable(12, "KNOCKOUT", "REGISTRATION", 0));
    room->addTableModel(roomTable(13, "HEADS_UP", "REGISTRATION_FINISH", 9));
    room->addTableModel(roomTable(14, "DOUBLE", "TOURNEY_STARTED", 9));
    TourneyTablesData data;
    data.roomModel = room;
    // When isActual is false the list is narrowed by stake level and kind, so both are filled in
    // and all four tables have to match them.
    data.isActual = false;
    data.roomType = table::RoomType::SMALL;
    // This order differs from the order in which the tables were added. The rows follow the
    // latter: KNOCKOUT is row 1 and DOUBLE is row 3.
    data.tourneyTypes = {"CLASSIC", "DOUBLE", "KNOCKOUT", "HEADS_UP"};
    w.manager->showPopup(theme::PopupClass::of<PopupTourneyGameTablesView>(), data);
    w.validate();
    auto* list = w.popup<PopupTourneyGameTablesView>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->shownTables().size(), 4u);
    w.golden("tourney_list");
    auto* first = dynamic_cast<TourneyGameTableItemRenderer*>(list->rowFor(0));
    ASSERT_NE(first, nullptr);
    // The row shows more than the minimum deposit of 4000: here 4400, a tenth on top, and for the
    // knockout tourney below 5200, three tenths on top.
    EXPECT_EQ(first->depositText(), "4400");
    EXPECT_EQ(first->statusText(), "Registration");
    EXPECT_EQ(first->statusStyle(), "theme_style_name_label_middle_green");
    EXPECT_EQ(first->participantsText(), "3/9");
    auto* knockout = dynamic_cast<TourneyGameTableItemRenderer*>(list->rowFor(1));
    ASSERT_NE(knockout, nullptr);
    EXPECT_EQ(knockout->depositText(), "5200");
    // Row 1 has the same REGISTRATION status as row 0 but the plain style; it differs in its kind
    // and in having no players.
    EXPECT_EQ(knockout->statusStyle(), "theme_style_name_label_middle");
    // The icon of the kind comes first, then the garland for three prize places, taken from the
    // default "50,30,20".
    EXPECT_EQ(knockout->typeGroup().shownIcons(),
              (std::vector<std::string>{"tourneyInfo_icon_knockout", "tourneyInfo_icon_garland_3"}));
    auto* started = dynamic_cast<TourneyGameTableItemRenderer*>(list->rowFor(3));
    ASSERT_NE(started, nullptr);
    EXPECT_TRUE(started->showsEye());

    // Closing registration turns the row red with a grey arrow, where it stands.
    room->getTableById(11)->setUsersCount(9);
    // The room hands out the general table type, so the cast reaches the tourney's own status
    // setter. Neither validate nor a new lookup follows: the row already held in first has to
    // react to the model's change by itself.
    dynamic_cast<TourneyTableModel*>(room->getTableById(11))->setStatus("REGISTRATION_FINISH");
    EXPECT_EQ(first->statusStyle(), "theme_style_name_label_middle_red");
    EXPECT_EQ(first->participantTint(), theme::RED_LABEL_TEXT_COLOR);
    EXPECT_EQ(first->arrowTint(), TourneyGameTableItemRenderer::GREY);
    EXPECT_EQ(list->shownTables()[0]->id(), 11);

    // A row opens the information popup on a copy the room does not destroy.
    w.tap(*first);
    auto* info = w.popup<PopupTourneyInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->title(), "Sit & Go 11");
    w.manager->closeAll(true);
    w.validate();
    // Closing the list leaves its room without tables, which is why the information popup above
    // could not rely on the row's own model.
    EXPECT_TRUE(room->tables().empty());
}

// Garlands are drawn for one to nine prize places; more get no icon and a warning.
TEST_P(TourneyViewsTest, ThePrizeIconNamesThePrizePlacesUpToNine) {
    auto room = w.rooms->getRoomByName(table::RoomService::ROOM_SNG);
    // The three prize lists have one, nine and ten entries: the lowest count, the highest with a
    // picture and the first beyond it.
    room->addTableModel(roomTable(11, "CLASSIC", "REGISTRATION", 3, 4000, "100"));
    room->addTableModel(roomTable(12, "CLASSIC", "REGISTRATION", 3, 4000, "20,20,10,10,10,10,5,5,5"));
    room->addTableModel(roomTable(13, "CLASSIC", "REGISTRATION", 3, 4000, "20,20,10,10,10,10,5,5,5,5"));
    TourneyTablesData data;
    data.roomModel = room;
    // With isActual set, no stake level or kinds have to be given for the three tables to be
    // listed.
    data.isActual = true;
    // Cleared after the tables are added and just before the list opens, so the warnings counted
    // below come from showing the rows.
    w.log->clear();
    w.manager->showPopup(theme::PopupClass::of<PopupTourneyGameTablesView>(), data);
    w.validate();
    auto* list = w.popup<PopupTourneyGameTablesView>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->shownTables().size(), 3u);
    // The expectations are keyed by table id, so the check does not depend on row order. Table 13
    // expects no icon at all.
    const std::map<int, std::vector<std::string>> icons = {
        {11, {"tourneyInfo_icon_garland_1"}}, {12, {"tourneyInfo_icon_garland_9"}}, {13, {}}};
    for (std::size_t i = 0; i < 3; ++i) {
        auto* row = dynamic_cast<TourneyGameTableItemRenderer*>(list->rowFor(i));
        ASSERT_NE(row, nullptr);
        const int id = row->tableModel()->id();
        EXPECT_EQ(row->typeGroup().shownIcons(), icons.at(id)) << id;
    }
    EXPECT_TRUE(w.log->contains(logging::LogLevel::Warn, "no prize icon for 10 prize places, tableId: 13"));
    std::size_t warnings = 0;
    for (const auto& entry : w.log->entries()) {
        // The condition counts as 1 or 0, so the sum is the number of warnings that mention a
        // prize. A total of 1 means the ten-place table warned once and the nine-place table did
        // not.
        warnings += entry.level == logging::LogLevel::Warn && entry.text.find("prize") != std::string::npos;
    }
    EXPECT_EQ(warnings, 1u) << "nine places are pictured";
    w.manager->closeAll(true);
    w.validate();
}

// A failed load of the room: the spinner goes and the list stays empty, with no text of its own.
TEST_P(TourneyViewsTest, AFailedLoadHidesTheSpinnerAndShowsNoTables) {
    if (GetParam() != 1) {
        GTEST_SKIP() << "no picture: once is enough";
    }
    auto room = w.rooms->getRoomByName(table::RoomService::ROOM_SNG);
    TourneyTablesData data;
    data.roomModel = room;
    data.roomType = table::RoomType::SMALL;
    data.tourneyTypes = {"CLASSIC"};
    // The room has neither tables nor a result yet, so the popup opens in its loading state.
    w.manager->showPopup(theme::PopupClass::of<PopupTourneyGameTablesView>(), data);
    w.validate();
    auto* list = w.popup<PopupTourneyGameTablesView>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isLoadingBarShown());
    const auto labels = [list] { return qx::testing::countVisible<ui::Label>(*list); };
    // Counted while the spinner is up, so that a failure text appearing later would raise the
    // number.
    const std::size_t before = labels();
    // Ends the load without tables. The popup has to notice this through the room, since nothing
    // is called on the list itself.
    room->setNoTables();
    w.validate();
    EXPECT_FALSE(list->isLoadingBarShown());
    EXPECT_TRUE(list->shownTables().empty());
    EXPECT_EQ(labels(), before) << "no label tells of the failure";
    w.manager->closeAll(true);
    w.validate();
}

TEST_P(TourneyViewsTest, TheGamePopupShowsTheRegistrationInEachState) {
    // The popup is opened once and stays open through all the states, so each change below must
    // reach it while it is on show.
    w.manager->showPopup(theme::PopupClass::of<PopupSnGGameView>());
    w.validate();
    auto* sng = w.popup<PopupSnGGameView>();
    ASSERT_NE(sng, nullptr);
    EXPECT_TRUE(sng->emptyTextShown());
    EXPECT_TRUE(sng->actionRow().empty());
    w.golden("sng_none");

    auto model = w.table(TourneyFixture::record(11, "KNOCKOUT"));
    w.service()->registerTourney(TourneyFixture::asTable(model));
    // Registering only sends the call; the answer fed in here is what completes the registration.
    w.answer(-1, nlohmann::json{{"status", "OK"}});
    w.validate();
    EXPECT_FALSE(sng->emptyTextShown());
    EXPECT_EQ(sng->participantsText(), "3/9");
    EXPECT_EQ(sng->waitingText(), "Waiting for players (2 needed to start)");
    EXPECT_EQ(sng->actionRow(),
              (std::vector<std::string>{"popups.quickGame.sng.details", "popups.quickGame.sng.deregister"}));
    w.golden("sng_waiting");

    // Registration closes; the first tick a second later shows 01:30 left.
    auto* registration = w.service()->registration();
    registration->setTourneyStatus("REGISTRATION_FINISH");
    // After the step of 1001 below, 30000 - 500 = 29,500 ms have passed since this date. The 01:30
    // then shown fits a wait of two minutes with 90,500 ms left, and the spare 500 ms keeps the
    // value away from the edge of a second.
    registration->setTourneyStartedDate(w.now() - 30000 + 500 + 1001);
    // The buttons change as soon as the status is set, without a tick or a layout pass; only the
    // countdown text has to wait for time to move.
    EXPECT_EQ(sng->actionRow().front(), "popups.quickGame.sng.takePlace");
    EXPECT_EQ(sng->participantsText(), "3/9");
    w.runtime.advance(1001);
    w.validate();
    EXPECT_EQ(sng->waitingText(), "Starts in 01:30");
    w.golden("sng_countdown");

    // Withdrawing shows the empty state before the server answers.
    w.tap(*sng->deregisterButton());
    EXPECT_TRUE(sng->emptyTextShown());
    // This call is left unanswered on purpose of the check above: the empty state may not depend
    // on the reply.
    EXPECT_EQ(w.methods().back(), "deregisterSitNGo");
}

TEST_P(TourneyViewsTest, TheInformationPopupShowsItsFourPages) {
    auto r = TourneyFixture::record(21, "CLASSIC");
    r.name = "Evening";
    // Eighteen places at nine to a table make two tables, which the tables page is checked for at
    // the end.
    r.placesCount = 18;
    r.tourneyTablePlaces = 9;
    r.minDeposit = 1000;
    r.usersCount = 3;
    auto model = w.table(r);
    w.manager->showPopup(theme::PopupClass::of<PopupTourneyInfo>(), model);
    w.validate();
    auto* info = w.popup<PopupTourneyInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->title(), "Evening");
    // Opening the popup asks for the players by itself; the answer below serves that call.
    EXPECT_EQ(w.methods().back(), "getTourneyPlayers");
    // Ann and Bob still have chips and no place yet, while Cid has no chips and finished third.
    w.answer(-1, nlohmann::json{
                     {"players",
                      {{{"guid", "a"}, {"nickName", "Ann"}, {"tourneyBalance", 1500}, {"tourneyPlace", 0}},
                       {{"guid", "b"}, {"nickName", "Bob"}, {"tourneyBalance", 15000}, {"tourneyPlace", 0}},
                       {{"guid", "c"}, {"nickName", "Cid"}, {"tourneyBalance", 0}, {"tourneyPlace", 3}}}}});
    w.validate();
    auto* page = dynamic_cast<TourneyInfoView*>(info->currentView());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->lineValue(0), "3/18");
    EXPECT_EQ(page->lineValue(1), "2/9");
    EXPECT_EQ(page->lineValue(2), "every 5 min");
    w.golden("tourney_info");

    // One chip short opens the market and sends nothing.
    w.currencies->chips = model->maxDeposit() - 1;
    // The number of calls is noted before the tap, so that an equal number afterwards proves that
    // nothing was sent.
    const auto sent = w.methods().size();
    w.tap(*page->button());
    EXPECT_EQ(w.market->pages, std::vector<std::string>{"chips"});
    EXPECT_EQ(w.methods().size(), sent);
    // Having exactly the deposit is enough, so the boundary lies between maxDeposit - 1, which
    // opens the market, and maxDeposit, which registers.
    w.currencies->chips = model->maxDeposit();
    w.tap(*page->button());
    EXPECT_EQ(w.methods().back(), "registerSitNGo");
    // The button is disabled while the call is pending, which keeps a second tap from registering
    // twice. The OK enables it again with the opposite action.
    EXPECT_FALSE(page->button()->isEnabled());
    w.answer(-1, nlohmann::json{{"status", "OK"}});
    w.validate();
    EXPECT_TRUE(page->button()->isEnabled());
    EXPECT_EQ(page->button()->label(), "Withdraw");

    // The current view changes with the tab, so each page is looked up after selectTab and
    // validate; the cast yields null if another kind of page is showing.
    info->selectTab(PopupTourneyInfo::PLAYERS);
    w.validate();
    auto* players = dynamic_cast<TourneyPlayersView*>(info->currentView());
    ASSERT_NE(players, nullptr);
    // Cid is listed too, although he is already out.
    EXPECT_EQ(players->rows().size(), 3u);
    w.golden("tourney_players");

    info->selectTab(PopupTourneyInfo::PRIZES);
    w.validate();
    auto* prizes = dynamic_cast<TourneyPrizesView*>(info->currentView());
    ASSERT_NE(prizes, nullptr);
    ASSERT_EQ(prizes->rows().size(), 3u);
    EXPECT_EQ(prizes->rows()[0].prize, 500);
    w.golden("tourney_prizes");

    info->selectTab(PopupTourneyInfo::TABLES);
    w.validate();
    auto* tables = dynamic_cast<TourneyTablesView*>(info->currentView());
    ASSERT_NE(tables, nullptr);
    ASSERT_EQ(tables->rows().size(), 2u);
    // A table's name is the tourney's name with a number counted from one, so index 1 is
    // "Evening-2".
    EXPECT_EQ(tables->rows()[1]->name(), "Evening-2");
    w.golden("tourney_tables");
}

// The rows read amounts in the formatters the run maps, whose locale follows the
// player's language, not in the process's own.
TEST_P(TourneyViewsTest, TheRowsReadAmountsInTheFormattersTheRunMaps) {
    if (GetParam() != 1) {
        GTEST_SKIP() << "no picture: once is enough";
    }
    format::NumberFormatterUtil german("de");
    // A copy of the shared set with only the amounts exchanged, so the process-wide formatters
    // stay as they were for other tests.
    auto formatters = std::make_shared<locale::LocaleFormatters>(locale::LocaleFormatters::shared());
    formatters->amounts = &german;
    // Mapped before the first popup opens, so that the rows made later find this set.
    w.injector.map<locale::LocaleFormatters>().toValue(formatters);
    constexpr double kDeposit = 1'000'000;
    constexpr double kChips = 1'500'000;

    auto room = w.rooms->getRoomByName(table::RoomService::ROOM_SNG);
    room->addTableModel(roomTable(11, "CLASSIC", "REGISTRATION", 3, kDeposit));
    TourneyTablesData data;
    data.roomModel = room;
    // The tourneys with players: no stake level to match.
    data.isActual = true;
    w.manager->showPopup(theme::PopupClass::of<PopupTourneyGameTablesView>(), data);
    w.validate();
    auto* list = w.popup<PopupTourneyGameTablesView>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->shownTables().size(), 1u);
    auto* row = dynamic_cast<TourneyGameTableItemRenderer*>(list->rowFor(0));
    ASSERT_NE(row, nullptr);
    // The expected text starts from the listed model's buy-in cut to whole chips, not from
    // kDeposit, because the row shows the deposit with its surcharge.
    const double buyIn = std::trunc(list->shownTables()[0]->maxDeposit());
    // Guards the test itself: if both formatters gave the same text, the check below would pass
    // whichever one the row used.
    ASSERT_NE(german.formatNumberString(buyIn, 4),
              format::NumberFormatterUtil::shared().formatNumberString(buyIn, 4));
    EXPECT_EQ(row->depositText(), german.formatNumberString(buyIn, 4));

    auto r = TourneyFixture::record(21, "CLASSIC");
    r.minDeposit = kDeposit;
    auto model = w.table(r);
    w.manager->showPopup(theme::PopupClass::of<PopupTourneyInfo>(), model);
    w.validate();
    auto* info = w.popup<PopupTourneyInfo>();
    ASSERT_NE(info, nullptr);
    // One player is enough here: the row's chips come from the balance in this answer.
    w.answer(-1,
             nlohmann::json{
                 {"players",
                  {{{"guid", "a"}, {"nickName", "Ann"}, {"tourneyBalance", kChips}, {"tourneyPlace", 0}}}}});
    info->selectTab(PopupTourneyInfo::PLAYERS);
    w.validate();
    auto* players = dynamic_cast<TourneyPlayersView*>(info->currentView());
    ASSERT_NE(players, nullptr);
    auto* player = dynamic_cast<TourneyPlayersViewListItemRenderer*>(players->list()->rendererForIndex(0));
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->chipsText(), german.formatNumberString(kChips, 4));

    info->selectTab(PopupTourneyInfo::PRIZES);
    w.validate();
    auto* prizes = dynamic_cast<TourneyPrizesView*>(info->currentView());
    ASSERT_NE(prizes, nullptr);
    ASSERT_FALSE(prizes->rows().empty());
    auto* prize = dynamic_cast<TourneyPrizesListItemRenderer*>(prizes->list()->rendererForIndex(0));
    ASSERT_NE(prize, nullptr);
    // Prizes are formatted without the 4 that deposits and chips are given, so the two kinds of
    // amount can read differently.
    EXPECT_EQ(prize->prizeText(), german.formatNumberString(static_cast<double>(prizes->rows()[0].prize)));
}

TEST_P(TourneyViewsTest, TheInformationPopupLoadsATableByItsId) {
    // Only an id and a name are known at this point. The name serves as the title until the table
    // arrives, when "Night owls" takes its place.
    w.manager->showPopup(theme::PopupClass::of<PopupTourneyInfo>(), TourneyInfoRequest{31, "Night"});
    w.validate();
    auto* info = w.popup<PopupTourneyInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->title(), "Night");
    EXPECT_TRUE(info->isLoadingBarShown());
    EXPECT_EQ(info->currentView(), nullptr);
    // An answer for another table leaves it waiting.
    std::shared_ptr<table::ITableModel> other = TourneyFixture::asTable(w.table(TourneyFixture::record(30)));
    // Results go to everyone on the bus, so the popup has to compare ids: this one carries 30
    // while it waits for 31.
    w.bus->dispatchEventClassWith<table::GameEvent>(table::GameEvent::ON_GET_TABLE_MODEL_BY_ID_RESULT, other);
    EXPECT_EQ(info->currentView(), nullptr);
    auto r = TourneyFixture::record(31);
    r.name = "Night owls";
    std::shared_ptr<table::ITableModel> mine = TourneyFixture::asTable(w.table(r));
    w.bus->dispatchEventClassWith<table::GameEvent>(table::GameEvent::ON_GET_TABLE_MODEL_BY_ID_RESULT, mine);
    w.validate();
    EXPECT_FALSE(info->isLoadingBarShown());
    EXPECT_EQ(info->title(), "Night owls");
    EXPECT_NE(dynamic_cast<TourneyInfoView*>(info->currentView()), nullptr);
    // A push for this table moves its status; the page hides its button.
    auto update = r;
    update.tourneyStatus = "REGISTRATION_FINISH";
    w.games->push(update);
    w.validate();
    auto* page = dynamic_cast<TourneyInfoView*>(info->currentView());
    EXPECT_FALSE(page->button()->visible());
    EXPECT_TRUE(page->statusLabel()->visible());
    EXPECT_EQ(page->lineValue(0), "3/9");
}

// At a video tourney the camera is asked for first; a grant runs every rule again.
TEST_P(TourneyViewsTest, AVideoTourneyAsksForTheCameraAndChecksAgainOnTheAnswer) {
    if (GetParam() != 1) {
        GTEST_SKIP() << "no picture: once is enough";
    }
    w.texts->setStringByTag("Errors.errorCameraPermission", "camera refused");
    // The last argument makes this a video tourney, so registering also needs the camera.
    auto model = w.table(TourneyFixture::record(11, "CLASSIC", true));
    w.camera->permission = "denied";
    w.manager->showPopup(theme::PopupClass::of<PopupTourneyInfo>(), model);
    w.validate();
    auto* page = dynamic_cast<TourneyInfoView*>(w.popup<PopupTourneyInfo>()->currentView());
    ASSERT_NE(page, nullptr);
    const auto sent = w.methods().size();
    w.tap(*page->button());
    // The camera double keeps the callback in pending until the test calls it, which leaves room
    // to change the balance between question and answer.
    ASSERT_TRUE(w.camera->pending);
    w.camera->pending("denied");
    EXPECT_EQ(w.prompts->shown, std::vector<std::string>{"prompt_iconInfo: camera refused"});

    // Granted once the balance dropped: the chips rule, first again, opens the market.
    w.camera->pending = nullptr;
    w.tap(*page->button());
    ASSERT_TRUE(w.camera->pending);
    // The balance is emptied after the tap has passed the chips rule and before the grant arrives.
    // Registering straight from the grant would send a call the player can no longer pay for.
    w.currencies->chips = 0;
    w.camera->permission = table::ICameraService::GRANTED;
    w.camera->pending(table::ICameraService::GRANTED);
    EXPECT_EQ(w.market->pages, std::vector<std::string>{"chips"});
    EXPECT_EQ(w.methods().size(), sent);

    // With chips and the camera: registered.
    w.currencies->chips = model->maxDeposit();
    // The permission is already granted by now, so this tap registers without another answer from
    // the camera.
    w.tap(*page->button());
    EXPECT_EQ(w.methods().back(), "registerSitNGo");
}

// The tables page's enter button: the own seat just before the start, a running table
// for anyone, else the warning.
TEST_P(TourneyViewsTest, TheTablesPageEntersOnlyWhereThereIsSomethingToEnter) {
    if (GetParam() != 1) {
        GTEST_SKIP() << "no picture: once is enough";
    }
    std::vector<table::EnterGameTablePayload> entries;
    w.bus->addEventListener(table::EnterGameEvent::ENTER_GAME, [&entries](events::Event& e) {
        entries.push_back(static_cast<const table::EnterGameEvent&>(e).tablePayload());
    });
    // Opens the information popup on a model and returns its tables page, or null if another page
    // is showing. The page belongs to that popup, so it must be fetched again once the popup has
    // closed.
    const auto openTables = [this](const std::shared_ptr<TourneyTableModel>& model) {
        w.manager->showPopup(theme::PopupClass::of<PopupTourneyInfo>(), model);
        w.validate();
        auto* info = w.popup<PopupTourneyInfo>();
        info->selectTab(PopupTourneyInfo::TABLES);
        w.validate();
        auto* page = dynamic_cast<TourneyTablesView*>(info->currentView());
        return page;
    };
    // Announces the row's event from the page, as its enter button would, instead of touching the
    // button. An index past the last row throws from at.
    const auto tapRow = [this](TourneyTablesView& page, std::size_t index) {
        TourneyTableTriggeredEvent event(page.rows().at(index));
        theme::announce(page, event);
        w.validate();
    };
    const std::string warning = "prompt_iconWarning: The tables open when the tournament starts";

    // Not registered, still registering: the warning.
    auto model = w.table(TourneyFixture::record(11));
    auto* page = openTables(model);
    ASSERT_NE(page, nullptr);
    tapRow(*page, 0);
    EXPECT_TRUE(entries.empty());
    EXPECT_EQ(w.prompts->shown, std::vector<std::string>{warning});

    // Registered here, registration closed: every popup closes, the own seat is taken.
    w.manager->closeAll(true);
    w.validate();
    w.prompts->shown.clear();
    // The service now holds a registration for table 11. It has its own status besides the
    // model's, so both are moved to REGISTRATION_FINISH below.
    w.registered(11);
    w.service()->registration()->setTourneyStatus("REGISTRATION_FINISH");
    model->setStatus("REGISTRATION_FINISH");
    page = openTables(model);
    tapRow(*page, 0);
    // Entering closes the popup, so page is no longer valid here and is opened anew for the last
    // case.
    EXPECT_FALSE(w.showing<PopupTourneyInfo>());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(entries[0].takeSngTablePlace);
    ASSERT_NE(entries[0].criteria, nullptr);
    EXPECT_EQ(entries[0].criteria->byGuid(), "me-guid");

    // Started: the table is entered by its model, without the seat flag.
    model->setStatus("TOURNEY_STARTED");
    page = openTables(model);
    tapRow(*page, 0);
    // The entries add up over the test: the seat taken before is still at index 0, and this table
    // is at index 1.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_FALSE(entries[1].takeSngTablePlace);
    ASSERT_NE(entries[1].tableModel, nullptr);
    EXPECT_EQ(entries[1].tableModel->id(), 11);
    EXPECT_TRUE(w.prompts->shown.empty());
}

// What the lobby and the friend's table open, and what the services ask about them.
TEST_P(TourneyViewsTest, TheOpenersOfTheLobbyAndOfAFriendsTable) {
    // Both openers and the screens are built on one injector, so what one opens the others can
    // see.
    LobbyTourneyPopups lobby(w.injector);
    FriendTableTourney friends(w.injector);
    auto screens = w.injector.getInstance<TourneyScreens>();
    EXPECT_FALSE(screens->isSnGOrInfoShowing());
    // Without a registration there is no id, which is kept apart from any real table number; after
    // registered(11) the same call gives 11.
    EXPECT_EQ(friends.registeredTableId(), std::nullopt);
    lobby.showPopupQuickTourneyView();
    w.validate();
    EXPECT_TRUE(w.showing<PopupQuickTourneyView>());
    friends.showPopupTourneyInfo(41, "Friday");
    w.validate();
    // The finder is open as well, but this answer is about the information popup and the
    // sit-and-go popup, which is checked further down.
    EXPECT_TRUE(screens->isSnGOrInfoShowing());
    EXPECT_EQ(w.popup<PopupTourneyInfo>()->title(), "Friday");
    w.manager->closeAll(true);
    w.validate();
    // A webcam tile's stream: its table name titles the popup while the table loads.
    lobby.showPopupTourneyInfo(42, "Webcam table");
    w.validate();
    EXPECT_EQ(w.popup<PopupTourneyInfo>()->title(), "Webcam table");
    w.manager->closeAll(true);
    w.validate();

    w.registered(11);
    EXPECT_EQ(friends.registeredTableId(), 11);
    lobby.showPopupSnGGameView();
    w.validate();
    EXPECT_TRUE(w.showing<PopupSnGGameView>());
    EXPECT_TRUE(screens->isSnGOrInfoShowing());
    // A cash list's tourney row: the popup works on a copy of the row's table.
    auto row = w.table(TourneyFixture::record(12));
    // Passes the row's table by reference, where the calls above pass an id and a name. The title
    // then comes from the table itself, with no load in between.
    lobby.showPopupTourneyInfo(*row);
    w.validate();
    auto* info = w.popup<PopupTourneyInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->title(), "Sit 12");
}

// Tests that take pictures need one for each scale; those without skip themselves at 2 and 3.
INSTANTIATE_TEST_SUITE_P(Scales, TourneyViewsTest, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace qx::tourney::test
