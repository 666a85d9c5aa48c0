/*
 * Checks how layouts written in asset units turn into sizes and points in table units.
 * TableLayouts::parse reads the board size, the example heights and the named layouts from JSON,
 * and a GameObjectDescriptor measures the table picture in init() and derives one scale factor per
 * axis. A MetaTable then finds its layout by seat count, video and VIP flag and brings its points
 * to table units with those factors. The order matters: until init() has run, sizes and points are
 * NaN. Some cases use the small inline board, others the embedded asset.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <tuple>

#include "table/model/TableFixture.h"
#include "table/scene/table/GameObjectDescriptor.h"
#include "table/scene/table/MetaTable.h"

namespace qx::table::scene {
namespace {

// A board of 1000 x 500 asset units; "usual_2" also holds a third seat's objects, which
// a 2-seat table must not read.
constexpr const char* kLayouts = R"({
  "board": {"width": 1000, "height": 500},
  "examples": {
    "handCardExample": {"height": 60}, "handOpenCardExample": {"height": 84},
    "boardCardExample": {"height": 90}, "dealerChipExample": {"height": 30},
    "betContainerExample": {"height": 20}
  },
  "layouts": {
    "usual_2": {
      "seat0": [300, 100], "sight0": [500, 200], "bet0": [320, 120], "pot0": [400, 300], "cards0": [310, 110],
      "chair0": [290, 90], "dealer0": [330, 130],
      "seat1": [700, 100], "sight1": [500, 200], "bet1": [680, 120], "pot1": [600, 300], "cards1": [690, 110],
      "chair1": [710, 90], "dealer1": [670, 130],
      "seat2": [1, 1],
      "croupierPoint": [500, 40], "croupierSprite": [500, -20], "flop": [500, 220]
    },
    "video_5": {"seat0": [1, 1]}
  }
})";

// The descriptor's callback captures this and reads table when init() runs, so a test can change
// table after construction but must not copy or move the struct. layouts comes before descriptor
// because the descriptor's initialiser uses it.
struct Metrics {
    std::shared_ptr<const TableLayouts> layouts =
        std::make_shared<const TableLayouts>(TableLayouts::parse(kLayouts));
    // Counts the calls of the measuring callback, which shows whether a second init() measures
    // again.
    int measured = 0;
    qx::scene::Point table{500, 250};
    GameObjectDescriptor descriptor{layouts, [this] {
                                        ++measured;
                                        return table;
                                    }};
};

// The VIP flag counts only together with video: 5 seats with VIP but no video still give
// "usual_5". Seat counts are not rounded to a neighbour, so 6 throws.
TEST(TableLayoutLabel, FollowsSeatsVideoAndVipAtVideoTablesOnly) {
    const std::tuple<int, bool, bool, const char*> cases[] = {
        {2, false, false, "usual_2"},   {5, false, false, "usual_5"},   {9, false, false, "usual_9"},
        {2, true, false, "video_2"},    {5, true, false, "video_5"},    {9, true, false, "video_9"},
        {2, true, true, "vip_video_2"}, {5, true, true, "vip_video_5"}, {9, true, true, "vip_video_9"},
        {5, false, true, "usual_5"},
    };
    for (const auto& [seats, video, vip, label] : cases) {
        EXPECT_EQ(layoutLabel(seats, video, vip), label) << seats << video << vip;
    }
    EXPECT_THROW(layoutLabel(6, false, false), std::invalid_argument);
}

// With a 1000 x 500 board on a 500 x 250 picture both factors are 2, so the board card's 90
// becomes 45. Card widths are two thirds of the height: 45 gives 30, 30 gives 20 and 42 gives 28.
TEST(GameObjectDescriptorMetrics, AreTheExamplesInTableUnitsAndReadOnce) {
    Metrics m;
    // NaN compares unequal even to itself, so the unset state needs isnan and not EXPECT_EQ.
    EXPECT_TRUE(std::isnan(m.descriptor.boardCardHeight()));
    m.descriptor.init();
    EXPECT_EQ(m.descriptor.xScaleDiff(), 2);
    EXPECT_EQ(m.descriptor.yScaleDiff(), 2);
    EXPECT_EQ(m.descriptor.boardCardHeight(), 45);
    EXPECT_EQ(m.descriptor.boardCardWidth(), 30);
    EXPECT_EQ(m.descriptor.handCardHeight(), 30);
    EXPECT_EQ(m.descriptor.handCardWidth(), 20);
    EXPECT_EQ(m.descriptor.handOpenCardHeight(), 42);
    EXPECT_EQ(m.descriptor.handOpenCardWidth(), 28);
    EXPECT_EQ(m.descriptor.dealerChipSize(), 15);
    EXPECT_EQ(m.descriptor.betContainerHeight(), 10);
    EXPECT_DOUBLE_EQ(m.descriptor.chipSize(), 11);

    // A later init() keeps the first measurement: the callback is not called again and the width
    // stays 500, although the picture now reports 100.
    m.table = {100, 100};
    m.descriptor.init();
    EXPECT_EQ(m.measured, 1);
    EXPECT_EQ(m.descriptor.tableWidth(), 500);
}

// With unequal factors a card keeps its proportions, because its width comes from its scaled
// height: 90 / 4 = 22.5, and two thirds of that is 15. Dividing by the horizontal factor would
// stretch it.
TEST(GameObjectDescriptorMetrics, SizesFollowTheVerticalFactorAlone) {
    Metrics m;
    m.table = {500, 125};  // factors 2 across, 4 down
    m.descriptor.init();
    EXPECT_EQ(m.descriptor.boardCardHeight(), 22.5);
    EXPECT_EQ(m.descriptor.boardCardWidth(), 15);
    // Positions, unlike sizes, use both factors: seat0 at (300, 100) becomes (300 / 2, 100 / 4) =
    // (150, 25).
    MetaTable table(m.descriptor, *m.layouts, 2, false, false);
    EXPECT_EQ(table.seatPositions()[0].x, 150);
    EXPECT_EQ(table.seatPositions()[0].y, 25);
}

// A width of 0 would leave no usable scale factor, so init() throws. The failed descriptor still
// counts as the one instance, so a test can hold just one descriptor at a time.
TEST(GameObjectDescriptorMetrics, RefusesATablePictureWithoutSizeAndASecondInstance) {
    Metrics m;
    m.table = {0, 250};
    EXPECT_THROW(m.descriptor.init(), std::runtime_error);
    try {
        GameObjectDescriptor second(m.layouts, [] { return qx::scene::Point{1, 1}; });
        FAIL() << "a second descriptor was made";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Singleton... use getInstance()");
    }
}

// The seat count decides how many objects are read, so the third seat in "usual_2" is left out of
// the lists. Points may lie off the board: the croupier sprite's y of -20 becomes -10. The deck
// takes its height from "flop", 220 / 2 = 110.
TEST(MetaTableLayout, ReadsEachSeatOfItsCountInTableUnits) {
    Metrics m;
    m.descriptor.init();
    MetaTableFactory factory(m.descriptor, m.layouts);
    const auto made = factory.createMetaTable(2, false, false);
    // The cast is to a reference, so a factory result of another type throws std::bad_cast instead
    // of giving a null pointer.
    const auto& table = dynamic_cast<const MetaTable&>(*made);
    ASSERT_EQ(table.seatPositions().size(), 2u);
    EXPECT_EQ(table.seatPositions()[0].x, 150);
    EXPECT_EQ(table.seatPositions()[0].y, 50);
    EXPECT_EQ(table.seatPositions()[1].x, 350);
    EXPECT_EQ(table.chairPositions()[1].x, 355);
    EXPECT_EQ(table.dealerPositions()[0].y, 65);
    EXPECT_EQ(table.potPositions().size(), 2u);
    EXPECT_EQ(table.pocketCardPositions()[1].x, 345);
    EXPECT_EQ(table.croupierSpritePosition().y, -10);
    EXPECT_EQ(table.deckPosition().y, 110);
    EXPECT_EQ(table.placesCount(), 2);
}

TEST(MetaTableLayout, BeforeTheMetricsEveryPointIsUnsetAndAMissingObjectIsNamed) {
    Metrics m;
    MetaTable early(m.descriptor, *m.layouts, 2, false, false);
    EXPECT_TRUE(std::isnan(early.seatPositions()[0].x));
    m.descriptor.init();
    try {
        // "video_5" holds nothing but seat0, yet the error names seat1 and not sight0: the seat
        // points of the whole table are read before the next kind of object. A change of the
        // reading order changes this message.
        MetaTable broken(m.descriptor, *m.layouts, 5, true, false);
        FAIL() << "a layout without its objects was read";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "table layouts: video_5 has no seat1");
    }
    // Here the layout itself is absent, as the inline asset has no "usual_9"; the exception type
    // is the same as for an absent object.
    EXPECT_THROW(MetaTable(m.descriptor, *m.layouts, 9, false, false), std::runtime_error);
}

// Building a MetaTable reads its objects, so a construction that does not throw proves the layout
// complete. The picture size only has to be non-zero here, since no coordinates are compared.
TEST(MetaTableLayout, TheShippedAssetHoldsEveryObjectOfTheNineLayouts) {
    auto layouts = embeddedTableLayouts();
    GameObjectDescriptor descriptor(layouts, [] { return qx::scene::Point{400, 176}; });
    descriptor.init();
    EXPECT_GT(descriptor.boardCardHeight(), 0);
    for (int seats : {2, 5, 9}) {
        // Three seat counts times three kinds make the nine layouts. VIP without video is left out
        // because it shares the usual layout.
        for (auto [video, vip] : {std::pair{false, false}, {true, false}, {true, true}}) {
            EXPECT_NO_THROW(MetaTable(descriptor, *layouts, seats, video, vip))
                << layoutLabel(seats, video, vip);
        }
    }
}

// The room draws a game's table from what the game says of its kind.
TEST(MetaTableLayout, AGameGetsTheLayoutOfItsTablesSeatsVideoAndVipFlag) {
    auto layouts = embeddedTableLayouts();
    GameObjectDescriptor descriptor(layouts, [] { return qx::scene::Point{400, 176}; });
    descriptor.init();
    const MetaTableFactory factory(descriptor, layouts);
    table::test::TableFixture t(false);
    // A game that was instantiated but not given a table through initGame yields a null layout and
    // no exception, so callers have to check the result.
    EXPECT_EQ(factory.createMetaTable(*t.injector.instantiate<PokerGameModel>()), nullptr)
        << "a game without its table has no layout";
    struct Case {
        int places;
        bool video, vip;
    };
    // The last case has VIP without video: it is drawn from "usual_2", but isVIP() must still
    // report true. The flag is kept even where it does not choose the layout.
    for (const Case c : {Case{9, true, true}, Case{5, true, false}, Case{2, false, true}}) {
        SCOPED_TRACE(layoutLabel(c.places, c.video, c.vip));
        t.table->places = c.places;
        t.table->isVideo = c.video;
        auto game = t.injector.instantiate<PokerGameModel>();
        game->initGame(t.table, c.vip);
        const auto layout = factory.createMetaTable(*game);
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->placesCount(), c.places);
        EXPECT_EQ(layout->video(), c.video);
        EXPECT_EQ(layout->isVIP(), c.vip);
        const MetaTable expected(descriptor, *layouts, c.places, c.video, c.vip);
        EXPECT_EQ(layout->seatPositions(), expected.seatPositions());
        // Seat indexes start at 0, so the last seat of 9 is 8, and 9 itself must throw rather than
        // read past the lists.
        const SeatPoints last = layout->seatPointsOf(static_cast<std::size_t>(c.places - 1));
        EXPECT_EQ(last.seat, expected.seatPositions().back());
        EXPECT_EQ(last.chair, expected.chairPositions().back());
        EXPECT_EQ(last.croupier, expected.croupierPointPosition());
        EXPECT_THROW(layout->seatPointsOf(static_cast<std::size_t>(c.places)), std::out_of_range);
    }
}

// In order: a root that is not an object, a board without width, an example without a height, a
// point with one coordinate, and text that is not JSON. All must surface as std::runtime_error, so
// a caller needs one catch for a bad asset.
TEST(TableLayoutsParse, RefusesMalformedAssets) {
    const char* bad[] = {
        "[]",
        R"({"board": {"width": 0, "height": 1}, "examples": {}, "layouts": {}})",
        R"({"board": {"width": 1, "height": 1}, "examples": {"e": {}}, "layouts": {}})",
        R"({"board": {"width": 1, "height": 1}, "examples": {}, "layouts": {"usual_2": {"seat0": [1]}}})",
        "not json",
    };
    for (const char* json : bad) {
        EXPECT_THROW(TableLayouts::parse(json), std::runtime_error) << json;
    }
}

}  // namespace
}  // namespace qx::table::scene
