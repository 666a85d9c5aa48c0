/*
 * Pins the lookup by text of the poker and game types, the order of their value lists, and the
 * split between cash tables and tourneys.
 */
#include <gtest/gtest.h>

#include "table/model/enums/GameEnums.h"

namespace qx::table {
namespace {

TEST(PokerType, LooksUpExactValuesOnly) {
    EXPECT_EQ(PokerType::getTypeByValue("HOLDEM"), &PokerType::HOLDEM);
    EXPECT_EQ(PokerType::getTypeByValue("OMAHA"), &PokerType::OMAHA);
    EXPECT_EQ(PokerType::getTypeByValue("holdem"), nullptr);
    EXPECT_TRUE(PokerType::isValid("HOLDEM"));
    // ANY stands first in values() and still does not count as valid.
    EXPECT_FALSE(PokerType::isValid("ANY"));
    EXPECT_EQ(PokerType::values()[0]->toString(), "ANY");
    EXPECT_EQ(PokerType::values()[2], &PokerType::OMAHA);
}

TEST(GameType, TellsTourneysFromCashTables) {
    EXPECT_EQ(GameType::getTypeByValue("SIT_N_GO"), &GameType::SIT_N_GO);
    EXPECT_EQ(GameType::getTypeByValue("regular"), nullptr);
    EXPECT_FALSE(GameType::isValid("ANY"));
    EXPECT_TRUE(GameType::isValid("SHOOTOUT"));
    // Anything but the exact text REGULAR counts as a tourney, the empty string and unknown words
    // included.
    for (const char* value : {"SIT_N_GO", "SHOOTOUT", "ANY", "", "whatever"}) {
        EXPECT_TRUE(GameType::isTourneyTypeValue(value)) << value;
        EXPECT_FALSE(GameType::isRegularTypeValue(value)) << value;
    }
    EXPECT_FALSE(GameType::isTourneyTypeValue("REGULAR"));
    EXPECT_EQ(GameType::values().size(), 4u);
}

}  // namespace
}  // namespace qx::table
