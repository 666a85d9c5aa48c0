// The pieces on the table picture at the points of the 2-, 5- and 9-seat layouts,
// mid-hand, at each scale set.
#include <gtest/gtest.h>

#include "core/logging/NullLogger.h"
#include "platform/scene/Quad.h"
#include "support/Golden.h"
#include "table/scene/cards/ComboBehaviours.h"
#include "table/scene/cards/DistributeFromCroupierToBoardBehaviour.h"
#include "table/scene/cards/DistributeFromPointToPlayerBehaviour.h"
#include "table/scene/cards/PocketCardsOpenBehaviour.h"
#include "table/scene/chips/ChipBehaviours.h"
#include "table/scene/chips/StackOfChips.h"
#include "table/scene/common/SceneFixture.h"
#include "table/scene/table/GameObjectDescriptor.h"
#include "table/scene/table/MetaTable.h"

namespace qx::table::scene {
namespace {

constexpr const char* kGoldenDir = "tests/table/scene/golden";

// The shipped layout asset over a table picture of 400 x 176 units.
struct Layout {
    std::shared_ptr<const TableLayouts> layouts = embeddedTableLayouts();
    double width = 400, height = 176;
    // The lambda captures this, so a Layout has to stay where it was built. The members it reads
    // are declared above it and are set before metrics is made.
    GameObjectDescriptor metrics{layouts, [this] { return qx::scene::Point{width, height}; }};
    Layout() { metrics.init(); }
};

class TableAtLayout : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(TableAtLayout, PiecesStandAtTheLayoutPoints) {
    const auto [seats, scale] = GetParam();
    Layout layout;
    // The world is given a pointer to layout.metrics, so the layout is declared first and outlives
    // it.
    testing::SceneWorld world(scale, &layout.metrics);
    world.factory.init(layout.metrics);
    const MetaTable meta(layout.metrics, *layout.layouts, seats, false, false);
    auto& stage = world.theme.stage;
    stage.addChild(std::make_unique<qx::scene::Quad>(568, 320, qx::scene::Color::rgb(0x14202B)));
    auto& table = stage.addChild(std::make_unique<qx::scene::Container>());
    table.setPosition(84, 70);
    auto half = world.assets().getTexture("table_half");
    auto& left = table.addChild(std::make_unique<qx::scene::Image>(half));
    left.setSize(layout.width / 2, layout.height);
    auto& right = table.addChild(std::make_unique<qx::scene::Image>(half));
    right.setSize(layout.width / 2, layout.height);
    // The right half is the same texture mirrored. With a scale of -1 it extends leftwards from
    // its x, so at x = 400 with a width of 200 it covers 200 to 400 and meets the left half in the
    // middle.
    right.setScaleX(-1);
    right.setX(layout.width);
    // The order in which these four containers are added is their drawing order: closed cards lie
    // lowest and chips on top.
    auto& closed = table.addChild(std::make_unique<qx::scene::Container>());
    auto& board = table.addChild(std::make_unique<qx::scene::Container>());
    auto& open = table.addChild(std::make_unique<qx::scene::Container>());
    auto& chips = table.addChild(std::make_unique<qx::scene::Container>());

    const auto croupier = meta.croupierPointPosition();
    const auto flop = meta.deckPosition();
    const double w = layout.metrics.boardCardWidth();
    // The row starts 2.2 card widths left of the deck point and half a card above it. The same 1.1
    // is passed to the behaviour as well, so keep the two in step.
    DistributeFromCroupierToBoardBehaviour deal(
        board, croupier, {flop.x - 2 * w * 1.1, flop.y - layout.metrics.boardCardHeight() / 2}, 1.1, nullptr,
        world.tweens, world.factory);
    const int flopCards[] = {8, 22, 35};
    deal.setCards(flopCards, false);

    std::vector<std::unique_ptr<DistributeFromPointToPlayerBehaviour>> fans;
    std::vector<StackOfChips*> stacks;
    // Starts at 1 because seat 0 is the own seat, whose cards are shown open further down. With 5
    // seats this makes 4 fans of two cards each.
    for (int i = 1; i < seats; ++i) {
        auto fan = std::make_unique<DistributeFromPointToPlayerBehaviour>(
            closed, croupier, meta.pocketCardPositions()[i], nullptr, world.factory,
            logging::NullLogger::shared());
        fan->take(-1, 0, false);
        fan->take(-1, 0, false);
        fans.push_back(std::move(fan));
    }
    // Bets are placed for the own seat too, hence the start at 0. The amounts differ by seat: 150,
    // 300 and so on up to 1350 at the ninth.
    for (int i = 0; i < seats; ++i) {
        const auto bet = meta.betPositions()[i];
        const auto seat = meta.seatPositions()[i];
        auto& stack = chips.addChild(
            world.chips.createStackOfChips({bet.x, bet.y - layout.metrics.betContainerHeight() / 2}));
        // A bet left of its seat is aligned "right"; one to the right of it, or exactly level with
        // it, is aligned "left".
        stack.setChipAlign(bet.x < seat.x ? "right" : "left");
        stack.addChips(world.chips.getChip(150.0 * (i + 1)), false);
        // The pointers don't own the stacks; the chips container does.
        stacks.push_back(&stack);
    }
    // The own seat shows its cards with the pair outlined; a tip is half way to the croupier.
    const auto mine = meta.pocketCardPositions()[0];
    // The layout point marks the bottom middle of the hand's first card, so the container moves
    // half a card left and a full card up.
    open.setPosition(mine.x - layout.metrics.handOpenCardWidth() / 2,
                     mine.y - layout.metrics.handOpenCardHeight());
    PocketCardsOpenBehaviour row(open, world.factory);
    const int pocket[] = {34, 47};
    row.open(pocket, false);
    PocketComboBehaviour highlight(open, world.assets());
    // The highlight keeps a pointer to the row's cards. It is declared after the row so that it is
    // destroyed first.
    highlight.setCards(&row.cards());
    highlight.showBackLight(pocket);  // a pair of tens
    highlight.setVisible(true);
    highlight.showHint("Pair");
    // Index 1 exists in each layout tested, the smallest having 2 seats.
    TipsBehaviour tip(SeatChipFlights{chips, *stacks[1], meta.seatPositions()[1], croupier, world.chips,
                                      world.tweens, nullptr});
    tip.tips(20);
    world.runtime.advance(500);

    qx::testing::expectMatchesGolden(
        world.theme.snapshot(), kGoldenDir,
        "table_" + std::to_string(seats) + "_seats_" + std::to_string(scale) + "x");
    // The picture is already taken. The tip was half way after 500 ms, so 1000 ms more bring it to
    // its end before the stacks are emptied.
    world.runtime.advance(1000);
    highlight.clear();
    for (auto* stack : stacks) {
        stack->clear();
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, TableAtLayout,
                         ::testing::Combine(::testing::Values(2, 5, 9), ::testing::Values(1, 2, 3)));

}  // namespace
}  // namespace qx::table::scene
