/*
 * Checks the lookups that turn raw strings, numbers and pairs of flags into the kinds of rooms and
 * tables. An unknown single value gives an empty result, while a pair of flags that selects
 * nothing throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "table/session/kinds/TableKinds.h"

namespace qx::table::test {
namespace {

// ALL is a valid value but not a listed level: isValid accepts it, while the lookup by value and
// the length of 4 leave it out. Names are case-sensitive.
TEST(TableKindsTest, RoomTypeListsFourLevelsAndKnowsAll) {
    EXPECT_EQ(room_type::length, 4);
    EXPECT_EQ(room_type::getTypeByValue("MIDDLE"), RoomType::MIDDLE);
    EXPECT_EQ(room_type::getTypeById(4), RoomType::HIGH);
    EXPECT_EQ(room_type::getTypeByValue("ALL"), std::nullopt);
    EXPECT_EQ(room_type::getTypeById(-1), std::nullopt);
    EXPECT_EQ(room_type::getTypeById(5), std::nullopt);
    EXPECT_EQ(room_type::getTypeByValue("small"), std::nullopt);
    EXPECT_TRUE(room_type::isValid("ALL"));
    EXPECT_TRUE(room_type::isValid("HIGH"));
    EXPECT_FALSE(room_type::isValid("LOW"));
    EXPECT_EQ(room_type::value(RoomType::ALL), "ALL");
}

TEST(TableKindsTest, IntKindsByValueAndByFlags) {
    EXPECT_EQ(table_type::getTypeByValue(-1), TableType::ANY);
    EXPECT_EQ(table_type::getTypeByValue(2), std::nullopt);
    EXPECT_EQ(place_type::getTypeByValue(5), PlaceType::FIVE);
    EXPECT_EQ(place_type::getTypeByValue(3), std::nullopt);
    EXPECT_EQ(video_type::getTypeByValue(1), VideoType::IS_VIDEO);
    EXPECT_FALSE(video_type::isValid(2));

    EXPECT_EQ(table_type::getTypeByBool(true), TableType::FAST);
    EXPECT_EQ(video_type::getTypeByBool(false), VideoType::NOT_VIDEO);
    // Each flag admits one kind, so both together mean ANY and one alone names its own kind. With
    // neither set there is no kind to return.
    EXPECT_EQ(table_type::getTypeByValues(true, true), TableType::ANY);
    EXPECT_EQ(table_type::getTypeByValues(true, false), TableType::NORMAL);
    EXPECT_EQ(place_type::getTypeByValues(false, true), PlaceType::NINE);
    EXPECT_EQ(place_type::getTypeByValues(true, true), PlaceType::ANY);
    EXPECT_THROW(table_type::getTypeByValues(false, false), std::invalid_argument);
    EXPECT_THROW(place_type::getTypeByValues(false, false), std::invalid_argument);

    EXPECT_EQ(toString(PlaceType::ANY), "-1");
    EXPECT_EQ(toString(PlaceType::NINE), "9");
}

}  // namespace
}  // namespace qx::table::test
