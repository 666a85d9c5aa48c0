// The game screen holding the room of a 5-seat table after the flop: the felt with the
// croupier, the plate and the board, three seated players, a free and a reserved
// seat, the screen's drawer, help and mini-games buttons, and the back-from-away
// button counting down for the own player, who is away.
#include <gtest/gtest.h>

#include "../ScreenKit.h"
#include "support/Golden.h"
#include "table/scene/table/GameObjectDescriptor.h"

namespace qx::table::scene {
namespace {

// Gives the seats the looks of one moment in a hand: seat 2 is free, seat 4 is reserved, and seats
// 0, 1 and 3 hold players. The two empty kinds leave the loop early, so they get no name, balance,
// cards or bet.
void dressSeats(NewTableView& view, const MetaTable& layout) {
    for (auto* place : view.places()) {
        const int i = place->index();
        place->init(layout.croupierPointPosition(), layout.dealerPositions()[i], layout.seatPositions()[i],
                    layout.sightPositions()[i], layout.betPositions()[i], layout.chairPositions()[i], 2);
        place->initSitButton();
        if (i == 2) {
            place->showFree();
            continue;
        }
        if (i == 4) {
            place->showReserved();
            continue;
        }
        place->showPlayer();
        place->showNickName();
        // The balance grows with the index, so the players can be told apart in the picture: 1500
        // at seat 0, 3000 at seat 1 and 6000 at seat 3.
        place->updateBalance(1500.0 * (i + 1), false);
        if (i == 0) {
            const int own[] = {12, 25};
            place->showCards(own, false);
            place->showAway();
        } else {
            place->takeCard(1, 0, false);
            place->takeCard(2, 0, false);
            place->showBet(100, false);
        }
    }
    view.places()[1]->showAsDealer();
    view.places()[3]->setActive(20);
    const int flop[] = {9, 22, 48};
    view.board()->setCards(flop, false);
    view.croupierBanks()->updateBank(0, 600);
    view.setBlinds(50, 100);
}

class ScreenAt : public ::testing::TestWithParam<int> {};

TEST_P(ScreenAt, ARoomWithTheAwayCountdown) {
    const int scale = GetParam();
    // The table measures 397.6 by 176. The metrics and the table picture both take these two
    // values; if they differed, the seats would not line up with the drawn felt.
    const double tableW = 568 * 0.7, tableH = 320 * 0.55;
    GameObjectDescriptor metrics(embeddedTableLayouts(), [&] { return qx::scene::Point{tableW, tableH}; });
    metrics.init();
    // The picture callback needs the assets, which exist only once the kit is built. It therefore
    // captures this pointer by reference, and the pointer must be set before anything asks for the
    // picture.
    ui::IAssetManager* assets = nullptr;
    testing::ScreenKit k(scale, &metrics, [&assets, tableW, tableH] {
        return testing::tablePicture(*assets, tableW, tableH);
    });
    assets = &k.world.assets();
    k.world.theme.sets.loadMarket();
    k.parts.services.plateChips = k.world.theme.sets.market().getTexture("market_chips_4");
    k.parts.panel = false;
    k.parts.dress = dressSeats;
    k.phrase = [](const std::string& key, const std::vector<std::string>& params) {
        return key == GameRoom::BACK_FROM_AWAY_KEY ? "I'm back " + params.front() : key;
    };
    k.parts.kit.avatars.phrase = [](const std::string& key) {
        return key == PlaceView::SIT_FREE_KEY ? std::string("Sit here") : std::string("Reserved");
    };

    auto& view = k.screen();
    k.addToStage();
    k.createGame();
    k.sit("me", 0, PokerPlayerStatus::AWAY);
    // Ten seconds of manual time pass before the label is read, and 02:50 is what a three-minute
    // countdown shows by then.
    k.world.runtime.advance(10000);
    k.world.theme.toolkit->validateNow();
    ASSERT_NE(view.currentRoom()->movePlayerBackButton(), nullptr);
    EXPECT_EQ(view.currentRoom()->movePlayerBackButton()->label(), "I'm back 02:50");
    qx::testing::expectMatchesGolden(k.world.theme.snapshot(), "tests/table/scene/screen/golden",
                                     "game_screen_away_" + std::to_string(scale) + "x");
}

INSTANTIATE_TEST_SUITE_P(Scales, ScreenAt, ::testing::Values(1, 2));

}  // namespace
}  // namespace qx::table::scene
