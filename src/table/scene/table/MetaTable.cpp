/*
 * Looks up the named points of one table kind in the layout asset and scales them into table
 * units. The factory pairs the run's metrics with the layouts and picks the kind, either from
 * explicit flags or from a game. The scales are read at construction, so a MetaTable made before a
 * metrics refresh keeps its old points.
 */
#include "table/scene/table/MetaTable.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "table/model/game/PokerGameModel.h"

namespace qx::table::scene {

MetaTable::MetaTable(const IGameObjectDescriptor& descriptor, const TableLayouts& layouts, int placesCount,
                     bool video, bool isVIP)
    : placesCount_(placesCount), video_(video), isVIP_(isVIP) {
    const std::string label = layoutLabel(placesCount, video, isVIP);
    const double kx = descriptor.xScaleDiff(), ky = descriptor.yScaleDiff();
    // With scales of 4 and 2, the layout point (800, 300) becomes (200, 150).
    auto at = [&](const std::string& name) {
        const qx::scene::Point p = layouts.point(label, name);
        return qx::scene::Point{p.x / kx, p.y / ky};
    };
    // The asset numbers seats from zero: three places read seat0, seat1 and seat2, so the list
    // index is the seat index.
    auto perSeat = [&](const char* prefix) {
        Points points;
        points.reserve(placesCount);
        for (int i = 0; i < placesCount; ++i) {
            points.push_back(at(prefix + std::to_string(i)));
        }
        return points;
    };
    seats_ = perSeat("seat");
    sights_ = perSeat("sight");
    croupierPoint_ = at("croupierPoint");
    croupierSprite_ = at("croupierSprite");
    bets_ = perSeat("bet");
    pots_ = perSeat("pot");
    pocketCards_ = perSeat("cards");
    chairs_ = perSeat("chair");
    deck_ = at("flop");
    dealers_ = perSeat("dealer");
}

// The values are matched by position, so their order here has to follow SeatPoints.
SeatPoints MetaTable::seatPointsOf(std::size_t index) const {
    return {croupierPoint_,    dealers_.at(index), seats_.at(index),
            sights_.at(index), bets_.at(index),    chairs_.at(index)};
}

// The descriptor is kept by reference and has to outlive the factory, while the layouts are
// shared.
MetaTableFactory::MetaTableFactory(const IGameObjectDescriptor& descriptor,
                                   std::shared_ptr<const TableLayouts> layouts)
    : descriptor_(descriptor), layouts_(std::move(layouts)) {
    if (!layouts_) {
        throw std::invalid_argument("MetaTableFactory needs the layouts");
    }
}

std::unique_ptr<MetaTable> MetaTableFactory::createMetaTable(int placesCount, bool video, bool isVIP) const {
    return std::make_unique<MetaTable>(descriptor_, *layouts_, placesCount, video, isVIP);
}

std::unique_ptr<MetaTable> MetaTableFactory::createMetaTable(const PokerGameModel& game) const {
    const auto& table = game.table();
    if (!table) {
        return nullptr;
    }
    return createMetaTable(table->tablePlacesCount(), table->video(), game.isVIPLayout());
}

}  // namespace qx::table::scene
