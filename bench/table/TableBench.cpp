// A 9-seat table in the middle of a hand, drawn into 1280 x 720: 18 closed cards
// dealing, open rows flipping, 5 board cards, 9 stacks counting and 9 tips flying
// with the action panel and its slider (target: a frame under 8 ms). And the same hand played 100 times more:
// after the first, no new card picture, drawable card or chip may be made (counters new_*, all 0).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/logging/NullLogger.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Renderer.h"
#include "table/scene/cards/DistributeFromCroupierToBoardBehaviour.h"
#include "table/scene/cards/PocketView.h"
#include "table/scene/chips/ChipBehaviours.h"
#include "table/scene/chips/StackOfChips.h"
#include "table/scene/common/DrawnTable.h"
#include "table/scene/common/SceneFixture.h"
#include "table/scene/common/SeatKit.h"
#include "table/scene/controls/ActionPanelView.h"
#include "table/scene/table/GameObjectDescriptor.h"
#include "table/scene/table/NewTableView.h"

namespace {

using namespace qx;
using namespace qx::table::scene;

// Times frames of a poker table by stepping a manual clock, so animations move by fixed amounts
// however long the drawing takes. Two benchmarks share BenchTable, which puts cards, chips and the
// action panel together by hand and replays one scripted hand through frame(). The other two build
// whole table views, fill their seats and then loop over advancing the clock, validating layout
// and rendering. Scene setup and the lead-in frames sit before the timed loops. The replay
// benchmark draws nothing: it compares creation counts taken before and after the repeated hands.
constexpr int kSeats = 9;
// At 10 ms a frame, a hand lasts 1200 ms of runtime time, before the extra second that endHand()
// adds.
constexpr int kFramesPerHand = 120;

// Holds the scene and the script of one hand. The caller owns the world, which has to outlive this
// object because the destructor still advances its runtime. Scene nodes belong to root, and the
// raw pointers here only refer to them.
struct BenchTable {
    explicit BenchTable(qx::table::scene::testing::SceneWorld& w) : world(w) {
        root.addChild(std::make_unique<qx::scene::Quad>(568, 320, qx::scene::Color::rgb(0x1F5C3A)));
        closed = &root.addChild(std::make_unique<qx::scene::Container>());
        boardLayer = &root.addChild(std::make_unique<qx::scene::Container>());
        chipLayer = &root.addChild(std::make_unique<qx::scene::Container>());
        auto& view = root.addChild(std::make_unique<ActionPanelView>(w.assets(), ActionPanelView::Texts{}));
        // The offsets repeat the layout size below, 300 wide and 38 high, which puts the panel at
        // (268, 282), against the right and bottom edges of the 568 x 320 scene. Change both
        // together.
        view.setPosition(568 - 300, 320 - 38);
        view.createActionLayout(38, 300);
        view.showActionPanel();
        view.updateSlider(40, 5000, 900, 20);
        view.showBetSlider();
        panel = &view;
        board = std::make_unique<DistributeFromCroupierToBoardBehaviour>(
            *boardLayer, croupier, qx::scene::Point{180, 130}, 1.1, &world.sounds, world.tweens,
            world.factory);
        for (int i = 0; i < kSeats; ++i) {
            // Seats and bets lie on two ellipses around (284, 170), at equal steps of angle. Seat
            // 0 has angle 0, so its seat is at (524, 170) and its bet at (434, 170), on the line
            // towards the centre.
            const double a = M_PI * 2 * i / kSeats;
            const qx::scene::Point seat{284 + 240 * std::cos(a), 170 + 120 * std::sin(a)};
            const qx::scene::Point bet{284 + 150 * std::cos(a), 170 + 75 * std::sin(a)};
            auto& pocket = root.addChild(std::make_unique<PocketView>(
                *closed, PocketView::Services{world.factory, world.tweens, &world.sounds, world.metrics,
                                              world.assets(), logging::NullLogger::shared()}));
            pocket.init(croupier, seat, {seat.x + 20, seat.y - 40}, 2);
            pockets.push_back(&pocket);
            auto& stack = chipLayer->addChild(world.chips.createStackOfChips(bet));
            stacks.push_back(&stack);
            // Both chip behaviours of a seat work on the same stack and layer. They differ in the
            // fourth field: the bet spot here, the croupier for the tips.
            bets.push_back(std::make_unique<BetBehaviour>(
                SeatChipFlights{*chipLayer, stack, seat, bet, world.chips, world.tweens, &world.sounds}));
            tips.push_back(std::make_unique<TipsBehaviour>(SeatChipFlights{
                *chipLayer, stack, seat, croupier, world.chips, world.tweens, &world.sounds}));
        }
    }
    // Runs while the nodes and behaviours still exist, because members are destroyed after this
    // body. If the last hand has just finished, this clears an already cleared table once more.
    ~BenchTable() { endHand(); }

