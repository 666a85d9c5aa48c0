// The sandbox's own hand evaluator: the category of the best five cards, and which of
// two hands wins.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "dealer/HandValue.h"

namespace sandbox::dealer {
namespace {

// "Ah Kd 2c" -> card values.
std::vector<int> cards(const std::string& text) {
    static const std::string kRanks = "23456789TJQKA";
    static const std::string kSuits = "cdhs";
    std::vector<int> out;
    for (std::size_t i = 0; i + 1 < text.size(); i += 3) {
        out.push_back(static_cast<int>(kSuits.find(text[i + 1]) * 13 + kRanks.find(text[i])));
    }
    return out;
}

HandValue valueOf(const std::string& text) {
    return evaluate(cards(text));
}

struct CategoryCase {
    const char* hand;
    Category category;
};

class HandCategory : public ::testing::TestWithParam<CategoryCase> {};

TEST_P(HandCategory, IsTheBestFiveOfTheCards) {
    EXPECT_EQ(valueOf(GetParam().hand).category(), GetParam().category) << GetParam().hand;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, HandCategory,
    ::testing::Values(CategoryCase{"Ah Kd 9c 7s 4h 3d 2c", Category::HighCard},
                      CategoryCase{"Ah Ad 9c 7s 4h 3d 2c", Category::OnePair},
                      CategoryCase{"Ah Ad 9c 9s 4h 4d 2c", Category::TwoPair},
                      CategoryCase{"7h 7d 7c Ks 4h 3d 2c", Category::ThreeOfAKind},
                      // The ace plays low in the wheel, and high above the king.
                      CategoryCase{"Ah 2d 3c 4s 5h Kd Qc", Category::Straight},
                      CategoryCase{"Ah Kd Qc Js Th 3d 2c", Category::Straight},
                      CategoryCase{"Kh Ad 2c 3s 4h 9d 8c", Category::HighCard},
                      CategoryCase{"Ah 9h 7h 4h 2h Kd Kc", Category::Flush},
                      // Two trips make a full house; so do trips and the better of two pairs.
                      CategoryCase{"7h 7d 7c 5s 5h 5d 2c", Category::FullHouse},
                      CategoryCase{"7h 7d 7c 5s 5h 4d 4c", Category::FullHouse},
                      CategoryCase{"9h 9d 9c 9s 5h 5d 2c", Category::FourOfAKind},
                      CategoryCase{"5h 4h 3h 2h Ah Kd Kc", Category::StraightFlush},
                      CategoryCase{"Ah Kh Qh Jh Th 9h 2c", Category::StraightFlush},
                      // A flush and a straight of different cards are not a straight flush.
                      CategoryCase{"9h 8h 7h 6d 5h 2h Kc", Category::Flush},
                      CategoryCase{"Ah Kd Qc Js Th", Category::Straight},
                      CategoryCase{"2h 2d 3c 3s 4h 4d", Category::TwoPair}));

struct Duel {
    const char* better;
    const char* worse;
};

class HandDuel : public ::testing::TestWithParam<Duel> {};

TEST_P(HandDuel, TheBetterHandHasTheGreaterValue) {
    const Duel& d = GetParam();
    EXPECT_GT(valueOf(d.better), valueOf(d.worse)) << d.better << " over " << d.worse;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, HandDuel,
    ::testing::Values(
        // Kickers decide within a category, as far as the fifth card and no further.
        Duel{"Ah Ad Kc 7s 4h 3d 2c", "Ah Ad Qc 7s 4h 3d 2c"},
        Duel{"Ah Ad Kc Qs 9h 3d 2c", "Ah Ad Kc Qs 8h 7d 6c"},
        // Two pair: the higher pair, then the lower, then a kicker that may come from a third pair.
        Duel{"Kh Kd 3c 3s Qh Qd 2c", "Kh Kd Jc Js Ah 3d 2c"},
        Duel{"9h 9d 4c 4s 3h 3d Kc", "9h 9d 4c 4s Qh 3d 2c"},
        // The wheel is the lowest straight; a six-high straight beats it.
        Duel{"6h 5d 4c 3s 2h Kd Qc", "5h 4d 3c 2s Ah Kd Qc"}, Duel{"Ah 9h 7h 4h 2h", "Kh Qh Jh 9h 7h"},
        Duel{"2h 2d 2c 3s 3h", "Ah Ad Ac Ks Qh"}, Duel{"3h 3d 3c 3s 2h", "Ah Ad Ac Ks Kh"},
        Duel{"6h 5h 4h 3h 2h", "Ah Ad Ac As Kh"}));

TEST(HandValue, EqualHandsSplitWhateverTheSuitsAndTheUnusedCards) {
    EXPECT_EQ(valueOf("Ah Kd Qc Js 9h 3d 2c"), valueOf("As Kc Qd Jh 9s 4c 2d"));
    // A board that plays for both: the pocket cards below it change nothing.
    EXPECT_EQ(valueOf("Ah Ad Ac Ks Kh 2d 3c"), valueOf("Ah Ad Ac Ks Kh 4d 5c"));
}

TEST(HandValue, RefusesWhatIsNotAHand) {
    EXPECT_THROW(evaluate(cards("Ah Kd Qc Js")), std::invalid_argument);
    EXPECT_THROW(evaluate(cards("Ah Kd Qc Js Th 9h 8h 7h")), std::invalid_argument);
    EXPECT_THROW(evaluate(cards("Ah Ah Qc Js Th")), std::invalid_argument);
    const std::vector<int> outside = {0, 1, 2, 3, 52};
    EXPECT_THROW(evaluate(outside), std::invalid_argument);
    EXPECT_EQ(cardText(51), "As");
    EXPECT_EQ(cardText(21), "Td");
}

}  // namespace
}  // namespace sandbox::dealer
