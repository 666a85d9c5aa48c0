#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The closed sets a table search is made of. Members compare by value; the sets
// cannot grow, so a value read from outside maps to a member or to none.
namespace qx::table {

// The smallest small blind that counts for the stake levels and the lobby's table list.
inline constexpr double ROOM_MIN_BLIND = 50;

// The stake level. ALL is the level of the lobby's rooms and is not in the list of levels.
enum class RoomType : std::int32_t { ALL = -1, SMALL = 1, MIDDLE = 2, BIG = 3, HIGH = 4 };

namespace room_type {
inline constexpr std::int32_t length = 4;
std::int32_t id(RoomType type);
std::string_view value(RoomType type);
// Listed levels only: none for "ALL" and for -1.
std::optional<RoomType> getTypeByValue(std::string_view value);
std::optional<RoomType> getTypeById(std::int32_t id);
bool isValid(std::string_view value);
}  // namespace room_type

enum class TableType : std::int32_t { ANY = -1, NORMAL = 0, FAST = 1 };
enum class PlaceType : std::int32_t { ANY = -1, TWO = 2, FIVE = 5, NINE = 9 };
enum class VideoType : std::int32_t { ANY = -1, NOT_VIDEO = 0, IS_VIDEO = 1 };

namespace table_type {
std::optional<TableType> getTypeByValue(std::int32_t value);
bool isValid(std::int32_t value);
TableType getTypeByBool(bool isFast);
// Throws std::invalid_argument when both are false.
TableType getTypeByValues(bool isNormal, bool isFast);
}  // namespace table_type

namespace place_type {
std::optional<PlaceType> getTypeByValue(std::int32_t value);
bool isValid(std::int32_t value);
// Throws std::invalid_argument when both are false.
PlaceType getTypeByValues(bool is5sits, bool is9sits);
}  // namespace place_type

namespace video_type {
std::optional<VideoType> getTypeByValue(std::int32_t value);
bool isValid(std::int32_t value);
VideoType getTypeByBool(bool isVideo);
}  // namespace video_type

// The text form of the three int kinds: the value as a decimal number.
std::string toString(TableType type);
std::string toString(PlaceType type);
std::string toString(VideoType type);

}  // namespace qx::table