    // Queues the whole opening of a hand at once; the movement comes from the later advances.
    // Delays grow by 0.1 per seat, with 0.4 more for the second card, so seat 8 gets 0.8 and 1.2.
    // Bets run from 200 at seat 0 to 1800 at seat 8.
    void startHand() {
        for (int i = 0; i < kSeats; ++i) {
            pockets[i]->take(-1, i / 10.0, true);
            pockets[i]->take(-1, i / 10.0 + 0.4, true);
            bets[i]->bet(200.0 * (i + 1), true);
            tips[i]->tips(10);
        }
        const int cards[] = {9, 19, 31, 39, 51};  // none of them in a pocket
        board->setCards(cards, true);
    }
    // Opens five of the nine pockets, seats 0, 2, 4, 6 and 8. Seat 4 shows cards 4 and 30. The
    // pairs use 0 to 8 and 26 to 34, even numbers only, so they stay distinct from each other and
    // from the board.
    void midHand() {
        for (int i = 0; i < kSeats; i += 2) {
            const int open[] = {i, i + 26};
            pockets[i]->open(open, true);
        }
    }
    // Clears cards and stacks first, then lets the runtime go on, so that flights still under way
    // can finish before the next hand starts.
    void endHand() {
        for (auto* pocket : pockets) {
            pocket->clear();
        }
        board->clear();
        for (auto* stack : stacks) {
            stack->clear();
        }
        world.runtime.advance(1000);  // the tips land and go back
        ++hand;
    }
    void frame() {
        // Takes the index before the increment: f runs from 0 to 119, while frameInHand already
        // counts this frame in the check at the end.
        const int f = frameInHand++;
        if (f == 0) {
            startHand();
        } else if (f == 60) {
            midHand();
        }
        // Comes after the start and the opening, so the animations queued in this frame already
        // get their first 10 ms in it.
        world.runtime.advance(10);
        // The 120th call also does the clean-up, so its cost falls into that frame, and the next
        // call starts a new hand at f == 0.
        if (frameInHand == kFramesPerHand) {
            endHand();
            frameInHand = 0;
        }
    }

