// The finder's icon names, the list's choice of rows and the prizes page's arithmetic.
#include <gtest/gtest.h>

#include "TourneyFixture.h"
#include "table/session/blinds/StakeLevels.h"
#include "tourney/view/gameTables/PopupTourneyGameTablesViewMediator.h"
#include "tourney/view/quickTourney/PopupQuickTourneyView.h"
#include "tourney/view/tourneyInfo/TourneyPlayersViewMediator.h"
#include "tourney/view/tourneyInfo/TourneyPrizesView.h"

namespace qx::tourney::test {
namespace {

TEST(TourneyFinder, IconsNameTheLabelsWordsCapitalised) {
    // Words are split at the underscore, and each keeps a capital first letter with the rest in
    // lower case: TIME_LIMIT becomes TimeLimit.
    EXPECT_EQ(PopupQuickTourneyView::iconOf("CLASSIC"), "notificationTourney_icon_Classic");
    EXPECT_EQ(PopupQuickTourneyView::iconOf("TIME_LIMIT"), "notificationTourney_icon_TimeLimit");
    EXPECT_EQ(PopupQuickTourneyView::iconOf("HEADS_UP"), "notificationTourney_icon_HeadsUp");
    // The same pictures as the model's kind icons.
    for (const char* kind : PopupQuickTourneyView::boxOrder()) {
        EXPECT_EQ(PopupQuickTourneyView::iconOf(kind), TourneyIconTextureName::getByType(kind)) << kind;
    }
}

// Builds rooms of tables for the list's choice. Tests pass raw pointers to choose() and compare
// the ids that come back, so both the selection and its order are checked.
class TourneyListChoice : public ::testing::Test {
protected:
    TourneyFixture f;
    // Holds the models alive while the tests use the raw pointers from add(). Being declared after
    // the fixture, the vector is destroyed before it.
    std::vector<std::shared_ptr<TourneyTableModel>> owned;

    // minDeposit is the entry before the fee, so the buy-in compared with a stake range is larger
    // than this number.
    table::TableModel* add(int id, const std::string& kind, int users, int places, double minDeposit = 1000) {
        auto r = TourneyFixture::record(id, kind);
        r.usersCount = users;
        r.placesCount = places;
        r.minDeposit = minDeposit;
        owned.push_back(f.table(r));
        return owned.back().get();
    }
    static std::vector<int> ids(const std::vector<table::TableModel*>& tables) {
        std::vector<int> out;
        for (const auto* t : tables) {
            out.push_back(t->id());
        }
        return out;
    }
};

TEST_F(TourneyListChoice, TheRelevantListKeepsTablesWithPlayersFewestFreePlacesFirst) {
    // Free places are 3, 9, 1 and 2 for tables 1 to 4. Table 2 has no players and drops out, and
    // the others sort by free places to 3, 4, 1.
    const std::vector<table::TableModel*> room{add(1, "CLASSIC", 6, 9), add(2, "CLASSIC", 0, 9),
                                               add(3, "KNOCKOUT", 8, 9), add(4, "HEADS_UP", 3, 5)};
    TourneyTablesData data;
    data.isActual = true;
    EXPECT_EQ(ids(PopupTourneyGameTablesViewMediator::choose(data, room, nullptr)),
              (std::vector<int>{3, 4, 1}));
}

TEST_F(TourneyListChoice, ThePickedListKeepsTheKindsInsideTheStakeRange) {
    // A knockout's buy-in carries a larger fee: 1300 for an entry of 1000, a classic 1100.
    const std::vector<table::TableModel*> room{add(1, "CLASSIC", 0, 9), add(2, "KNOCKOUT", 0, 9),
                                               add(3, "HEADS_UP", 2, 2), add(4, "CLASSIC", 0, 9, 900)};
    TourneyTablesData data;
    data.tourneyTypes = {"CLASSIC", "KNOCKOUT"};
    table::StakeLevel level;
    level.minDeposit = 1000;
    level.maxDeposit = 1200;
    // With a limit of 1200 the classic's 1100 fits and the knockout's 1300 does not.
    EXPECT_EQ(ids(PopupTourneyGameTablesViewMediator::choose(data, room, &level)), std::vector<int>{1});
    // A buy-in equal to maxDeposit is still inside the range, so 1300 now lets the knockout in.
    level.maxDeposit = 1300;
    EXPECT_EQ(ids(PopupTourneyGameTablesViewMediator::choose(data, room, &level)), (std::vector<int>{1, 2}));
}

// A prize is the entry times the percentage over 100, with the fraction cut off: 33.35 percent of
// 1000 is 333.5 and pays 333. An entry that is empty or not a number still makes a row, with prize
// 0, so a trailing comma adds one and an empty text gives one. Spaces around a number are ignored.
TEST(TourneyPrizes, EachPercentagePaysAShareOfOneEntry) {
    struct Row {
        const char* prizes;
        double minDeposit;
        std::vector<std::int64_t> expected;
    };
    const std::vector<Row> rows{
        {"50,30,20", 1000, {500, 300, 200}},
        {"450,270,180", 100, {450, 270, 180}},
        {"33.35", 1000, {333}},
        {"", 1000, {0}},
        {"50,30,", 1000, {500, 300, 0}},
        {" 50 ,x,20", 1000, {500, 0, 200}},
        // Beyond 32 bits, written in full.
        {"100", 123456789012.0, {123456789012}},
    };
    for (const Row& row : rows) {
        std::vector<std::int64_t> prizes;
        int number = 0;
        for (const auto& r : tourneyPrizeRows(row.prizes, row.minDeposit)) {
            // Rows are numbered from 0 without gaps, including those whose prize is 0.
            EXPECT_EQ(r.number, number++) << row.prizes;
            prizes.push_back(r.prize);
        }
        EXPECT_EQ(prizes, row.expected) << row.prizes;
    }
}

TEST(TourneyPlayers, PastRegistrationEverySeatHasARow) {
    TourneyFixture f;
    auto r = TourneyFixture::record(11);
    r.placesCount = 9;
    auto model = f.table(r);
    std::vector<TourneyPlayerPrize> players(7);
    for (int i = 0; i < 7; ++i) {
        players[static_cast<std::size_t>(i)].guid = "p" + std::to_string(i);
    }
    model->initPlayers(players);
    // While registration is open the list has the seven players and no empty rows.
    EXPECT_EQ(TourneyPlayersViewMediator::rowsOf(*model).size(), 7u);
    model->setStatus("REGISTRATION_FINISH");
    // Once registration has closed the list is padded to placesCount, with null for an empty seat.
    // Players come first, so index 6 is the last player and index 7 is null, and code reading
    // these rows has to expect null.
    const auto rows = TourneyPlayersViewMediator::rowsOf(*model);
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[6]->guid(), "p6");
    EXPECT_EQ(rows[7], nullptr);
    model->removeTourneyPlayers();
    // The row count now follows the places and not the players: with everyone removed there are
    // still nine rows.
    EXPECT_EQ(TourneyPlayersViewMediator::rowsOf(*model).size(), 9u);
    model->setStatus("REGISTRATION");
    EXPECT_TRUE(TourneyPlayersViewMediator::rowsOf(*model).empty());
}

}  // namespace
}  // namespace qx::tourney::test
