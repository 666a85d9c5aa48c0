/*
 * Checks the tourney table model and the parts it rests on: the exact words allowed for status and
 * type, the timer that reports elapsed time, and the values worked out from a table record. Models
 * come from the fixture and share its clock, so advancing the runtime is what produces ticks.
 * Several tests fix the order of effects, such as listeners hearing of a new status before the
 * blind is reset, or an invalid value being refused while the old one stays.
 */
#include <gtest/gtest.h>

#include "TourneyFixture.h"
#include "tourney/model/ExtendedTimer.h"
#include "tourney/model/TourneyVocabulary.h"

namespace qx::tourney::test {
namespace {

TEST(TourneyVocabulary, ValidityIsExactText) {
    EXPECT_TRUE(TourneyStatus::isValid("REGISTRATION_FINISH"));
    EXPECT_TRUE(TourneyType::isValid("TIME_LIMIT"));
    // Wrong case and shortened words both fail: "STARTED" is not accepted for "TOURNEY_STARTED".
    for (const char* bad : {"", "registration", "Registration", "STARTED"}) {
        EXPECT_FALSE(TourneyStatus::isValid(bad)) << bad;
    }
    for (const char* bad : {"", "classic", "Knockout", "TURBO"}) {
        EXPECT_FALSE(TourneyType::isValid(bad)) << bad;
    }
}

class ClockTest : public ::testing::Test {
protected:
    TourneyFixture f;
    // Reads the time through f, which has to be declared, and so built, before the timer.
    ExtendedTimer timer{f.runtime, [this] { return f.now(); }};
    std::vector<double> ticks;
    // Each call adds one more listener writing to the same ticks, so a test removes the former one
    // before it listens again.
    ExtendedTimer::ListenerId listen() {
        return timer.addTickListener([this](double elapsed) { ticks.push_back(elapsed); });
    }
};

TEST_F(ClockTest, AcceptsAStartUpTo999MsAheadOnly) {
    listen();
    // Elapsed time is now minus start, so a start 999 ms ahead gives -999. The tick comes within
    // the call because a listener is already there.
    timer.setStartDateTime(f.now() + 999);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_DOUBLE_EQ(ticks[0], -999);
    // One millisecond more is refused. The clock has not moved in between, so the limit is exact.
    EXPECT_THROW(timer.setStartDateTime(f.now() + 1000), TimeError);
    EXPECT_THROW(timer.setStartDateTime(std::nan("")), TimeError);
    EXPECT_DOUBLE_EQ(timer.startDateTime(), f.now() + 999);  // the former start stays
}

TEST_F(ClockTest, TicksOnlyWithAValidStartThenEverySecondAndPausesWithoutListeners) {
    const auto id = listen();
    // A listener alone does not start the timer; it also needs a start time.
    EXPECT_TRUE(ticks.empty());
    EXPECT_FALSE(timer.isPlaying());
    timer.setStartDateTime(f.now() - 3000);
    EXPECT_EQ(ticks, (std::vector<double>{3000}));
    f.runtime.advance(2000);
    // One tick at once with 3000, then one for each of the 2 seconds. The last is near 5000, with
    // 20 ms allowed for the steps of the clock.
    ASSERT_EQ(ticks.size(), 3u);
    EXPECT_NEAR(ticks.back(), 5000, 20);
    // Removing the last listener pauses the timer but keeps the start time, which is why listening
    // again below ticks without a new start.
    timer.removeTickListener(id);
    EXPECT_FALSE(timer.isPlaying());
    f.runtime.advance(3000);
    EXPECT_EQ(ticks.size(), 3u);
    listen();
    EXPECT_EQ(ticks.size(), 4u);  // at once on resuming
    EXPECT_TRUE(timer.isPlaying());
    // A new delay ticks at once, giving 5 in all, and then 1000 ms at 500 ms each bring two more,
    // giving 7.
    timer.setDelay(500);
    EXPECT_EQ(ticks.size(), 5u);
    f.runtime.advance(1000);
    EXPECT_EQ(ticks.size(), 7u);
}

TEST(TourneyTableModel, DepositsAndTablesFollowTheRecord) {
    TourneyFixture f;
    // The first four values go into the record; the rest are what the model must make of them.
    struct Row {
        const char* kind;
        int minDeposit;
        int places, perTable;
        double maxDeposit;
        int tables, tablePlaces;
        bool multi;
    };
    // The expected maximum is the deposit plus 10%, or plus 30% for KNOCKOUT: 200 gives 220 or
    // 260, and 15 gives 16.5. With 0 places per table there is one table holding all places. The
    // table count is a whole division, so 20 places at 9 give 2 tables.
    for (const Row& row :
         {Row{"CLASSIC", 200, 9, 0, 220, 1, 9, false}, Row{"KNOCKOUT", 200, 9, 0, 260, 1, 9, false},
          Row{"CLASSIC", 15, 5, 0, 16.5, 1, 5, false}, Row{"CLASSIC", 200, 18, 9, 220, 2, 9, true},
          Row{"DOUBLE", 200, 20, 9, 220, 2, 9, true}}) {
        auto r = TourneyFixture::record(11, row.kind);
        r.name = "T";
        r.minDeposit = row.minDeposit;
        r.placesCount = row.places;
        r.tourneyTablePlaces = row.perTable;
        auto model = f.table(r);
        EXPECT_DOUBLE_EQ(model->maxDeposit(), row.maxDeposit) << row.kind << row.minDeposit;
        EXPECT_EQ(model->tablesCount(), row.tables);
        EXPECT_EQ(model->tablePlacesCount(), row.tablePlaces);
        EXPECT_EQ(model->isMultiTable(), row.multi);
        ASSERT_EQ(static_cast<int>(model->tables().size()), row.tables);
        if (row.multi) {
            // Until real tables arrive, a multi-table tourney holds placeholders named after the
            // tourney and numbered from 1, with id -1.
            EXPECT_EQ(model->tables()[0]->name(), "T-1");
            EXPECT_EQ(model->tables()[1]->name(), "T-2");
            EXPECT_EQ(model->tables()[1]->id(), -1);
            EXPECT_FALSE(model->tablesDataAreInit());
        } else {
            // A single-table tourney is its own only table, the very same object, so its table
            // data counts as ready from the start.
            EXPECT_EQ(model->tables()[0].get(), model->self());
            EXPECT_TRUE(model->tablesDataAreInit());
        }
    }
}

TEST(TourneyTableModel, BadRecordsFailInOrderAndBadWritesKeepTheOldValue) {
    TourneyFixture f;
    auto r = TourneyFixture::record();
    // Two fields are wrong at once. The message names the type, so that is checked before the
    // poker type.
    r.sngType = "TURBO";
    r.pokerType = "CHESS";
    EXPECT_EQ(errorOf([&] { f.table(r); }), "Tourney type is not valid: TURBO");
    r.sngType = "CLASSIC";
    EXPECT_EQ(errorOf([&] { f.table(r); }), "Invalid poker type: CHESS");
    r.pokerType = "HOLDEM";
    r.tourneyStatus = "OPEN";
    EXPECT_EQ(errorOf([&] { f.table(r); }), "Tourney status is not valid: OPEN");
    auto model = f.table();
    // The setters check as well, and they throw before writing, as the unchanged status and blind
    // below show.
    EXPECT_EQ(errorOf([&] { model->setStatus("registration"); }),
              "Tourney status is not valid: registration");
    EXPECT_EQ(errorOf([&] { model->setMinBlind(0); }), "Invalid min blind: 0");
    EXPECT_EQ(model->status(), "REGISTRATION");
    EXPECT_EQ(model->minBlind(), 10);
    EXPECT_EQ(errorOf([] { TourneyIconTextureName::getByType("classic"); }), "Invalid tourney type: classic");
    EXPECT_EQ(TourneyIconTextureName::getByType("HEADS_UP"), "notificationTourney_icon_HeadsUp");
}

TEST(TourneyTableModel, BlindsRiseAndFallBackToTheStartBlindWhenRegistrationReopens) {
    TourneyFixture f;
    auto model = f.table();
    std::vector<std::string> events;
    // Set inside the status listener, so it shows the blind at the moment of the event and not
    // after setStatus has returned.
    int blindSeenByStatusListener = 0;
    model->addEventListener("update_blinds", [&](events::Event&) { events.push_back("blinds"); });
    model->addEventListener("update_status", [&](events::Event&) {
        events.push_back("status " + model->status());
        blindSeenByStatusListener = model->minBlind();
    });
    model->setMinBlind(20);
    // The same value again raises no event; the second TOURNEY_STARTED below is ignored in the
    // same way.
    model->setMinBlind(20);
    model->setMinBlind(40);
    model->setStatus("TOURNEY_STARTED");
    model->setStatus("TOURNEY_STARTED");
    // Going back to REGISTRATION first dispatches the status event, when the blind is still 40,
    // and then resets the blind to 10.
    model->setStatus("REGISTRATION");
    EXPECT_EQ(blindSeenByStatusListener, 40);  // the listeners still see the raised blind
    EXPECT_EQ(model->minBlind(), 10);
    // Raising the blind during registration does not make 20 the new start blind; the next
    // reopening goes back to 10 again.
    model->setMinBlind(20);
    model->setStatus("TOURNEY_STARTED");
    model->setStatus("REGISTRATION");
    EXPECT_EQ(model->minBlind(), 10);  // 10 stays the start blind
    // Three "blinds" entries stand for the raises to 20, 40 and 20. The two resets to 10 add none,
    // so a view that listens only for update_blinds does not hear of them.
    EXPECT_EQ(events,
              (std::vector<std::string>{"blinds", "blinds", "status TOURNEY_STARTED", "status REGISTRATION",
                                        "blinds", "status TOURNEY_STARTED", "status REGISTRATION"}));
}

TEST(TourneyTableModel, ACloneHasFreshPlaceholdersTheSamePlayersAndNoStart) {
    TourneyFixture f;
    auto r = TourneyFixture::record();
    r.placesCount = 18;
    r.tourneyTablePlaces = 9;
    auto model = f.table(r);
    model->initPlayers({TourneyPlayerPrize{"a", "Ann", 1500, 0}, TourneyPlayerPrize{"b", "Bob", 0, 9}});
    model->setStartDateTime(f.now() - 1000);
    TourneyTableModel::Tables real{TourneyFixture::asTable(f.table(TourneyFixture::record(31))),
                                   TourneyFixture::asTable(f.table(TourneyFixture::record(32)))};
    int inits = 0;
    model->addEventListener("tourney_tables_init", [&](events::Event&) { ++inits; });
    // No list at all is ignored: no event, and the placeholders stay.
    model->initTablesData(std::nullopt);
    EXPECT_EQ(inits, 0);
    model->initTablesData(real);
    EXPECT_TRUE(model->tablesDataAreInit());

    // clone() hands over a raw pointer that the caller has to delete, so it goes straight into a
    // unique_ptr.
    auto copy = std::unique_ptr<table::ITableModel>(model->clone());
    auto* tourney = dynamic_cast<TourneyTableModel*>(copy.get());
    ASSERT_NE(tourney, nullptr);
    // The copy starts with placeholders again, although the original already has its real tables.
    EXPECT_FALSE(tourney->tablesDataAreInit());
    EXPECT_EQ(tourney->tables()[0]->id(), -1);
    ASSERT_EQ(tourney->players().size(), 2u);
    // The player objects are shared between the two models, but each has its own list. Changing a
    // player shows in both; replacing the list does not.
    EXPECT_EQ(tourney->players()[1].get(), model->players()[1].get());
    EXPECT_NE(&tourney->players(), &model->players());
    // NaN stands for an unknown start, and a comparison with == would never find it.
    EXPECT_TRUE(std::isnan(tourney->startDateTime()));
    EXPECT_EQ(tourney->status(), "REGISTRATION");
    EXPECT_DOUBLE_EQ(tourney->maxDeposit(), 220);

    // Unlike nullopt, an empty list is taken as data: it raises the event a second time, and the
    // tables count as not initialised afterwards.
    model->initTablesData(TourneyTableModel::Tables{});
    EXPECT_EQ(inits, 2);
    EXPECT_FALSE(model->tablesDataAreInit());
    int players = 0;
    model->addEventListener("tourney_players_update", [&](events::Event&) { ++players; });
    // An empty list clears the former players and still notifies the listeners once.
    model->initPlayers({});
    EXPECT_TRUE(model->players().empty());
    EXPECT_EQ(players, 1);
}

TEST(TourneyTableModel, TicksBeginWhenTheStartIsKnown) {
    TourneyFixture f;
    auto model = f.table();
    std::vector<double> ticks;
    // Only its address matters: it is the key under which the listener is added and later removed.
    int owner = 0;
    model->addTickListener(&owner, [&](double elapsed) { ticks.push_back(elapsed); });
    f.runtime.advance(3000);
    EXPECT_TRUE(ticks.empty());
    // 20 s is past the 999 ms the timer allows, so the call throws and no tick follows. A caller
    // that catches the error still finds the new time in the model.
    EXPECT_THROW(model->setStartDateTime(f.now() + 20000), TimeError);
    EXPECT_DOUBLE_EQ(model->startDateTime(), f.now() + 20000);  // stored all the same
    model->setStartDateTime(f.now() - 2000);
    EXPECT_EQ(ticks, (std::vector<double>{2000}));
    // One second more gives one tick beside the one that came at once with 2000.
    f.runtime.advance(1000);
    EXPECT_EQ(ticks.size(), 2u);
    model->removeTickListener(&owner);
    f.runtime.advance(3000);
    EXPECT_EQ(ticks.size(), 2u);
}

TEST(TourneyTableModel, FilterByKindKeepsOrderAndNoKindsKeepsNone) {
    TourneyFixture f;
    std::vector<std::shared_ptr<TourneyTableModel>> tables{f.table(TourneyFixture::record(1, "KNOCKOUT")),
                                                           f.table(TourneyFixture::record(2, "CLASSIC")),
                                                           f.table(TourneyFixture::record(3, "KNOCKOUT"))};
    // HEADS_UP matches no table and does no harm. Tables 1 and 3 are kept in their former order.
    const auto kept = TourneyTableModel::filterByTourneyType(tables, {"KNOCKOUT", "HEADS_UP"});
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0]->id(), 1);
    EXPECT_EQ(kept[1]->id(), 3);
    // An empty list of kinds means that nothing matches, not that the filter is off.
    EXPECT_TRUE(TourneyTableModel::filterByTourneyType(tables, {}).empty());
}

}  // namespace
}  // namespace qx::tourney::test
