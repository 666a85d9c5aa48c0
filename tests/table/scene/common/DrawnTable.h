#pragma once

// The drawn table as the room shows it on a 568 x 320 stage (70 % of the width, 55 %
// of the height), with its seats placed from the layout, and the scene of a hand after
// the flop that the table pictures and the table bench draw.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/TestPatternCamera.h"
#include "platform/scene/Quad.h"
#include "table/scene/common/SeatKit.h"
#include "table/scene/table/GameObjectDescriptor.h"
#include "table/scene/table/MetaTable.h"
#include "table/scene/table/NewTableView.h"

namespace qx::table::scene::testing {

struct DrawnTable {
    static constexpr double kTableW = 568 * 0.7, kTableH = 320 * 0.55;

    struct Kind {
        int seats = 9;
        int scale = 1;
        bool video = false;
        bool vip = false;
        // The pot plate's chips picture from the market set, and sit labels.
        bool dressed = true;
        // The seats are placed by their logic from the game's layout, not here.
        bool seatsFromGame = false;
    };

    explicit DrawnTable(Kind k)
        : kind(k),
          metrics(layouts,
                  [] {
                      return qx::scene::Point{kTableW, kTableH};
                  }),
          world((metrics.init(), k.scale), &metrics),
          kit(world, k.dressed ? sitLabels() : std::function<std::string(const std::string&)>{}),
          layout(metrics, *layouts, k.seats, k.video, k.vip) {
        auto& assets = world.assets();
        if (k.dressed) {
            world.theme.sets.loadMarket();
        }
        services = std::make_unique<TableViewServices>(TableViewServices{
            *kit.services, world.runtime, [&assets] { return tablePicture(assets, kTableW, kTableH); },
            k.dressed ? world.theme.sets.market().getTexture("market_chips_4") : nullptr,
            [](const std::string& key, const std::vector<std::string>&) { return key; },
            [] { return true; }});
        root().addChild(std::make_unique<qx::scene::Quad>(568, 320, qx::scene::Color::rgb(0x14202B)));
        view = &root().addChild(std::make_unique<NewTableView>(*services));
        view->setPosition((568 - kTableW) / 2, 78);
        view->init(layout, "Table " + std::to_string(k.dressed ? 42 : k.seats));
        for (auto* place : k.seatsFromGame ? std::vector<PlaceView*>{} : view->places()) {
            const auto i = static_cast<std::size_t>(place->index());
            place->init(layout.croupierPointPosition(), layout.dealerPositions()[i],
                        layout.seatPositions()[i], layout.sightPositions()[i], layout.betPositions()[i],
                        layout.chairPositions()[i], 2);
        }
    }
    ~DrawnTable() {
        view->dispose();
        root().removeChild(*view);
    }

    static std::function<std::string(const std::string&)> sitLabels() {
        return [](const std::string& key) {
            return key == PlaceView::SIT_FREE_KEY ? std::string("Sit here") : std::string("Reserved");
        };
    }
    qx::scene::Container& root() { return world.theme.stage; }

    // Mid-hand after the flop: seated players with balances, closed cards and bets, the
    // own A♣ A♦ open at seat 0, seat 1 on his turn, seat 2 away; at more than two seats
    // the last seat free, at nine also the one before it reserved; seat 0 deals.
    void midHandAfterTheFlop(bool animateFlop = false) {
        view->setBlinds(50, 100);
        for (auto* place : view->places()) {
            const int i = place->index();
            place->initSitButton();
            const bool free = kind.seats > 2 && i == kind.seats - 1;
            const bool reserved = kind.seats > 5 && i == kind.seats - 2;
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
            }
        }
        view->places()[0]->showAsDealer();
        const int flop[] = {8, 21, 34};
        view->board()->setCards(flop, animateFlop);
        view->croupierBanks()->updateBank(0, 300);
    }

    // Every seated player's video avatar shows the camera's moving test pattern.
    void showTestPattern() {
        for (auto* place : view->places()) {
            auto* seat = dynamic_cast<VideoPlaceView*>(place);
            if (seat && place->playerShown()) {
                seat->showStream({nullptr, &camera});
                seat->hideLoadingBar();
            }
        }
    }

    Kind kind;
    std::shared_ptr<const TableLayouts> layouts = embeddedTableLayouts();
    GameObjectDescriptor metrics;
    SceneWorld world;
    SeatKit kit;
    MetaTable layout;
    std::unique_ptr<TableViewServices> services;
    NewTableView* view = nullptr;
    media::TestPatternCamera camera{world.theme.runtime};
};

}  // namespace qx::table::scene::testing
