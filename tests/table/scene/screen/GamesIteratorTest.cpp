/*
 * Checks the ring of table ids that the swipes walk through: adding skips ids already present,
 * stepping wraps at both ends, and clearing keeps the position.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "table/scene/screen/GamesIterator.h"

namespace qx::table::scene {
namespace {

TEST(GamesIterator, WrapsBothWaysAndKeepsIdsDistinct) {
    struct Case {
        std::vector<int> moves;  // +1 next, -1 prev
        std::uint32_t current;
        std::int32_t position;
    };
    // Four steps back from position 0 go 2, 1, 0, 2 and end on 13.
    const Case cases[] = {
        {{}, 7, 0},
        {{+1}, 11, 1},
        {{-1}, 13, 2},         // below 0: the last
        {{+1, +1, +1}, 7, 0},  // past the end: the first
        {{-1, -1, -1, -1}, 13, 2},
    };
    for (const Case& c : cases) {
        GamesIterator list;
        for (std::uint32_t id : {7u, 11u, 7u, 13u, 11u}) {
            list.addGame(id);
        }
        ASSERT_EQ(list.ids(), (std::vector<std::uint32_t>{7, 11, 13}));
        for (int move : c.moves) {
            move > 0 ? list.next() : list.prev();
        }
        EXPECT_EQ(list.current(), c.current) << ::testing::PrintToString(c.moves);
        EXPECT_EQ(list.position(), c.position) << ::testing::PrintToString(c.moves);
    }
}

TEST(GamesIterator, ClearKeepsThePositionAndAnEmptyListIsAnError) {
    GamesIterator list;
    // The inner catch compares the text and throws on, so that the outer macro can still check the
    // type.
    EXPECT_THROW(
        {
            try {
                list.current();
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(), "Empty ids");
                throw;
            }
        },
        std::logic_error);
    list.addGame(1);
    list.addGame(2);
    list.next();
    list.clear();
    // The position outlives the ids, so it can point at nothing until enough are added. Here 1
    // picks 6 out of 5, 6, 7.
    EXPECT_EQ(list.position(), 1);
    list.addGame(5);
    list.addGame(6);
    list.addGame(7);
    EXPECT_EQ(list.current(), 6u);
}

}  // namespace
}  // namespace qx::table::scene
