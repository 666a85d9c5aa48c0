/*
 * Checks the mini-game rules through direct calls: the bet a blind starts with, how a bet drops to
 * fit the balance, how card numbers map to suit, colour and rank, and where the wheel stops. Bets
 * and wheel stops come from tables of cases. The card rounds draw from a seeded generator and feed
 * each shown card back into the round, which the next draw depends on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "miniGames/model/BetUtil.h"
#include "miniGames/model/cards/CardsUtil.h"
#include "miniGames/model/wheel/WheelRules.h"
#include "miniGames/service/GameCommands.h"

namespace qx::miniGames::test {
namespace {

TEST(BetRules, TheTablesBlindGivesTheStartBet) {
    struct Case {
        std::uint32_t blind;
        std::uint32_t bet;
    };
    for (const Case& c :
         {Case{0, 1000}, Case{150, 5000}, Case{199, 5000}, Case{200, 10000}, Case{999, 10000},
          Case{1000, 20000}, Case{2499, 20000}, Case{2500, 50000}, Case{49999, 50000}, Case{50000, 100000}}) {
        SCOPED_TRACE(c.blind);
        // The function returns an index into chipBets, so the amount is looked up before
        // comparing. A blind equal to a threshold already takes the higher bet: 199 gives 5000 and
        // 200 gives 10000.
        EXPECT_EQ(BetUtil::chipBets()[BetUtil::getStartBetIdByMinBlind(c.blind)], c.bet);
    }
}

TEST(BetRules, ABetTheBalanceDoesNotCoverIsLoweredToTheHighestCovered) {
    struct Case {
        std::int32_t currency;
        std::uint32_t index;
        double balance;
        std::uint32_t lowered;
    };
    for (const Case& c : {Case{0, 1, 3000, 0}, Case{0, 1, 5000, 1}, Case{0, 7, 499999, 5},
                          Case{0, 6, 500000, 6}, Case{0, 3, 0, 0}, Case{0, 3, 999, 0}, Case{3, 5, 60, 4},
                          Case{3, 2, 1, 0}, Case{3, 5, std::nan(""), 0}}) {
        SCOPED_TRACE(::testing::Message() << c.currency << " " << c.index << " " << c.balance);
        // A balance equal to the bet covers it: 500000 keeps index 6, while 499999 drops index 7
        // to 5. When no bet is covered, or the balance is not a number, the result is still index
        // 0.
        EXPECT_EQ(BetUtil::decreaseToBalance(c.currency, c.index, c.balance), c.lowered);
    }
    EXPECT_EQ(BetUtil::getBetsCountByCurrencyId(0), 8u);
    EXPECT_EQ(BetUtil::getBetsCountByCurrencyId(3), 6u);
}

TEST(CardRules, ColoursRanksAndRefusals) {
    // Cards are numbered suit by suit, thirteen to a suit, with ranks rising from 2. So 8 is a ten
    // of suit 0, and 51 = 3 * 13 + 12 is the ace of suit 3.
    EXPECT_EQ(CardsUtil::getCardRank(8), "10");
    EXPECT_EQ(CardsUtil::getCardRank(51), "A");
    EXPECT_EQ(CardsUtil::getCardColor(12), CardsUtil::COLOR_BLACK);
    EXPECT_EQ(CardsUtil::getCardColor(13), CardsUtil::COLOR_RED);
    EXPECT_EQ(CardsUtil::getCardColor(38), CardsUtil::COLOR_RED);
    EXPECT_EQ(CardsUtil::getCardColor(39), CardsUtil::COLOR_BLACK);
    EXPECT_STREQ(CardsUtil::suitWord(3), "peaks");
    EXPECT_THROW(CardsUtil::getCardBySuitAndRank(4, 0), std::invalid_argument);
    EXPECT_THROW(CardsUtil::getRandomCardBySuit(-1, [](int a, int) { return a; }), std::invalid_argument);
    for (std::int32_t bad : {-1, 52, 1000}) {
        EXPECT_FALSE(recolouredCard(bad)) << bad;
    }
}

// Seeded rounds of four: a card is never shown twice in a round and keeps its suit.
TEST(CardRules, TenThousandRoundsRepeatNoCardAndKeepTheSuit) {
    std::mt19937 engine(20261229);
    auto randomInt = [&engine](int min, int max) {
        return std::uniform_int_distribution<int>(min, max)(engine);
    };
    for (int r = 0; r < 10000; ++r) {
        CardsStoredGameData round;
        for (int i = 0; i < 4; ++i) {
            // The server's cards, recoloured as the command does: only hearts and spades.
            const std::int32_t drawn = *recolouredCard(randomInt(0, 51));
            // The draw has to come before addCard, because the round would otherwise already hold
            // the card and the next assertion would fail.
            const std::int32_t shown = CardsUtil::unseenCard(drawn, round, randomInt);
            ASSERT_FALSE(round.cardExists(shown));
            ASSERT_EQ(CardsUtil::getSuitByValue(shown), CardsUtil::getSuitByValue(drawn));
            round.addCard(shown);
        }
        ASSERT_TRUE(round.allCardsOpened());
    }
}

TEST(WheelRules, SlowDownsLandOnTheChosenSector) {
    struct Case {
        std::int32_t multiplier;
        int sector;
        double target, duration, rest;
    };
    for (const Case& c : {Case{2, 0, 24.9757, 3.4533, -0.1571}, Case{0, 1, 24.6615, 3.4315, -0.4712},
                          Case{5, 2, 24.3473, 3.4095, -0.7854}, Case{10, 4, 23.7190, 3.3653, -1.4137}}) {
        SCOPED_TRACE(c.multiplier);
        ASSERT_EQ(WheelRules::sectorOf(c.multiplier), c.sector);
        const auto slow = WheelRules::slowDown(WheelRules::TOP_SPEED, c.sector);
        EXPECT_NEAR(slow.target, c.target, 1e-4);
        EXPECT_NEAR(slow.duration, c.duration, 1e-4);
        // The rest angle is the middle of the sector, counted backwards in steps of 2 pi / 20.
        // Sector 0 rests at -0.1571, half a step, and sector 4 at -4.5 steps = -1.4137. The target
        // is that angle plus four full turns: 25.1327 - 0.1571 = 24.9757.
        EXPECT_NEAR(WheelRules::normalize(slow.target), c.rest, 1e-4);
    }
    EXPECT_FALSE(WheelRules::sectorOf(3));
    // The table reads the same backwards: the last game's angle shows sector 19 - w.
    for (int i = 0; i < WheelRules::LOTS_NUM; ++i) {
        EXPECT_EQ(WheelRules::MULTIPLIERS[static_cast<std::size_t>(i)],
                  WheelRules::MULTIPLIERS[static_cast<std::size_t>(19 - i)]);
    }
}

}  // namespace
}  // namespace qx::miniGames::test
