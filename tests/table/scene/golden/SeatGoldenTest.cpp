// Three seats on the table picture: free, reserved, and a seated player at half of his
// turn with his open cards, bet and dealer chip.
#include <gtest/gtest.h>

#include "core/logging/NullLogger.h"
#include "platform/scene/Quad.h"
#include "platform/ui/SceneAssetManager.h"
#include "support/Golden.h"
#include "table/scene/common/SeatKit.h"
#include "table/scene/seat/PlaceView.h"

namespace qx::table::scene {
namespace {

class SeatsAtScale : public ::testing::TestWithParam<int> {};

TEST_P(SeatsAtScale, FreeReservedAndSeated) {
    const int scale = GetParam();
    testing::SceneWorld world(scale);
    // Only the key for a free seat gives "Sit here"; any other key a seat asks for reads
    // "Reserved".
    testing::SeatKit kit(world, [](const std::string& key) {
        return key == PlaceView::SIT_FREE_KEY ? std::string("Sit here") : std::string("Reserved");
    });
    PlaceViewServices& services = *kit.services;

    auto& stage = world.theme.stage;
    stage.addChild(std::make_unique<qx::scene::Quad>(568, 320, qx::scene::Color::rgb(0x1F5C3A)));
    auto& table = stage.addChild(std::make_unique<qx::scene::Container>());
    // The layers are added from bottom to top: chairs, seats, pocket cards, chips, dealer chips.
    // They share one parent, so the removal at the end takes them all off together.
    auto& chairs = table.addChild(std::make_unique<qx::scene::Container>());
    auto& seats = table.addChild(std::make_unique<qx::scene::Container>());
    auto& pockets = table.addChild(std::make_unique<qx::scene::Container>());
    auto& chips = table.addChild(std::make_unique<qx::scene::Container>());
    auto& dealers = table.addChild(std::make_unique<qx::scene::Container>());
    const qx::scene::Point croupier{284, 40}, sight{284, 150};
    std::vector<PlaceView*> views;
    const double xs[] = {110, 284, 458};
    for (int i = 0; i < 3; ++i) {
        auto& seat =
            seats.addChild(std::make_unique<PlaceView>(i, pockets, chips, dealers, chairs, services));
        const qx::scene::Point at{xs[i], 220};
        seat.setPosition(at.x, at.y);
        seat.setPlaceCount(5);
        // The points are in the table's coordinates, not the seat's own. The first seat, at (110,
        // 220), gets (150, 170), (110, 220), (120, 150) and (110, 230), while croupier and sight
        // are the same for all three.
        seat.init(croupier, {at.x + 40, at.y - 50}, at, sight, {at.x + 10, at.y - 70}, {at.x, at.y + 10}, 2);
        seat.initSitButton();
        views.push_back(&seat);
    }
    views[0]->showFree();
    views[1]->showReserved();
    auto& player = *views[2];
    player.showPlayer();
    player.showNickName();
    player.updateBalance(2450, false);
    // The aces of clubs and diamonds: 12 is 0 * 13 + 12 and 25 is 1 * 13 + 12.
    const int cards[] = {12, 25};
    player.showCards(cards, false);
    player.showBet(200, false);
    player.showAsDealer();
    player.setActive(20);
    // The turn was set to 20 seconds and the clock counts milliseconds, so 10000 stops the ring at
    // half.
    world.runtime.advance(10000);
    // Lays out the toolkit's controls before the snapshot, since no frame is drawn in between.
    world.theme.toolkit->validateNow();
    qx::testing::expectMatchesGolden(world.theme.snapshot(), "tests/table/scene/golden",
                                     "seats_" + std::to_string(scale) + "x");
    // The seats are disposed of while their layers are still on the table. The pointers in views
    // do not own them and should not be used once the table is removed.
    for (auto* seat : views) {
        seat->dispose();
    }
    // Before the clocks and factories the seats use go.
    stage.removeChild(table);
}

INSTANTIATE_TEST_SUITE_P(ScaleSets, SeatsAtScale, ::testing::Values(1, 2));

}  // namespace
}  // namespace qx::table::scene
