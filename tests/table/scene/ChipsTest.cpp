/*
 * Checks the chips that show money on the table: pooled chips and their textures, the stack with
 * its plate and amount label, and the bet, collect and tips flights. The fixture puts one stack on
 * one layer and hands both to the behaviours, so a chip in flight is a child of the layer and a
 * landed one is a child of the stack. Tests step time with advance and look just before and at the
 * moment a flight ends. After each test the pool must count no chip as out, so a test has to give
 * back what it took.
 */
#include <gtest/gtest.h>

#include "table/scene/chips/ChipBehaviours.h"
#include "table/scene/chips/StackOfChips.h"
#include "table/scene/common/SceneFixture.h"

namespace qx::table::scene {
namespace {

using testing::SceneFixture;

const qx::scene::Point kSeat{100, 400};
const qx::scene::Point kBet{200, 300};
const qx::scene::Point kCroupier{500, 100};

struct ChipsTest : SceneFixture {
    ChipsFactory& chips() { return world.chips; }
    qx::scene::Container layer;
    // Must stay below layer: members are initialised in order of declaration, and this initialiser
    // already calls layer.addChild.
    StackOfChips& stack = layer.addChild(world.chips.createStackOfChips(kBet));
    SeatChipFlights flights(qx::scene::Point from, qx::scene::Point to) {
        return {layer, stack, from, to, world.chips, world.tweens, &world.sounds};
    }
    std::string label() const { return stack.amountLabel() ? stack.amountLabel()->text() : "<none>"; }
    void TearDown() override {
        // A chip lying on the stack still counts as out, so the stack is emptied before the count.
        stack.clear();
        EXPECT_EQ(chips().outCount(), 0u) << "a chip was not given back";
    }
};

TEST_F(ChipsTest, AChipShowsTheLargestDenominationItsAmountReaches) {
    // The denomination is the largest one not above the amount: 24 stays on 10, while 25 reaches
    // 25 exactly. Amounts below 1 and NaN fall back to the lowest chip.
    const std::pair<double, const char*> rows[] = {
        {0, "chips_1"},
        {0.5, "chips_1"},
        {4, "chips_1"},
        {24, "chips_10"},
        {25, "chips_25"},
        {4999, "chips_1000"},
        {2e9, "chips_1000000000"},
        {std::nan(""), "chips_1"},
        {5e8, "chips_500000000"},
    };
    Chip* chip = chips().getChip(1);
    const auto* picture = chip->picture();
    for (const auto& [amount, texture] : rows) {
        SCOPED_TRACE(texture);
        chip->setAmount(amount);
        EXPECT_EQ(chip->picture(), picture);  // one picture, its texture changes
        EXPECT_EQ(chip->picture()->texture(), world.assets().getTexture(texture));
    }
    EXPECT_EQ(chip->picture()->intrinsicWidth(), 22);  // the chip size of the metrics
    EXPECT_EQ(chip->picture()->x(), -11);              // centred on the chip's place
    chips().releaseChip(chip);
    EXPECT_TRUE(std::isnan(chip->amount()));
}

TEST_F(ChipsTest, ReleasingTwiceKeepsTheChipOnceAndAnEleventhIsMadeNew) {
    EXPECT_EQ(chips().madeCount(), 10u);
    std::vector<Chip*> out;
    for (int i = 0; i < 11; ++i) {
        out.push_back(chips().getChip(i + 1));
    }
    EXPECT_EQ(chips().madeCount(), 11u);
    Chip* first = out[0];
    chips().releaseChip(first);
    // The second release of the same chip and the null below must change nothing, so the free
    // count stays at 1.
    chips().releaseChip(first);
    chips().releaseChip(nullptr);
    EXPECT_EQ(chips().freeCount(), 1u);
    // This chip is back in the pool already; the ten left in the vector and this one make the 11
    // counted below.
    out.erase(out.begin());
    chips().releaseChips(out);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(chips().freeCount(), 11u);
}

TEST_F(ChipsTest, TheAmountReadsInTheCompactForm) {
    // The unit is chosen before rounding, so 999999 is divided by 1000 and reads 1000K, not 1M.
    // Halves round up: 1500 gives 2K.
    const std::pair<double, const char*> rows[] = {
        {999, "999"},   {1000, "1K"},      {1499, "1K"},      {1500, "2K"},
        {12345, "12K"}, {999999, "1000K"}, {12345678, "12M"}, {3e9, "3B"},
    };
    for (const auto& [amount, text] : rows) {
        stack.addChips(chips().getChip(amount), false);
        EXPECT_EQ(label(), text);
        stack.clear();
    }
    EXPECT_EQ(StackOfChips::format(0), "");
}

TEST_F(ChipsTest, AStackPlacesItsChipAtOneEndAndTheLabelOnTheRest) {
    stack.addChips(chips().getChip(2000), false);
    EXPECT_EQ(stack.chipX(), 0);
    EXPECT_EQ(stack.chipY(), 10);
    EXPECT_EQ(stack.chip()->view().parent(), &stack);
    EXPECT_EQ(stack.amountLabel()->x(), 11);
    EXPECT_EQ(stack.amountLabel()->width(), 56 - 11);
    EXPECT_TRUE(stack.background().visible());
    stack.clear();
    stack.setChipAlign("right");
    stack.addChips(chips().getChip(2000), false);
    EXPECT_EQ(stack.chipX(), 56);  // 2.8 x the bet-container height
    EXPECT_EQ(stack.chip()->view().x(), 56);
    EXPECT_EQ(stack.amountLabel()->x(), 0);
    stack.clear();
    EXPECT_FALSE(stack.hasChips());
    EXPECT_FALSE(stack.background().visible());
    EXPECT_EQ(stack.amountLabel(), nullptr);
}

TEST_F(ChipsTest, ABetCountsInTenTicksOf25MsOrShowsASmallChangeAtOnce) {
    BetBehaviour bet(flights(kSeat, kBet));
    bet.bet(100, false);
    std::vector<std::string> shown;
    // The difference of 200 is split over ten ticks, so each adds 20 and the first label, at 25
    // ms, is already 120.
    bet.bet(300, true);
    for (int tick = 0; tick < 10; ++tick) {
        advance(25);
        shown.push_back(label());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"120", "140", "160", "180", "200", "220", "240", "260", "280",
                                               "300"}));
    bet.bet(305, true);
    EXPECT_EQ(label(), "305");
    bet.clear();
}

