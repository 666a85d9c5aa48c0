/*
 * Keeps the player's table wishes and converts them to a bit mask, a stored form and text. Poker
 * and game type are held as pointers that are never null: they start at ANY, and the setters and
 * readExternal refuse null. An amount of NaN means none was chosen, which printing and comparison
 * treat specially.
 */
#include "table/session/criteria/TableCriteria.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace qx::table {

namespace {

// NaN is written by hand to fix its spelling; other values get the shortest text that reads back
// to the same double, which fits the buffer easily.
std::string decimal(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the end pointer sets the length.
    return std::string(buffer, result.ptr);
}

template <class T>
const T& required(const T* type) {
    if (type == nullptr) {
        throw std::invalid_argument("Value can't be null");
    }
    return *type;
}

}  // namespace

// Only the addresses of the two types are stored, and copies share them, so both objects must
// outlive the criteria.
TableCriteria::TableCriteria(const PokerType& pokerType, const GameType& gameType, VideoType videoType,
                             TableType tableType, PlaceType placeType)
    : pokerType_(&pokerType),
      gameType_(&gameType),
      videoType_(videoType),
      tableType_(tableType),
      placeType_(placeType) {}

void TableCriteria::setPokerType(const PokerType* type) {
    pokerType_ = &required(type);
}

void TableCriteria::setGameType(const GameType* type) {
    gameType_ = &required(type);
}

std::int32_t TableCriteria::getTableMask() const {
    // ANY sets the bits of both choices: all kinds ANY gives 1 + 2 + 4 + 8 + 16 = 31, while FAST,
    // IS_VIDEO and NINE give 2 + 4 + 16 = 22.
    return (isNormalType() ? 1 : 0) + (isFastType() ? 2 : 0) + (isVideo() ? 4 : 0) + (is5sits() ? 8 : 0) +
           (is9sits() ? 16 : 0);
}

device::TableCriteriaForm TableCriteria::writeExternal() const {
    device::TableCriteriaForm form;
    form.amount = amount_;
    form.byGuid = byGuid_;
    form.pokerType = pokerType_->toString();
    form.gameType = std::string(gameType_->value());
    form.videoType = static_cast<std::int32_t>(videoType_);
    form.tableType = static_cast<std::int32_t>(tableType_);
    form.placeType = static_cast<std::int32_t>(placeType_);
    return form;
}

std::optional<TableCriteria> TableCriteria::readExternal(const device::TableCriteriaForm& form) {
    const PokerType* pokerType = PokerType::getTypeByValue(form.pokerType);
    const GameType* gameType = GameType::getTypeByValue(form.gameType);
    const auto videoType = video_type::getTypeByValue(form.videoType);
    const auto tableType = table_type::getTypeByValue(form.tableType);
    const auto placeType = place_type::getTypeByValue(form.placeType);
    // One unknown kind rejects the whole form, so no half-read criteria get out.
    if (!pokerType || !gameType || !videoType || !tableType || !placeType) {
        return std::nullopt;
    }
    // The stake level isn't stored, so it comes back as its default of 1.
    TableCriteria criteria(*pokerType, *gameType, *videoType, *tableType, *placeType);
    criteria.amount_ = form.amount;
    criteria.byGuid_ = form.byGuid;
    return criteria;
}

std::string TableCriteria::toString() const {
    return "TableCriteria{_pokerType=" + pokerType_->toString() +
           ",_gameType=" + std::string(gameType_->value()) + ",_videoType=" + table::toString(videoType_) +
           ",_tableType=" + table::toString(tableType_) + ",_placeType=" + table::toString(placeType_) +
           ",_amount=" + decimal(amount_) + ",_byGuid=" + byGuid_ + "}";
}

bool TableCriteria::operator==(const TableCriteria& other) const {
    // NaN never equals itself, so without the second test two criteria without an amount would
    // differ.
    const bool sameAmount = amount_ == other.amount_ || (std::isnan(amount_) && std::isnan(other.amount_));
    return *pokerType_ == *other.pokerType_ && *gameType_ == *other.gameType_ &&
           videoType_ == other.videoType_ && tableType_ == other.tableType_ &&
           placeType_ == other.placeType_ && sameAmount && byGuid_ == other.byGuid_ &&
           idRoomType_ == other.idRoomType_;
}

}  // namespace qx::table
