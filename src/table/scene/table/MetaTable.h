#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Geometry.h"
#include "table/scene/common/IGameObjectDescriptor.h"
#include "table/scene/seat/SeatPoints.h"
#include "table/scene/table/TableLayouts.h"

namespace qx::table {
class PokerGameModel;
}

namespace qx::table::scene {

// The points of one table kind in table units, read from its layout once; the lists are
// indexed by seat. Before the metrics are read every value is NaN.
class MetaTable final {
public:
    using Points = std::vector<qx::scene::Point>;

    MetaTable(const IGameObjectDescriptor& descriptor, const TableLayouts& layouts, int placesCount,
              bool video, bool isVIP);

    int placesCount() const { return placesCount_; }
    bool video() const { return video_; }
    bool isVIP() const { return isVIP_; }

    const Points& seatPositions() const { return seats_; }
    const Points& sightPositions() const { return sights_; }
    const Points& betPositions() const { return bets_; }
    const Points& potPositions() const { return pots_; }
    const Points& pocketCardPositions() const { return pocketCards_; }
    const Points& chairPositions() const { return chairs_; }
    const Points& dealerPositions() const { return dealers_; }
    qx::scene::Point croupierPointPosition() const { return croupierPoint_; }
    qx::scene::Point croupierSpritePosition() const { return croupierSprite_; }
    qx::scene::Point deckPosition() const { return deck_; }
    // The points of one seat (std::out_of_range past the last).
    SeatPoints seatPointsOf(std::size_t index) const;

private:
    int placesCount_;
    bool video_, isVIP_;
    Points seats_, sights_, bets_, pots_, pocketCards_, chairs_, dealers_;
    qx::scene::Point croupierPoint_, croupierSprite_, deck_;
};

// The layouts of the table kinds over the run's table metrics.
class MetaTableFactory final {
public:
    MetaTableFactory(const IGameObjectDescriptor& descriptor, std::shared_ptr<const TableLayouts> layouts);

    std::unique_ptr<MetaTable> createMetaTable(int placesCount, bool video, bool isVIP) const;
    // The layout of the game's table kind: the table's seat count and video flag and the
    // VIP flag the game was entered with. None before the game has its table.
    std::unique_ptr<MetaTable> createMetaTable(const PokerGameModel& game) const;

private:
    const IGameObjectDescriptor& descriptor_;
    std::shared_ptr<const TableLayouts> layouts_;
};

}  // namespace qx::table::scene