TEST_F(ChipsTest, AnAnimatedBetFliesInHalfASecondAndASecondOneReusesTheChip) {
    BetBehaviour bet(flights(kSeat, kBet));
    bet.bet(50, true);
    Chip* chip = stack.chip();
    ASSERT_NE(chip, nullptr);
    // While it flies the chip belongs to the layer, starting unseen at the seat; the stack becomes
    // its parent at 500 ms, not at 490.
    EXPECT_EQ(chip->view().parent(), &layer);
    EXPECT_EQ(chip->view().x(), kSeat.x);
    EXPECT_EQ(chip->view().alpha(), 0);
    advance(490);
    EXPECT_EQ(chip->view().parent(), &layer);
    advance(10);
    EXPECT_EQ(chip->view().parent(), &stack);  // landed at the stack's chip point
    EXPECT_EQ(chip->view().x(), stack.chipX());
    ASSERT_EQ(world.sounds.plays.size(), 1u);
    EXPECT_EQ(world.sounds.plays[0].name, "Sound_ChipsPut");

    bet.bet(5000, true);
    EXPECT_EQ(stack.chip(), chip);
    EXPECT_EQ(chip->view().parent(), &layer);  // it left the stack to fly in again
    EXPECT_EQ(chip->view().x(), kSeat.x);
    EXPECT_EQ(chip->shownDenomination(), 5000);
    advance(500);
    EXPECT_EQ(chip->view().parent(), &stack);
    EXPECT_EQ(chips().outCount(), 1u);

    // The stack is emptied here without telling the behaviour, which must still be able to place a
    // chip on the next bet.
    stack.clear();
    EXPECT_FALSE(stack.hasChips());
    bet.bet(10, false);
    EXPECT_TRUE(stack.hasChips());
    bet.clear();
}

TEST_F(ChipsTest, CollectFliesTheStackChipToTheCroupierInOneSecond) {
    BetBehaviour bet(flights(kSeat, kBet));
    bet.bet(2000, false);
    // The flight starts at the bet place, not at the seat, because that is where the stack's chip
    // lies.
    CollectBehaviour collect(flights(kBet, kCroupier));
    int done = 0;
    collect.collect([&] { ++done; });
    EXPECT_FALSE(stack.hasChips());
    ASSERT_EQ(layer.numChildren(), 2u);  // the stack and the flying chip
    // The label finishes its countdown in the first 250 ms, well before the chip arrives; 250 +
    // 740 + 10 makes the full 1000 ms.
    advance(250);
    EXPECT_EQ(label(), "<none>");  // counted down to nothing: the plate goes
    EXPECT_FALSE(stack.background().visible());
    advance(740);
    EXPECT_EQ(done, 0);
    advance(10);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(layer.numChildren(), 1u);
    EXPECT_EQ(world.sounds.plays.back().name, "Sound_ChipsMoving");
}

TEST_F(ChipsTest, TipsFlyAtOnceEachWithItsOwnChip) {
    TipsBehaviour tips(flights(kSeat, kCroupier));
    tips.tips(10);
    // The second tip leaves halfway through the first one's 1 s flight, so two chips are out at
    // 500 ms, one at 1000 and none at 1500.
    advance(500);
    tips.tips(10);
    EXPECT_EQ(chips().outCount(), 2u);
    advance(500);
    EXPECT_EQ(chips().outCount(), 1u);
    advance(500);
    EXPECT_EQ(chips().outCount(), 0u);
    EXPECT_EQ(layer.numChildren(), 1u);
}

TEST_F(ChipsTest, OnlyOneChipFactoryLivesAtATime) {
    EXPECT_EQ(ChipsFactory::getInstance(), &chips());
    EXPECT_THROW(ChipsFactory(world.assets(), world.tweens, runtime(), world.metrics), std::logic_error);
}

}  // namespace
}  // namespace qx::table::scene
