/*
 * Pins down the card rules the table model rests on: how a value from 0 to 51 splits into suit and
 * quality, which numbers count as valid, which locale key a combination type gets, and how the
 * board grows from comma-separated text. The board cases run in sequence on one object, so each
 * expectation depends on the updates before it.
 */
#include <gtest/gtest.h>

#include "core/errors/Error.h"
#include "table/model/cards/BoardCardsModel.h"
#include "table/model/cards/CardModel.h"
#include "table/model/cards/CardVocabulary.h"
#include "table/model/cards/CombinationLocaleTag.h"

namespace qx::table {
namespace {

TEST(CardModel, DerivesSuitAndQualityAndPrints) {
    struct Case {
        int value, suit, quality;
        const char* text;
    };
    // The cases take the edges of the suit blocks and one value inside: 21 is 1 * 13 + 8, so suit
    // 1 and quality 8, a ten. The hidden card -1 keeps suit 0 but has quality -1.
    for (const Case& c : {Case{0, 0, 0, "2\u2663"}, Case{12, 0, 12, "A\u2663"}, Case{13, 1, 0, "2\u2666"},
                          Case{21, 1, 8, "T\u2666"}, Case{26, 2, 0, "2\u2665"}, Case{38, 2, 12, "A\u2665"},
                          Case{39, 3, 0, "2\u2660"}, Case{51, 3, 12, "A\u2660"}, Case{-1, 0, -1, "-1"}}) {
        CardModel card;
        card.init(c.value);
        EXPECT_EQ(card.value(), c.value);
        EXPECT_EQ(card.suit(), c.suit) << c.value;
        EXPECT_EQ(card.quality(), c.quality) << c.value;
        EXPECT_EQ(card.toString(), c.text);
    }
    CardModel card(40);
    card.clear();
    EXPECT_EQ(card.value(), -1);
    EXPECT_EQ(card.suit(), 0);
    // A cleared card differs from one set up with -1: its quality is 0, not -1.
    EXPECT_EQ(card.quality(), 0);
}

TEST(CardVocabulary, ValidRanges) {
    EXPECT_TRUE(Suit::isValid(3));
    EXPECT_FALSE(Suit::isValid(4));
    EXPECT_FALSE(Rank::isValid(-1));
    EXPECT_TRUE(Rank::isValid(12));
    EXPECT_FALSE(Category::isValid(0));
    EXPECT_TRUE(Category::isValid(10));
    EXPECT_FALSE(Category::isValid(11));
}

TEST(CombinationLocaleTag, GivesEveryKeyAndRefusesOthers) {
    EXPECT_EQ(CombinationLocaleTag::getComboTag(1), "common.cardCombinations.royalFlush");
    EXPECT_EQ(CombinationLocaleTag::getComboTag(3), "common.cardCombinations.quads");
    EXPECT_EQ(CombinationLocaleTag::getComboTag(7), "common.cardCombinations.set");
    EXPECT_EQ(CombinationLocaleTag::getComboTag(10), "common.cardCombinations.highCard");
    for (int bad : {0, 11}) {
        try {
            CombinationLocaleTag::getComboTag(bad);
            // Reached only when no Error was thrown; the failure names the type that was let
            // through.
            ADD_FAILURE() << bad;
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()), "Invalid type combination'" + std::to_string(bad) + "'");
        }
    }
}

TEST(BoardCardsModel, AppendsOnlyNewCards) {
    BoardCardsModel board;
    board.updateCards("   ");
    EXPECT_EQ(board.cardsCount(), 0);
    EXPECT_TRUE(board.updateCardsRequired("1,2,3"));
    board.updateCards("1,2,3");
    EXPECT_EQ(board.cards(), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(board.updateCardsRequired("1,2,3"));
    EXPECT_FALSE(board.updateCardsRequired(""));
    board.updateCards("1,2,3,40");
    EXPECT_EQ(board.cards(), (std::vector<int>{1, 2, 3, 40}));
    // Three entries against the four cards held: nothing is replaced or removed, and the empty
    // text after it clears nothing either.
    board.updateCards("9,8,7");
    board.updateCards("");
    EXPECT_EQ(board.cards(), (std::vector<int>{1, 2, 3, 40}));
    EXPECT_EQ(board.getCard(3), 40);
    // Indexes start at 0, so with four cards 4 is the first one out of range.
    EXPECT_THROW(board.getCard(4), std::invalid_argument);
    board.clear();
    EXPECT_EQ(board.cardsCount(), 0);
}

TEST(BoardCardsModel, StopsAtAnEntryThatIsNoCard) {
    BoardCardsModel board;
    // The space before 6 is accepted, but x ends the reading, so the valid 7 behind it is not
    // added.
    board.updateCards("5, 6,x,7");
    EXPECT_EQ(board.cards(), (std::vector<int>{5, 6}));
    // 52 is one past the last card, 51, and is refused like text that is no number.
    board.updateCards("5,6,52");
    EXPECT_EQ(board.cards(), (std::vector<int>{5, 6}));
}

}  // namespace
}  // namespace qx::table
