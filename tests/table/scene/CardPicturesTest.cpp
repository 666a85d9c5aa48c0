/*
 * Checks how a card value becomes a picture: first the suit, rank and colour read from the number,
 * then the layers drawn for it, the cache that lends pictures out, and the CardView that shows
 * them. A picture is requested from the cache by value, owned by its borrower and moved back when
 * done. Negative values stand for the back and the overlays, so they pass through the same cache
 * as the faces.
 */
#include <gtest/gtest.h>

#include "table/scene/cards/CardAnimationState.h"
#include "table/scene/cards/CardView.h"
#include "table/scene/cards/CardsUtil.h"
#include "table/scene/common/SceneFixture.h"

namespace qx::table::scene {
namespace {

using testing::SceneFixture;

TEST(CardsUtil, ReadsSuitRankAndColourOfAValue) {
    struct Row {
        int value;
        const char* suit;
        const char* weight;
        std::uint32_t color;
    };
    // Values run through four suits of 13: value / 13 picks the suit and value % 13 the rank,
    // counted from 2. So 25 is 1 and 12, the ace of diamonds. 62 lies past the deck: 62 % 13 = 10
    // still reads as Q, though 62 / 13 = 4 is outside the four suits.
    const Row rows[] = {
        {0, "\u2663", "2", 0},         {8, "\u2663", "10", 0},
        {12, "\u2663", "A", 0},        {13, "\u2666", "2", 0xD40000},
        {25, "\u2666", "A", 0xD40000}, {38, "\u2665", "A", 0xD40000},
        {39, "\u2660", "2", 0},        {51, "\u2660", "A", 0},
        {9, "\u2663", "J", 0},         {62, "", "Q", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(CardsUtil::getCardSuit(row.value), row.suit);
        EXPECT_EQ(CardsUtil::getCardWeight(row.value), row.weight);
        EXPECT_EQ(CardsUtil::getCardColor(row.value), row.color);
    }
    EXPECT_EQ(CardsUtil::suitTextureName("\u2663"), "clubs");
    EXPECT_EQ(CardsUtil::suitTextureName("\u2666"), "diamonds");
    EXPECT_EQ(CardsUtil::suitTextureName("\u2665"), "hearts");
    EXPECT_EQ(CardsUtil::suitTextureName("\u2660"), "peaks");
}

struct CardPictures : SceneFixture {
    std::shared_ptr<qx::scene::Texture> texture(const char* name) { return world.assets().getTexture(name); }
    // The cast is unchecked: use it only on a container whose child at that index is an Image, as
    // in the stacks built by layers().
    static const qx::scene::Image& layer(const qx::scene::Container& c, std::size_t i) {
        return static_cast<const qx::scene::Image&>(*c.childAt(i));
    }
};

TEST_F(CardPictures, AFaceStacksBackgroundGlyphSmallPipAndBigPip) {
    struct Row {
        int value;
        const char* glyph;
        const char* pip;
        std::uint32_t tint;
    };
    const Row rows[] = {
        {0, "cards_font_2", "cards_clubs", 0},          {8, "cards_font_10", "cards_clubs", 0},
        {12, "cards_font_a", "cards_clubs", 0},         {13, "cards_font_2", "cards_diamonds", 0xD40000},
        {38, "cards_font_a", "cards_hearts", 0xD40000}, {39, "cards_font_2", "cards_peaks", 0},
        {51, "cards_font_a", "cards_peaks", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        const auto layers = pictures().layers(row.value);
        ASSERT_EQ(layers->numChildren(), 4u);
        const auto& bg = layer(*layers, 0);
        const auto& glyph = layer(*layers, 1);
        const auto& pip = layer(*layers, 2);
        const auto& big = layer(*layers, 3);
        EXPECT_EQ(bg.texture(), texture("cards_bg"));
        EXPECT_EQ(bg.intrinsicWidth(), 40);
        EXPECT_EQ(bg.intrinsicHeight(), 60);
        EXPECT_EQ(glyph.texture(), texture(row.glyph));
        EXPECT_EQ(glyph.tint().toRgb(), row.tint);
        // The left column fits without overlap: the glyph covers 2 to 14, the small pip 16 to 28,
        // and the big pip starts at 28 and ends at 58, leaving 2 of the card's 60.
        EXPECT_EQ(glyph.y(), 2);
        EXPECT_EQ(glyph.intrinsicHeight(), 12);
        EXPECT_EQ(pip.texture(), texture(row.pip));
        EXPECT_TRUE(pip.tint().isWhite());
        EXPECT_EQ(pip.intrinsicHeight(), 12);
        EXPECT_EQ(pip.y(), 16);
        // The wider one at the edge, the narrower centred on it.
        const auto& wide = glyph.intrinsicWidth() > pip.intrinsicWidth() ? glyph : pip;
        // Comparing addresses works because wide is a reference to one of the two images, not a
        // copy.
        const auto& narrow = &wide == &glyph ? pip : glyph;
        EXPECT_EQ(wide.x(), 2);
        // For example, a glyph 10 wide at x = 2 has its centre at 7, so a pip 6 wide belongs at x
        // = 4.
        EXPECT_DOUBLE_EQ(narrow.x() + narrow.intrinsicWidth() / 2, 2 + wide.intrinsicWidth() / 2);
        EXPECT_EQ(big.texture(), texture(row.pip));
        EXPECT_EQ(big.intrinsicHeight(), 30);
        EXPECT_DOUBLE_EQ(big.x() + big.intrinsicWidth() / 2, 20);
        EXPECT_EQ(big.y(), 28);
    }
}

TEST_F(CardPictures, BackAndOverlaysAreOneLayerEach) {
    const auto back = pictures().layers(-1);
    ASSERT_EQ(back->numChildren(), 1u);
    EXPECT_EQ(layer(*back, 0).texture(), texture("cards_suit"));  // no background under it

    const auto combo = pictures().layers(CardView::COMBO_VIEW_VALUE);
    ASSERT_EQ(combo->numChildren(), 1u);
    // The overlay's colour sits on the container, whereas the shade's half transparency below sits
    // on the image inside it.
    EXPECT_EQ(combo->tint().toRgb(), 0xF17D0Eu);
    const auto fold = pictures().layers(CardView::FOLD_VIEW_VALUE);
    EXPECT_EQ(fold->tint().toRgb(), 0u);
    EXPECT_EQ(layer(*fold, 0).alpha(), 0.5);
    // A negative value with no meaning of its own falls back to the plain untinted background
    // instead of failing.
    const auto other = pictures().layers(-7);
    ASSERT_EQ(other->numChildren(), 1u);
    EXPECT_EQ(layer(*other, 0).texture(), texture("cards_bg"));
    EXPECT_TRUE(other->tint().isWhite());
}

TEST_F(CardPictures, TheCacheKeepsSparesUpToTheLimitOfTheFirstRequest) {
    auto first = pictures().getCardBatch(20, 0);  // a limit of 0 keeps one
    // The limit of 5 comes too late: the first request for this value has already fixed it at 1.
    auto second = pictures().getCardBatch(20, 5);
    auto* firstRaw = first.get();
    pictures().returnCardBatch(20, std::move(first));
    // Dropped, since the one allowed spare is already held.
    pictures().returnCardBatch(20, std::move(second));
    ASSERT_NE(pictures().item(20), nullptr);
    EXPECT_EQ(pictures().item(20)->limit(), 1);
    EXPECT_EQ(pictures().item(20)->length(), 1u);
    EXPECT_EQ(pictures().getCardBatch(20).get(), firstRaw);
    // Two pictures were lent out, but the layers for value 20 were drawn only once and shared.
    EXPECT_EQ(pictures().drawnCount(), 1u);

    // Never asked for: discarded.
    pictures().returnCardBatch(33, std::make_unique<qx::scene::Image>());
    EXPECT_EQ(pictures().item(33), nullptr);
}

TEST_F(CardPictures, TheLastReturnedSpareComesOutFirstAndTheLimitHolds) {
    std::vector<std::unique_ptr<qx::scene::Image>> backs;
    for (int i = 0; i < 42; ++i) {
        backs.push_back(pictures().getCardBatch(-1, CardView::BACK_LIMIT));
    }
    // The cache keeps 41 spares, those at indexes 0 to 40, so this is the last one kept. Its
    // address is noted before the pictures are moved away.
    auto* last = backs[40].get();
    for (auto& back : backs) {
        pictures().returnCardBatch(-1, std::move(back));
    }
    EXPECT_EQ(pictures().item(-1)->length(), 41u);  // the 42nd was discarded
    EXPECT_EQ(pictures().getCardBatch(-1).get(), last);
    EXPECT_EQ(pictures().drawnCount(), 1u);
}

// A view used on its own, without the factory, borrowing from the fixture's picture cache.
struct CardViews : SceneFixture {
    CardView view{pictures()};
};

TEST_F(CardViews, HideAndOpenStateSwitchBetweenBackAndFace) {
    view.init(7);
    EXPECT_EQ(view.numChildren(), 0u);  // neither shown yet
    EXPECT_EQ(view.cardWidth(), 40);
    view.openState();
    EXPECT_NE(view.facePicture(), nullptr);
    EXPECT_EQ(view.backPicture(), nullptr);
    // Face and back replace each other, so there is one child at a time, never a stack of both.
    view.hide();
    EXPECT_NE(view.backPicture(), nullptr);
    EXPECT_EQ(view.facePicture(), nullptr);
    EXPECT_EQ(view.numChildren(), 1u);
    view.openState();
    EXPECT_EQ(view.numChildren(), 1u);
    EXPECT_EQ(view.childAt(0), view.facePicture());
}

TEST_F(CardViews, AHiddenCardOpenedShowsNothing) {
    view.init(-1);
    // -1 is an unknown card: it has a back but no face, so opening it leaves the view empty.
    view.openState();
    EXPECT_EQ(view.numChildren(), 0u);
}

TEST_F(CardViews, OverlaysStandOutByTheMarginBehindAndTheShadeOnTop) {
    view.init(5);
    view.setCardWidth(30);
    view.setCardHeight(45);
    view.openState();
    view.showAsCombo();
    // The second call must not add another outline; the child count of 4 below would show it.
    view.showAsCombo();
    view.showWinCombo();
    view.showAsFold();
    const double m = CardView::comboOutlineMargin();
    EXPECT_DOUBLE_EQ(m, 1.6);
    ASSERT_EQ(view.numChildren(), 4u);
    EXPECT_EQ(view.childAt(0), view.winComboPicture());
    EXPECT_EQ(view.childAt(1), view.comboPicture());
    EXPECT_EQ(view.childAt(2), view.facePicture());
    EXPECT_EQ(view.childAt(3), view.foldPicture());
    const auto& combo = *view.comboPicture();
    // The outline is 30 + 3.2 = 33.2 wide and 48.2 high. Pivoted at half its width and raised by
    // 1.6, it stands out equally on every side of the card.
    EXPECT_DOUBLE_EQ(combo.intrinsicWidth(), 30 + 2 * m);
    EXPECT_DOUBLE_EQ(combo.intrinsicHeight(), 45 + 2 * m);
    EXPECT_DOUBLE_EQ(combo.y(), -m);
    EXPECT_DOUBLE_EQ(combo.pivotX(), combo.intrinsicWidth() / 2);
    EXPECT_DOUBLE_EQ(combo.alpha(), 0.9);
    const auto bounds = view.facePicture()->bounds(&view);
    EXPECT_DOUBLE_EQ(bounds.x, -15);  // origin at the top centre
    EXPECT_DOUBLE_EQ(bounds.y, 0);
    EXPECT_EQ(view.foldPicture()->intrinsicWidth(), 30);

    view.clearAfterShowdown();
    EXPECT_EQ(view.foldPicture(), nullptr);
    // The shade returns from the view itself: it was only detached by clearAfterShowdown(), so the
    // cache still has no spare of it.
    view.showAsRewardNoCombo();
    EXPECT_EQ(view.childAt(view.numChildren() - 1), view.foldPicture());
    EXPECT_EQ(pictures().item(CardView::FOLD_VIEW_VALUE)->length(), 0u);  // the kept shade came back
}

TEST_F(CardViews, ClearGivesEveryPictureBackAndResetsTheView) {
    view.init(9);
    view.openState();
    view.showAsCombo();
    view.showWinCombo();
    view.showAsFold();
    view.clearAfterShowdown();  // held off the card, still the view's
    view.setPosition(5, 6);
    view.setRotation(1);
    view.setAlpha(0.3);
    view.setScale(2);
    view.setVisible(false);
    view.setIsOpen(true);
    view.setAnimationState(CardAnimationState::OPENED);
    view.clear();
    EXPECT_EQ(view.numChildren(), 0u);
    // NaN marks a view without a size, until the next init() sets one.
    EXPECT_TRUE(std::isnan(view.cardWidth()));
    EXPECT_EQ(view.x(), 0);
    EXPECT_EQ(view.rotation(), 0);
    EXPECT_EQ(view.alpha(), 1);
    EXPECT_EQ(view.scaleX(), 1);
    EXPECT_TRUE(view.visible());
    EXPECT_FALSE(view.isOpen());
    EXPECT_EQ(view.animationState(), CardAnimationState::OPENED);  // kept across uses
    // One spare of each picture the view held: the face 9, the back -1 and the three overlays. The
    // back is among them although hide() was never called, and so is the shade that was detached
    // before clear().
    for (int value : {9, -1, -2, -3, -4}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(pictures().item(value)->length(), 1u);
    }
    EXPECT_EQ(pictures().getCardBatch(9)->intrinsicWidth(), 40);  // back at the box size
}

TEST_F(CardViews, SizesMustBePositiveNumbers) {
    view.init(1);
    // NaN needs its own case: it compares false with everything, so a check for "<= 0" alone would
    // let it through.
    for (double bad : {0.0, -3.0, std::nan("")}) {
        EXPECT_THROW(view.setCardWidth(bad), std::invalid_argument);
        EXPECT_THROW(view.setCardHeight(bad), std::invalid_argument);
    }
    try {
        view.setCardWidth(0);
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Invalid card width 0");
    }
    // The refused sizes left the old one in place.
    EXPECT_EQ(view.cardWidth(), 40);
}

TEST_F(CardViews, AnAnimationStateIsAnnouncedOnlyWhenItChanges) {
    int changes = 0;
    events::ScopedListener listener(view, CardView::ANIMATION_STATE_CHANGED,
                                    [&](events::Event&) { ++changes; });
    // A new view starts as CLOSED, so setting CLOSED is no change.
    EXPECT_EQ(view.animationState(), CardAnimationState::CLOSED);
    view.setAnimationState(CardAnimationState::CLOSED);
    EXPECT_EQ(changes, 0);
    view.setAnimationState(CardAnimationState::TAKING);
    view.setAnimationState(CardAnimationState::TAKING);
    EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace qx::table::scene
