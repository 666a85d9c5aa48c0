/*
 * Checks the factory that turns card records into values and models and lends out visual cards
 * from a pool. Cards come from a create call, sized for their place, and go back through
 * releaseVisualCards, which takes them off the screen and empties the caller's list. Because the
 * same objects are lent again, much of the code checks what survives a return, what is reset and
 * that a second return does no harm.
 */
#include <gtest/gtest.h>

#include "table/scene/cards/Card.h"
#include "table/scene/cards/CardAnimationState.h"
#include "table/scene/common/SceneFixture.h"

namespace qx::table::scene {
namespace {

using testing::SceneFixture;

struct CardsFactoryTest : SceneFixture {
    qx::scene::Container layer;
};

TEST_F(CardsFactoryTest, ReadsCardRecordsAsTheModelDoes) {
    struct Row {
        std::optional<std::string> values;
        std::uint32_t count;
        std::vector<int> expected;
    };
    // The count decides the length: missing values are filled with -1 and surplus ones dropped.
    // Text that is no number and values past 51, such as 60, also become -1.
    const Row rows[] = {
        {"12,25", 2, {12, 25}}, {"", 2, {-1, -1}},       {"7", 2, {7, -1}},     {"1,2,3", 2, {1, 2}},
        {"1,2", 0, {}},         {std::nullopt, 1, {-1}}, {"x,60", 2, {-1, -1}},
    };
    // Starts with a stray value and is reused for each row, so a call that failed to empty it
    // first would show.
    std::vector<int> result{99};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.values.value_or("<absent>"));
        CardContract record;
        record.values = row.values;
        record.count = row.count;
        EXPECT_EQ(&factory().createPlayerCardsFromContract(record, result), &result);
        EXPECT_EQ(result, row.expected);
    }
    CardModelList models;
    factory().createCombinationCardsFromString(std::string("3,40"), models);
    ASSERT_EQ(models.size(), 2u);
    EXPECT_EQ(models[0]->toString(), "5\u2663");
    // 40 / 13 = 3 is the last suit and 40 % 13 = 1 the second rank, a 3.
    EXPECT_EQ(models[1]->toString(), "3\u2660");
    // Unlike the call above, this one appends: blank text adds three unknown cards to the two
    // already there.
    factory().createCombinationCardsFromString(std::string("  "), models);
    ASSERT_EQ(models.size(), 5u);
    EXPECT_EQ(models[4]->value(), -1);
}

TEST_F(CardsFactoryTest, CardsAreSizedForTheirPlace) {
    auto* hand = factory().createPlayerHandCard(-1);
    EXPECT_EQ(hand->view().cardWidth(), 24);
    EXPECT_EQ(hand->view().cardHeight(), 36);
    EXPECT_NE(hand->view().backPicture(), nullptr);  // the back shows
    auto* board = factory().createBoardCard(5);
    EXPECT_EQ(board->view().cardWidth(), 50);
    EXPECT_EQ(board->view().numChildren(), 0u);  // nothing until hidden or opened
    EXPECT_EQ(board->toString(), "7\u2663");
    const int values[] = {1, 2};
    const auto open = factory().createPlayerHandOpenCards(values);
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[1]->view().cardHeight(), 60);
    EXPECT_EQ(open[1]->value(), 2);
}

TEST_F(CardsFactoryTest, NoValuesFailWithoutTakingACard) {
    // Compared after the exception, to show that the empty list is refused before any card leaves
    // the pool.
    const std::size_t before = factory().freeCount();
    VisualCards result;
    try {
        factory().createPlayerHandOpenCards(std::span<const int>{}, result);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Invalid cards vector'");
    }
    EXPECT_EQ(factory().freeCount(), before);
}

TEST_F(CardsFactoryTest, ReleasedCardsGoBackOnceAndLeaveTheScreen) {
    VisualCards cards{factory().createBoardCard(3), factory().createBoardCard(4)};
    cards[0]->addTo(layer);
    cards[0]->open(false);
    TweenVars vars;
    vars.x = 300;
    world.tweens.tweenTo(cards[0]->view(), 1, vars);
    advance(100);
    const std::size_t before = factory().freeCount();
    // A second list of the same pointers, since the release empties the one it is given.
    VisualCards again = cards;
    factory().releaseVisualCards(cards);
    EXPECT_TRUE(cards.empty());
    EXPECT_EQ(layer.numChildren(), 0u);
    EXPECT_EQ(factory().freeCount(), before + 2);
    factory().releaseVisualCards(again);  // already back: only taken out of the list
    EXPECT_EQ(factory().freeCount(), before + 2);
    EXPECT_TRUE(again.empty());

    // The tween no longer moves the recycled card.
    auto* reused = factory().createBoardCard(8);
    advance(1000);
    EXPECT_EQ(reused->view().x(), 0);
    EXPECT_FALSE(reused->isOpen());
}