    qx::table::scene::testing::SceneWorld& world;
    const qx::scene::Point croupier{284, 40};
    // Declared before the behaviours, which receive layers and stacks that live under it. Members
    // are destroyed in reverse order, so the behaviours go first.
    qx::scene::Container root;
    qx::scene::Container *closed, *boardLayer, *chipLayer;
    std::unique_ptr<DistributeFromCroupierToBoardBehaviour> board;
    ActionPanelView* panel = nullptr;
    std::vector<PocketView*> pockets;
    std::vector<StackOfChips*> stacks;
    std::vector<std::unique_ptr<BetBehaviour>> bets;
    std::vector<std::unique_ptr<TipsBehaviour>> tips;
    int hand = 0;
    int frameInHand = 0;
};

void BM_NineSeatsMidAnimationFrame(benchmark::State& state) {
    qx::table::scene::testing::SceneWorld world(2);
    BenchTable table(world);
    qx::scene::Renderer renderer;
    qx::scene::Bitmap target(1280, 720);
    // Into the middle of a hand first: everything moving.
    for (int i = 0; i < 70; ++i) {
        // 70 calls pass both the deal at frame 0 and the opening at frame 60, which leaves the
        // hand 100 ms into the flips.
        table.frame();
    }
    // The loop goes on from frame 70 and wraps into new hands, so the average also covers deals
    // and clean-ups, not just one moment.
    for (auto _ : state) {
        table.frame();
        // 720.0 keeps the division in floating point: the scale is 2.25, where integers would give
        // 2. The 568 units then cover 1278 of the 1280 pixels.
        renderer.render(table.root, target, 720.0 / 320);
        benchmark::DoNotOptimize(target);
    }
}

void BM_HundredReplayedHands(benchmark::State& state) {
    qx::table::scene::testing::SceneWorld world(2);
    BenchTable table(world);
    // One full hand, clean-up included, fills the stores before the baseline counts are read. A
    // shorter warm-up would let first-time creations count as new.
    for (int f = 0; f < kFramesPerHand; ++f) {
        table.frame();
    }
    const auto pictures = world.pictures.madeCount();
    const auto textures = world.pictures.drawnCount();
    const auto cards = world.factory.madeCount();
    const auto chips = world.chips.madeCount();
    for (auto _ : state) {
        for (int hand = 0; hand < 100; ++hand) {
            for (int f = 0; f < kFramesPerHand; ++f) {
                table.frame();
            }
        }
    }
    // The differences cover the 12,000 frames of the loop when it runs once, as registered below.
    state.counters["new_pictures"] = static_cast<double>(world.pictures.madeCount() - pictures);
    state.counters["new_textures"] = static_cast<double>(world.pictures.drawnCount() - textures);
    state.counters["new_cards"] = static_cast<double>(world.factory.madeCount() - cards);
    state.counters["new_chips"] = static_cast<double>(world.chips.madeCount() - chips);
}

// The drawn table of nine seated players (avatars, one turn ring draining, stacks, the
// flop flying in) into 1280 x 720, one 16 ms frame each.
void BM_DrawnNineSeatTableFrame(benchmark::State& state) {
    const double tableW = 568 * 0.7, tableH = 320 * 0.55;
    auto layouts = embeddedTableLayouts();
    // The size callback refers to tableW and tableH by reference, which works because they are
    // declared earlier in this function and outlive metrics. The world gets a pointer to metrics,
    // so metrics must also come before it.
    GameObjectDescriptor metrics(layouts, [&] { return qx::scene::Point{tableW, tableH}; });
    metrics.init();
    qx::table::scene::testing::SceneWorld world(2, &metrics);
    qx::table::scene::testing::SeatKit kit(world);
    auto& assets = world.assets();
    TableViewServices services{
        *kit.services,
        world.runtime,
        [&assets, tableW, tableH] { return qx::table::scene::testing::tablePicture(assets, tableW, tableH); },
        nullptr,
        {},
        [] { return true; }};
    qx::scene::Container root;
    root.addChild(std::make_unique<qx::scene::Quad>(568, 320, qx::scene::Color::rgb(0x14202B)));
    auto& view = root.addChild(std::make_unique<NewTableView>(services));
    // The table is 397.6 units wide, so centring it gives x = 85.2.
    view.setPosition((568 - tableW) / 2, 78);
    const MetaTable layout(metrics, *layouts, 9, false, false);
    view.init(layout, "Table 9");
    for (auto* place : view.places()) {
        // The seat's own index picks its entry in the layout lists, so the order of places() does
        // not matter here.
        const int i = place->index();
        place->init(layout.croupierPointPosition(), layout.dealerPositions()[i], layout.seatPositions()[i],
                    layout.sightPositions()[i], layout.betPositions()[i], layout.chairPositions()[i], 2);
        place->showPlayer();
        place->showNickName();
        place->updateBalance(1000.0 * (i + 1), false);
        place->takeCard(1, 0, false);
        place->takeCard(2, 0, false);
        place->showBet(20.0 * (i + 1), false);
    }
    view.places()[1]->setActive(20);
    const int flop[] = {8, 21, 34};
    view.board()->setCards(flop, true);
    view.croupierBanks()->updateBank(0, 1800);
    qx::scene::Renderer renderer;
    qx::scene::Bitmap target(1280, 720);
    for (auto _ : state) {
        // Time moves first, then layout settles, then the scene is drawn, so the picture shows
        // this frame's changes.
        world.runtime.advance(16);
        world.theme.toolkit->validateNow();
        renderer.render(root, target, 720.0 / 320);
        benchmark::DoNotOptimize(target);
    }
    // Called while the services, the kit and the world that the view was built on still exist.
    view.dispose();
}

// The 9-seat video table mid-animation into 1280 x 720, one 16 ms frame each: every
// second the flop flies in and flips, the nine stacks count up to a new bet, the turn
// ring drains, and each frame uploads one of the nine test-pattern videos.
void BM_VideoNineSeatTableFrame(benchmark::State& state) {
    qx::table::scene::testing::DrawnTable table({9, 2, true, false, false});
    auto& view = *table.view;
    for (auto* place : view.places()) {
        place->showPlayer();
        place->showNickName();
        place->updateBalance(1000.0 * (place->index() + 1), false);
        place->takeCard(1, 0, false);
        place->takeCard(2, 0, false);
    }
    table.showTestPattern();
    view.places()[1]->setActive(20);
    view.croupierBanks()->updateBank(0, 1800);
    // 62 frames of 16 ms make 992 ms, close to one deal a second.
    constexpr int kFramesPerDeal = 62;
    const int flop[] = {8, 21, 34};
    int frame = 0;
    double bet = 0;
    // Shared by the lead-in and the timed loop, with frame and bet captured by reference. The
    // first call deals; after ten lead-in steps, the next deal comes 52 timed iterations later.
    auto step = [&] {
        if (frame++ % kFramesPerDeal == 0) {
            view.board()->clear();
            view.board()->setCards(flop, true);
            // Raising the base gives the stacks a new amount to count to at every deal: seat index
            // 2 goes from 300 to 600 on the second.
            bet += 100;
            for (auto* place : view.places()) {
                place->showBet(bet * (place->index() + 1), true);
            }
        }
        table.world.runtime.advance(16);
        // The theme has a runtime of its own, so both clocks are moved by the same 16 ms to stay
        // in step.
        table.world.theme.runtime.advance(16);
        table.world.theme.toolkit->validateNow();
    };
    // Into the animations first: the flop in the air, the stacks counting.
    for (int i = 0; i < 10; ++i) {
        step();
    }
    qx::scene::Renderer renderer;
    qx::scene::Bitmap target(1280, 720);
    for (auto _ : state) {
        step();
        renderer.render(table.root(), target, 720.0 / 320);
        benchmark::DoNotOptimize(target);
    }
}

BENCHMARK(BM_NineSeatsMidAnimationFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawnNineSeatTableFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VideoNineSeatTableFrame)->Unit(benchmark::kMillisecond);
// A single iteration already holds 100 hands, so the reported time is for all of them together.
BENCHMARK(BM_HundredReplayedHands)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
