// The drawn table of 2, 5 and 9 seats mid-hand after the flop: the felt with its name
// and blinds, the croupier, the pot plate, the board, seated players (one of them on
// his turn, one away) and free and reserved seats.
#include <gtest/gtest.h>

#include "core/logging/NullLogger.h"
#include "platform/scene/Quad.h"
#include "platform/ui/SceneAssetManager.h"
#include "support/Golden.h"
#include "table/scene/common/SeatKit.h"
#include "table/scene/table/GameObjectDescriptor.h"
#include "table/scene/table/NewTableView.h"

namespace qx::table::scene {
namespace {

class TableViewAt : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(TableViewAt, MidHandAfterTheFlop) {
    const auto [seats, scale] = GetParam();
    const double tableW = 568 * 0.7, tableH = 320 * 0.55;
    auto layouts = embeddedTableLayouts();
    GameObjectDescriptor metrics(layouts, [&] { return qx::scene::Point{tableW, tableH}; });
    metrics.init();
    testing::SceneWorld world(scale, &metrics);
    auto& assets = world.assets();
    testing::SeatKit kit(world, [](const std::string& key) {
        return key == PlaceView::SIT_FREE_KEY ? std::string("Sit here") : std::string("Reserved");
    });
    PlaceViewServices& placeServices = *kit.services;
    world.theme.sets.loadMarket();
    TableViewServices services{
        placeServices,
        world.runtime,
        [&assets, tableW, tableH] { return testing::tablePicture(assets, tableW, tableH); },
        world.theme.sets.market().getTexture("market_chips_4"),
        [](const std::string& key, const std::vector<std::string>&) { return key; },
        [] { return true; }};

    auto& stage = world.theme.stage;
    stage.addChild(std::make_unique<qx::scene::Quad>(568, 320, qx::scene::Color::rgb(0x14202B)));
    auto& view = stage.addChild(std::make_unique<NewTableView>(services));
    view.setPosition((568 - tableW) / 2, 78);
    const MetaTable layout(metrics, *layouts, seats, false, false);
    view.init(layout, "Table 42");
    view.setBlinds(50, 100);

    int shown = 0;
    for (auto* place : view.places()) {
        const int i = place->index();
        place->init(layout.croupierPointPosition(), layout.dealerPositions()[i], layout.seatPositions()[i],
                    layout.sightPositions()[i], layout.betPositions()[i], layout.chairPositions()[i], 2);
        place->initSitButton();
        const bool free = seats > 2 && i == seats - 1;
        const bool reserved = seats > 5 && i == seats - 2;
        if (free) {
            place->showFree();
        } else if (reserved) {
            place->showReserved();
        } else {
            place->showPlayer();
            place->showNickName();
            place->updateBalance(1000.0 * (i + 1), false);
            if (i == 0) {
                const int own[] = {12, 25};
                place->showCards(own, false);
            } else {
                place->takeCard(1, 0, false);
                place->takeCard(2, 0, false);
            }
            place->showBet(20.0 * (i + 1), false);
            if (i == 1) {
                place->setActive(20);
            }
            if (i == 2) {
                place->showAway();
            }
            ++shown;
        }
    }
    view.places()[0]->showAsDealer();
    const int flop[] = {8, 21, 34};
    view.board()->setCards(flop, false);
    view.croupierBanks()->updateBank(0, 300);
    world.runtime.advance(10000);
    world.theme.toolkit->validateNow();
    qx::testing::expectMatchesGolden(
        world.theme.snapshot(), "tests/table/scene/golden",
        "table_view_" + std::to_string(seats) + "_seats_" + std::to_string(scale) + "x");
    view.dispose();
    stage.removeChild(view);
}

INSTANTIATE_TEST_SUITE_P(SeatsAndScales, TableViewAt,
                         ::testing::Combine(::testing::Values(2, 5, 9), ::testing::Values(1, 2)));

}  // namespace
}  // namespace qx::table::scene