TEST_F(CardsFactoryTest, ThePoolGrowsOnlyToTheMostCardsInUse) {
    // The pool starts with 30 cards, so the 31st request below has to make one. It stays in the
    // pool, and the second round of 31 makes no more.
    EXPECT_EQ(factory().madeCount(), 30u);
    VisualCards cards;
    for (int i = 0; i < 31; ++i) {
        cards.push_back(factory().createVisualCard(i));
    }
    EXPECT_EQ(factory().madeCount(), 31u);
    factory().releaseVisualCards(cards);
    EXPECT_EQ(factory().freeCount(), 31u);
    for (int i = 0; i < 31; ++i) {
        cards.push_back(factory().createVisualCard(i));
    }
    factory().releaseVisualCards(cards);
    EXPECT_EQ(factory().madeCount(), 31u);
}

TEST_F(CardsFactoryTest, FlipSqueezesShowsTheFaceAndWidensAgain) {
    auto* card = factory().createPlayerHandCard(10);
    card->addTo(layer);
    std::vector<std::string> states;
    events::ScopedListener listener(card->view(), Card::ANIMATION_STATE_CHANGED,
                                    [&](events::Event&) { states.push_back(card->animationState()); });
    card->open(true);
    // The card counts as open from the moment the flip starts, though its back still shows.
    EXPECT_TRUE(card->isOpen());
    advance(100);  // the delay: still the back, full width
    EXPECT_EQ(card->view().scaleX(), 1);
    EXPECT_NE(card->view().backPicture(), nullptr);
    // At 300 ms, after 100 of delay and 200 of squeezing, the card is at its narrowest; the
    // pictures are swapped here, where it shows least. Another 200 ms widens it again.
    advance(200);
    EXPECT_NEAR(card->view().scaleX(), 0.1, 1e-9);
    EXPECT_NEAR(card->view().alpha(), 0.2, 1e-9);
    EXPECT_NE(card->view().facePicture(), nullptr);
    EXPECT_EQ(card->view().backPicture(), nullptr);
    advance(200);
    EXPECT_EQ(card->view().scaleX(), 1);
    EXPECT_EQ(card->view().alpha(), 1);
    EXPECT_EQ(states, (std::vector<std::string>{CardAnimationState::OPENING, CardAnimationState::OPENED}));
    ASSERT_EQ(world.sounds.plays.size(), 1u);
    EXPECT_EQ(world.sounds.plays[0].name, "Sound_OpenCards");
    EXPECT_TRUE(world.sounds.plays[0].allowMultiple);

    card->open(true);  // open already: nothing
    advance(500);
    EXPECT_EQ(world.sounds.plays.size(), 1u);
    EXPECT_EQ(states.size(), 2u);
}

TEST_F(CardsFactoryTest, ARecycledCardReplaysItsFlipWithoutTheDelay) {
    auto* card = factory().createPlayerHandCard(10);
    card->open(true);
    advance(500);
    VisualCards out{card};
    factory().releaseVisualCards(out);
    // The pool hands cards out oldest first: take them all to reach this one again.
    VisualCards others;
    IVisualCard* again = nullptr;
    // Ends after at most one pass through the pool, because the released card is at the back of
    // the queue. It lands in others too, so the final release returns it.
    while (again != card) {
        again = factory().createPlayerHandCard(11);
        others.push_back(again);
    }
    again->open(true);
    advance(100);  // replayed at once: already squeezing
    EXPECT_LT(again->view().scaleX(), 0.7);
    // Two halves of 200 ms end at 400 ms; a first flip, with its delay, needs 500.
    advance(300);
    EXPECT_EQ(again->view().scaleX(), 1);
    EXPECT_EQ(again->animationState(), CardAnimationState::OPENED);
    EXPECT_EQ(world.sounds.plays.size(), 2u);
    factory().releaseVisualCards(others);
}

TEST_F(CardsFactoryTest, OnlyOneFactoryLivesAtATime) {
    EXPECT_EQ(CardsFactory::getInstance(), &factory());
    // The fixture's own factory is alive, so the constructor itself has to refuse.
    EXPECT_THROW(CardsFactory(pictures(), world.tweens, nullptr), std::logic_error);
}

TEST_F(CardsFactoryTest, ACardWhoseContainerWentGetsAFreshView) {
    auto* card = factory().createBoardCard(2);
    {
        qx::scene::Container doomed;
        // The container takes the card's view with it at the end of this block, while the card
        // object stays with the factory and can still be released.
        card->addTo(doomed);
    }
    VisualCards out{card};
    factory().releaseVisualCards(out);
    EXPECT_EQ(card->view().parent(), nullptr);
    card->init(4);
    card->openState();
    EXPECT_NE(card->view().facePicture(), nullptr);
}

TEST_F(CardsFactoryTest, TheStartUpInitialisesItThroughTheResourcesContract) {
    struct Foreign final : resources::IGameObjectDescriptor {
        void init() override {}
    } foreign;
    resources::ICardsFactory& startUp = factory();
    // Any descriptor passes the interface's type check, so the factory has to reject a foreign one
    // at run time; it accepts the fixture's own descriptor next.
    EXPECT_THROW(startUp.init(foreign), std::invalid_argument);
    startUp.init(world.fixed);
    VisualCards cards{factory().createBoardCard(1)};
    EXPECT_EQ(cards[0]->view().cardWidth(), 50);
    factory().releaseVisualCards(cards);
}

}  // namespace
}  // namespace qx::table::scene
