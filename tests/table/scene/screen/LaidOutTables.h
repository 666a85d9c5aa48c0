#pragma once

// The room of one table kind as the shell makes it on a stage of any width: the table
// picture covering its box, the real table view, seats, chips, board, pot plate and
// action panel, dressed either with every part showing at once or as a hand after the
// flop on the own turn.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Renderer.h"
#include "platform/ui/ViewUtil.h"
#include "table/scene/common/PanelTexts.h"
#include "table/scene/common/SeatKit.h"
#include "table/scene/controls/ActionPanelView.h"
#include "table/scene/controls/BetSlider.h"
#include "table/scene/screen/GameRoom.h"
#include "table/scene/table/GameObjectDescriptor.h"
#include "table/scene/table/MetaTable.h"
#include "table/scene/table/NewTableView.h"

namespace qx::table::scene::testing {

using qx::scene::Point;
using qx::scene::Rect;

struct TableKind {
    int seats;
    bool video;
    bool vip;
};

// Player: the seated player's own view, without cards (where the eye finds the seat).
// Panel: the action panel's row of buttons.
enum class Piece { Seat, Player, Bet, Dealer, Board, Pot, Emblem, Logo, Name, Leaf, Panel };

struct Box {
    Piece part;
    int seat;  // -1 for the table's own parts
    Rect r;
};

inline Rect unite(const Rect& a, const Rect& b) {
    if (a.width <= 0 || a.height <= 0) {
        return b;
    }
    const double x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

// The table picture as the main asset manager builds it: the half texture covering half
// of 70 % of the stage width by 55 % of its height, and its mirror image beside it.
inline std::unique_ptr<qx::scene::Container> coveringTablePicture(ui::IAssetManager& assets,
                                                                  double stageWidth) {
    const auto half = assets.getTexture("table_half");
    auto first = std::make_unique<qx::scene::Image>(half);
    auto second = std::make_unique<qx::scene::Image>(half);
    const double w = stageWidth * 0.7, h = 320 * 0.55;
    ui::ViewUtil::scale(*first, w / 2, h, ui::ViewUtil::SCALE_PROPORTIONAL_OUTSIDE);
    ui::ViewUtil::scale(*second, w / 2, h, ui::ViewUtil::SCALE_PROPORTIONAL_OUTSIDE);
    second->setX(first->width() + second->width() - 1);
    second->setScaleX(-second->scaleX());
    auto sprite = std::make_unique<qx::scene::Container>();
    sprite->addChild(std::move(first));
    sprite->addChild(std::move(second));
    return sprite;
}

// The real panel in the room; the table views over the world's seats.
struct RoomParts : IGameRoomParts {
    SceneWorld& world;
    double stageWidth;
    SeatKit kit{world};
    TableViewServices services;

    RoomParts(SceneWorld& w, double width)
        : world(w),
          stageWidth(width),
          services{*kit.services,
                   world.runtime,
                   [this] { return coveringTablePicture(world.assets(), stageWidth); },
                   nullptr,
                   [](const std::string& key, const std::vector<std::string>&) { return key; },
                   [] { return true; }} {}

    std::unique_ptr<NewTableView> makeTableView() override {
        return std::make_unique<NewTableView>(services);
    }
    std::unique_ptr<qx::scene::Node> makeActionPanel(double height, double right) override {
        auto panel = std::make_unique<ActionPanelView>(world.assets(), panelText);
        panel->createActionLayout(height, right);
        return panel;
    }
    std::unique_ptr<qx::scene::Node> makeTourneyPanel() override { return nullptr; }
    std::unique_ptr<qx::scene::Image> makeRespectIcon() override { return nullptr; }
};

// One scale set and one screen shape: the metrics of that stage, and the room of each
// table kind laid out on it with every part showing at once.
class LaidOutTables {
public:
    LaidOutTables(int scale, double stageWidth, Point pictureSize)
        : stageWidth_(stageWidth),
          metrics_(embeddedTableLayouts(), [pictureSize] { return pictureSize; }),
          world_((metrics_.init(), scale), &metrics_),
          parts_(world_, stageWidth),
          layouts_(metrics_, embeddedTableLayouts()) {}

    // Every part showing at once, the boxes taken, the room taken down again.
    std::vector<Box> boxes(const TableKind& kind) {
        auto& stage = world_.theme.stage;
        auto& room = stage.addChild(std::make_unique<GameRoom>(
            GameRoomServices{ScreenMetrics{stageWidth_, 320}, *world_.theme.toolkit, parts_, layouts_,
                             world_.juggler, std::make_shared<RespectIconPool>(),
                             [](const std::string& key, const std::vector<std::string>&) { return key; }}));
        auto& table = room.tableView();
        const auto layout = layouts_.createMetaTable(kind.seats, kind.video, kind.vip);
        table.init(*layout, "Holdem 12 345");
        table.setBlinds(5000, 10000);
        const auto& places = table.places();
        std::vector<Rect> seats(places.size());
        for (auto* place : places) {
            const auto& p = *place->layoutPoints();
            place->init(p.croupier, p.dealer, p.seat, p.sight, p.bet, p.chair, 2);
            place->showPlayer();
            place->showNickName();
            place->updateBalance(123456, false);
            place->showBet(12345, false);
            // Only one seat deals at a time; each mark is checked against the others' parts.
            place->showAsDealer();
        }
        // A seat's box holds its player, its closed cards and, at the showdown, its open ones.
        auto takeCards = [&] {
            for (auto* place : places) {
                auto& seat = seats[static_cast<std::size_t>(place->index())];
                seat = unite(seat, place->playerView()->bounds(&stage));
                for (auto* cards : {&place->pocket().closedCards(), &place->pocket().openCards()}) {
                    for (auto* card : *cards) {
                        seat = unite(seat, card->view().bounds(&stage));
                    }
                }
            }
        };
        for (auto* place : places) {
            place->takeCard(1, 0, false);
            place->takeCard(2, 0, false);
        }
        takeCards();
        const int open[] = {12, 25};
        for (auto* place : places) {
            place->clearCards();
            place->showCards(open, false);
        }
        takeCards();
        const int board[] = {8, 21, 34, 47, 9};
        table.board()->setCards(board, false);
        table.croupierBanks()->updateBank(0, 1234567);
        auto* panel = dynamic_cast<ActionPanelView*>(room.actionPanel());
        panel->showActionPanel();
        panel->updateSlider(200, 123456, 30000, 200);
        panel->showBetSlider();
        world_.theme.toolkit->validateNow();

        std::vector<Box> out;
        for (auto* place : places) {
            const int i = place->index();
            out.push_back({Piece::Seat, i, seats[static_cast<std::size_t>(i)]});
            out.push_back({Piece::Player, i, place->playerView()->bounds(&stage)});
            out.push_back({Piece::Bet, i, place->stack()->bounds(&stage)});
            out.push_back({Piece::Dealer, i, place->dealerChip()->bounds(&stage)});
        }
        Rect cards;
        for (auto* card : table.board()->cards()) {
            cards = unite(cards, card->view().bounds(&stage));
        }
        out.push_back({Piece::Board, -1, cards});
        out.push_back({Piece::Pot, -1, table.croupierBanks()->bounds(&stage)});
        auto& felt = table.info();
        out.push_back({Piece::Emblem, -1, felt.emblem().bounds(&stage)});
        out.push_back({Piece::Logo, -1, felt.logo().bounds(&stage)});
        out.push_back(
            {Piece::Name, -1, unite(felt.nameLabel().bounds(&stage), felt.blindsLabel().bounds(&stage))});
        auto& slider = *panel->slider();
        out.push_back({Piece::Leaf, -1, slider.leaf().bounds(&stage)});
        Rect row;
        for (auto* button : panel->buttons()) {
            row = unite(row, button->bounds(&stage));
        }
        out.push_back({Piece::Panel, -1, row});
        table.dispose();
        stage.removeChild(room);
        return out;
    }

    // A hand after the flop on the own turn, the slider open, drawn at the scale set.
    qx::scene::Bitmap midHand(const TableKind& kind, int scale) {
        auto& stage = world_.theme.stage;
        auto& room = stage.addChild(std::make_unique<GameRoom>(
            GameRoomServices{ScreenMetrics{stageWidth_, 320}, *world_.theme.toolkit, parts_, layouts_,
                             world_.juggler, std::make_shared<RespectIconPool>(),
                             [](const std::string& key, const std::vector<std::string>&) { return key; }}));
        auto& table = room.tableView();
        const auto layout = layouts_.createMetaTable(kind.seats, kind.video, kind.vip);
        table.init(*layout, "Holdem 42");
        table.setBlinds(50, 100);
        const auto& places = table.places();
        const int own = kind.seats / 2;
        for (auto* place : places) {
            const auto& p = *place->layoutPoints();
            const int i = place->index();
            place->init(p.croupier, p.dealer, p.seat, p.sight, p.bet, p.chair, 2);
            place->showPlayer();
            place->showNickName();
            place->updateBalance(1000.0 * (i + 1), false);
            if (i == own) {
                const int cards[] = {12, 25};
                place->showCards(cards, false);
            } else {
                place->takeCard(1, 0, false);
                place->takeCard(2, 0, false);
            }
            place->showBet(i % 2 == 0 ? 200 : 100, false);
        }
        places.front()->showAsDealer();
        const int flop[] = {8, 21, 34};
        table.board()->setCards(flop, false);
        table.croupierBanks()->updateBank(0, 1250);
        auto* panel = dynamic_cast<ActionPanelView*>(room.actionPanel());
        panel->showActionPanel();
        panel->updateSlider(200, 5000, 1650, 100);
        panel->showBetSlider();
        world_.runtime.advance(1000);
        world_.theme.toolkit->validateNow();
        stage.setViewport(static_cast<int>(stageWidth_) * scale, 320 * scale);
        qx::scene::Renderer renderer;
        auto picture = renderer.renderStage(stage);
        table.dispose();
        stage.removeChild(room);
        return picture;
    }

private:
    double stageWidth_;
    GameObjectDescriptor metrics_;
    SceneWorld world_;
    RoomParts parts_;
    MetaTableFactory layouts_;
};

// The table picture's size on a stage of that width, from the scale set's half texture.
inline Point pictureSize(int scale, double stageWidth) {
    SceneWorld probe(scale);
    const auto picture = coveringTablePicture(probe.assets(), stageWidth);
    const auto bounds = picture->bounds(picture.get());
    return {bounds.width, bounds.height};
}

}  // namespace qx::table::scene::testing
