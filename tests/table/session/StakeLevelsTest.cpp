/*
 * Checks how a list of small blinds becomes four stake levels and how a bet is matched back to
 * one. The lowest level is built from the first two blinds, and each later level takes the next
 * three, so the length of the list decides how many levels are set. In the expected figures the
 * minimum deposit is 80 times a level's first blind, and the maximum is 400 times its last. The
 * final test covers the step before this, where a server reply is turned into blind models or
 * refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "server/providers/IGameProvider.h"
#include "table/session/blinds/GameInfoService.h"

namespace qx::table::test {
namespace {

std::vector<BlindModel> blinds(std::initializer_list<std::int32_t> smallBlinds) {
    std::vector<BlindModel> out;
    for (std::int32_t b : smallBlinds) {
        out.emplace_back(b);
    }
    return out;
}

// Expected figures of one level. They are whole numbers that a double holds exactly, so plain
// equality is enough.
struct LevelRow {
    RoomType type;
    double minBet, minDeposit, midDeposit, maxDeposit;
};

void expectLevels(const StakeLevels& levels, const std::vector<LevelRow>& rows) {
    for (const LevelRow& row : rows) {
        // Names the level in a failure message, since the same four checks run for every row.
        SCOPED_TRACE(std::string(room_type::value(row.type)));
        const StakeLevel& l = levels.level(row.type);
        EXPECT_EQ(l.minBet, row.minBet);
        EXPECT_EQ(l.minDeposit, row.minDeposit);
        EXPECT_EQ(l.midDeposit, row.midDeposit);
        EXPECT_EQ(l.maxDeposit, row.maxDeposit);
    }
}

TEST(StakeLevelsTest, ElevenKeptBlindsFillTheFourLevelsInTriples) {
    // The provider is null because the blinds are handed over directly below and nothing is
    // fetched.
    GameInfoService service(std::shared_ptr<server::IGameProvider>{});
    EXPECT_FALSE(service.blindsAvailable());
    EXPECT_FALSE(service.stakeLevels().level(RoomType::SMALL).isSet());

    // Thirteen blinds go in and eleven stay: 10 and 25 are dropped, which leaves 50 in front.
    service.setBlindsConfigModel(
        blinds({10, 25, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000}));

    EXPECT_TRUE(service.blindsAvailable());
    ASSERT_EQ(service.blinds().size(), 11u);
    EXPECT_EQ(service.blinds().front().minBet(), 50);
    // SMALL uses 50 and 100: 50 * 80 = 4000 serves as both minimum and middle deposit. MIDDLE uses
    // 200, 500 and 1000: 200 * 80 = 16000, 500 * 80 = 40000 and 1000 * 400 = 400000. BIG and HIGH
    // repeat this with the next two triples.
    expectLevels(service.stakeLevels(), {
                                            {RoomType::SMALL, 50, 4000, 4000, 100 * 400},
                                            {RoomType::MIDDLE, 200, 16000, 40000, 1000 * 400},
                                            {RoomType::BIG, 2000, 160000, 400000, 10000 * 400},
                                            {RoomType::HIGH, 20000, 1600000, 4000000, 100000 * 400},
                                        });
    // ALL is not one of the filled levels, so it stays unset even with a full list.
    EXPECT_FALSE(service.stakeLevels().level(RoomType::ALL).isSet());
}

TEST(StakeLevelsTest, LevelsNoWholeTripleReachesStayUnset) {
    StakeLevels levels;
    // Eight blinds are 2 + 3 + 3, which fills SMALL, MIDDLE and BIG and leaves nothing for HIGH.
    levels.fill(blinds({50, 100, 200, 500, 1000, 2000, 5000, 10000}));
    EXPECT_TRUE(levels.level(RoomType::BIG).isSet());
    EXPECT_FALSE(levels.level(RoomType::HIGH).isSet());
    // A huge bet matches the highest level that is set, here BIG. The next type is still HIGH
    // although that level is unset, so a caller must check isSet before using its figures.
    EXPECT_EQ(levels.getTypeByMinBet(1e9), RoomType::BIG);
    EXPECT_EQ(levels.getNextTypeByMinBet(1e9), RoomType::HIGH);

    // More than four triples: the levels end at HIGH.
    StakeLevels many;
    // The groups are 50-60, 70-90, 100-120 and 130-150, so HIGH starts at 130 and the blinds from
    // 160 on go unused.
    many.fill(blinds({50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180, 190}));
    EXPECT_EQ(many.level(RoomType::HIGH).minBet, 130);
}

TEST(StakeLevelsTest, LookUpsBySmallBlind) {
    StakeLevels levels;
    struct Row {
        double bet;
        RoomType type, prev, next;
    };
    // Unset levels answer SMALL.
    EXPECT_EQ(levels.getTypeByMinBet(1e9), RoomType::SMALL);

    levels.fill(blinds({50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000}));
    // A level begins exactly at its minimum bet: 199 is still SMALL and 200 is MIDDLE. Neighbours
    // stop at the ends, so SMALL is its own previous type and HIGH its own next. A bet below the
    // lowest level, or NaN, which fails every comparison, answers SMALL.
    const Row rows[] = {
        {10, RoomType::SMALL, RoomType::SMALL, RoomType::MIDDLE},
        {50, RoomType::SMALL, RoomType::SMALL, RoomType::MIDDLE},
        {199, RoomType::SMALL, RoomType::SMALL, RoomType::MIDDLE},
        {200, RoomType::MIDDLE, RoomType::SMALL, RoomType::BIG},
        {2000, RoomType::BIG, RoomType::MIDDLE, RoomType::HIGH},
        {20000, RoomType::HIGH, RoomType::BIG, RoomType::HIGH},
        {std::nan(""), RoomType::SMALL, RoomType::SMALL, RoomType::MIDDLE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.bet);
        EXPECT_EQ(levels.getTypeByMinBet(row.bet), row.type);
        EXPECT_EQ(levels.getPrevTypeByMinBet(row.bet), row.prev);
        EXPECT_EQ(levels.getNextTypeByMinBet(row.bet), row.next);
    }
}

TEST(StakeLevelsTest, RepliesBecomeBlindModels) {
    struct Row {
        const char* body;
        std::vector<double> minBets;  // empty: a bad reply
    };
    // Fractions are cut off, so 75.9 becomes 75, and the order of the reply is kept. A 10 survives
    // beside larger blinds, but a list with nothing from 50 up is refused, as are an empty list
    // and a missing field. The oversized 1e300 is left out without spoiling the 50 next to it.
    const Row rows[] = {
        {R"({"tableBlindes":[75.9, 10, 100]})", {75, 10, 100}},
        {R"({"tableBlindes":[]})", {}},
        {R"({"tableBlindes":[10, 49.9]})", {}},
        {R"({"tableBlindes":[1e300, 50]})", {50}},
        {R"({})", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.body);
        server::records::DecodeReport report;
        auto contract = server::records::decode<BlindsContract>(nlohmann::json::parse(row.body), report);
        // A reply may fail in decoding or in conversion; both end as an empty optional, so one
        // check covers them.
        auto models = contract ? blindModelsFromContract(*contract) : std::nullopt;
        if (row.minBets.empty()) {
            EXPECT_FALSE(models.has_value());
            // A refused reply has no models to compare, and the checks below would dereference an
            // empty optional.
            continue;
        }
        ASSERT_TRUE(models.has_value());
        ASSERT_EQ(models->size(), row.minBets.size());
        for (std::size_t i = 0; i < row.minBets.size(); ++i) {
            EXPECT_EQ((*models)[i].minBet(), row.minBets[i]);
            // The big blind is twice the small one after the fraction is cut, so 75.9 gives 150
            // and not 151.8.
            EXPECT_EQ((*models)[i].maxBet(), 2 * row.minBets[i]);
        }
    }
}

}  // namespace
}  // namespace qx::table::test
