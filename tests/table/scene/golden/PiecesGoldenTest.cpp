// Cards, chips and their arrangements as a player sees them mid-hand, at each scale set.
#include <gtest/gtest.h>

#include "core/logging/NullLogger.h"
#include "platform/scene/Quad.h"
#include "support/Golden.h"
#include "table/scene/cards/ComboBehaviours.h"
#include "table/scene/cards/DistributeFromCroupierToBoardBehaviour.h"
#include "table/scene/cards/DistributeFromPointToPlayerBehaviour.h"
#include "table/scene/cards/PocketCardsOpenBehaviour.h"
#include "table/scene/cards/ShowdownCardsBehaviour.h"
#include "table/scene/chips/StackOfChips.h"
#include "table/scene/common/SceneFixture.h"

namespace qx::table::scene {
namespace {

constexpr const char* kGoldenDir = "tests/table/scene/golden";

class TablePieces : public ::testing::TestWithParam<int> {};

// Closed fans of two and four cards, an open row with its outline and name, the
// board at its showdown (lifted, glowing, shaded), and stacks aligned left and right.
TEST_P(TablePieces, MidHandPiecesMatchTheirGoldenPicture) {
    const int scale = GetParam();
    testing::SceneWorld world(scale);
    auto& stage = world.theme.stage;
    auto& root = stage.addChild(std::make_unique<qx::scene::Container>());
    root.addChild(std::make_unique<qx::scene::Quad>(568, 320, qx::scene::Color::rgb(0x1F5C3A)));
    // Later children are drawn over earlier ones, so the felt comes first and the three groups of
    // cards lie above it.
    auto& closed = root.addChild(std::make_unique<qx::scene::Container>());
    auto& open = root.addChild(std::make_unique<qx::scene::Container>());
    auto& board = root.addChild(std::make_unique<qx::scene::Container>());
    open.setPosition(330, 30);

    const qx::scene::Point croupier{284, 10};
    DistributeFromPointToPlayerBehaviour two(closed, croupier, {40, 110}, &world.sounds, world.factory,
                                             logging::NullLogger::shared());
    DistributeFromPointToPlayerBehaviour four(closed, croupier, {150, 110}, &world.sounds, world.factory,
                                              logging::NullLogger::shared());
    // The fan learns its size before the first card, so all four are placed as parts of a fan of
    // four.
    four.setHandCardsMaxCount(4);
    // Card -1 has no face, so the closed back is drawn.
    two.take(-1, 0, false);
    two.take(-1, 0, false);
    for (int i = 0; i < 4; ++i) {
        four.take(-1, 0, false);
    }

    PocketCardsOpenBehaviour row(open, world.factory);
    PocketComboBehaviour highlight(open, world.assets());
    // A card number is suit times 13 plus rank, with rank 0 for the two. 51 is 3 * 13 + 12 and 38
    // is 2 * 13 + 12, both aces.
    const int pocket[] = {51, 38};
    row.open(pocket, false);
    // The highlight gets the address of the row's cards, so the row is opened first and has to
    // outlive it; being declared earlier, it does.
    highlight.setCards(&row.cards());
    const int aces[] = {51, 38};
    highlight.showBackLight(aces);
    highlight.setVisible(true);
    highlight.showHint("Pair");

    DistributeFromCroupierToBoardBehaviour deal(board, croupier, {170, 150}, 1.1, &world.sounds, world.tweens,
                                                world.factory);
    const int cards[] = {12, 25, 3, 44, 20};
    deal.setCards(cards, false);
    ShowdownCardsBehaviour showdown(world.tweens, 150);
    // Taken by address like the pocket cards, and after the deal, so the five board cards are
    // there to be lifted or shaded.
    showdown.setCards(&deal.cards());
    const int hand[] = {12, 25, 51, 38, 44};  // a pair of pairs with the seven kicking
    const int combo[] = {12, 25, 51, 38};
    // Of the board's 12, 25, 3, 44 and 20, the first two are in the combination, 44 is in the hand
    // only, and 3 and 20 are in neither. 51 and 38 are the pocket aces and do not lie on the
    // board.
    showdown.show(hand, combo);
    world.runtime.advance(500);  // the winning cards at the top of their lift

    auto& left = root.addChild(world.chips.createStackOfChips({30, 270}));
    left.addChips(world.chips.getChip(2000), false);
    auto& right = root.addChild(world.chips.createStackOfChips({200, 270}));
    // Set before the chips are added, so the stack is laid out from the right as it is filled.
    right.setChipAlign("right");
    right.addChips(world.chips.getChip(999999), false);

    qx::testing::expectMatchesGolden(world.theme.snapshot(), kGoldenDir,
                                     "table_pieces_" + std::to_string(scale) + "x");
    // Clearing waits until the picture has been taken, as it would otherwise take pieces off it.
    // The stacks belong to the stage, so leaving the test body would not empty them; this does,
    // while the world's factories still stand.
    showdown.destroy();
    highlight.clear();
    left.clear();
    right.clear();
}

INSTANTIATE_TEST_SUITE_P(ScaleSets, TablePieces, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace qx::table::scene
