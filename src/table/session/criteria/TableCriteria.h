#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "device/TableCriteriaForm.h"
#include "table/model/enums/GameEnums.h"
#include "table/session/kinds/TableKinds.h"

namespace qx::table {

// Which table the player wants: by kinds and a stake amount, or by a player to sit with.
// A plain value: each caller keeps its own copy.
class TableCriteria {
public:
    // All kinds ANY, no amount, no guid, the first stake level.
    TableCriteria() = default;
    TableCriteria(const PokerType& pokerType, const GameType& gameType, VideoType videoType,
                  TableType tableType, PlaceType placeType);

    const PokerType& pokerType() const { return *pokerType_; }
    const GameType& gameType() const { return *gameType_; }
    VideoType videoType() const { return videoType_; }
    TableType tableType() const { return tableType_; }
    PlaceType placeType() const { return placeType_; }
    double amount() const { return amount_; }
    const std::string& byGuid() const { return byGuid_; }
    std::int32_t idRoomType() const { return idRoomType_; }

    // A missing kind is refused with std::invalid_argument "Value can't be null"; the old one stays.
    void setPokerType(const PokerType* type);
    void setGameType(const GameType* type);
    void setVideoType(VideoType type) { videoType_ = type; }
    void setTableType(TableType type) { tableType_ = type; }
    void setPlaceType(PlaceType type) { placeType_ = type; }
    void setAmount(double amount) { amount_ = amount; }
    // A missing guid stores the empty text.
    void setByGuid(std::optional<std::string> guid) { byGuid_ = guid.value_or(std::string()); }
    void setIdRoomType(std::int32_t id) { idRoomType_ = id; }

    bool isNormalType() const { return tableType_ != TableType::FAST; }
    bool isFastType() const { return tableType_ != TableType::NORMAL; }
    bool isVideo() const { return videoType_ == VideoType::IS_VIDEO || videoType_ == VideoType::ANY; }
    bool is5sits() const { return placeType_ == PlaceType::FIVE || placeType_ == PlaceType::ANY; }
    bool is9sits() const { return placeType_ == PlaceType::NINE || placeType_ == PlaceType::ANY; }
    // 1 normal, 2 fast, 4 video, 8 five seats, 16 nine seats.
    std::int32_t getTableMask() const;

    // The stored form; the stake level is not part of it.
    device::TableCriteriaForm writeExternal() const;
    // None when a stored value names no member of its kind.
    static std::optional<TableCriteria> readExternal(const device::TableCriteriaForm& form);

    std::string toString() const;

    bool operator==(const TableCriteria& other) const;

private:
    const PokerType* pokerType_ = &PokerType::ANY;
    const GameType* gameType_ = &GameType::ANY;
    VideoType videoType_ = VideoType::ANY;
    TableType tableType_ = TableType::ANY;
    PlaceType placeType_ = PlaceType::ANY;
    double amount_ = std::numeric_limits<double>::quiet_NaN();
    std::string byGuid_;
    std::int32_t idRoomType_ = 1;
};

}  // namespace qx::table
