/*
 * Turns raw numbers, texts and flags into the members of the table search enums, and back. Lookups
 * walk fixed member lists instead of casting, so an unknown value gives nullopt and never an enum
 * value outside the set. The flag helpers pick a member from one or two booleans, and the pair
 * versions throw when neither flag is set.
 */
#include "table/session/kinds/TableKinds.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace qx::table {

namespace {

// ALL is left out on purpose: the lookups by text and by id then find nothing for it, while
// value() and isValid() treat it apart.
constexpr std::array<std::pair<RoomType, std::string_view>, 4> kListedRooms{{
    {RoomType::SMALL, "SMALL"},
    {RoomType::MIDDLE, "MIDDLE"},
    {RoomType::BIG, "BIG"},
    {RoomType::HIGH, "HIGH"},
}};

// Compares each member's number with the value: for the place types 5 gives FIVE and 6 gives
// nullopt. A new enum member must also be added to its list below, or it is never found.
template <class E, std::size_t N>
std::optional<E> byValue(const std::array<E, N>& members, std::int32_t value) {
    for (E member : members) {
        if (static_cast<std::int32_t>(member) == value) {
            return member;
        }
    }
    return std::nullopt;
}

// ANY is listed in these three, so unlike the room level ALL, the value -1 is valid here.
constexpr std::array kTableTypes{TableType::ANY, TableType::NORMAL, TableType::FAST};
constexpr std::array kPlaceTypes{PlaceType::ANY, PlaceType::TWO, PlaceType::FIVE, PlaceType::NINE};
constexpr std::array kVideoTypes{VideoType::ANY, VideoType::NOT_VIDEO, VideoType::IS_VIDEO};

}  // namespace

namespace room_type {

std::int32_t id(RoomType type) {
    return static_cast<std::int32_t>(type);
}

// A type that is not in the list falls through to "ALL". The views point at string literals, so
// they stay valid for the whole run.
std::string_view value(RoomType type) {
    for (const auto& [member, text] : kListedRooms) {
        if (member == type) {
            return text;
        }
    }
    return "ALL";
}

std::optional<RoomType> getTypeByValue(std::string_view text) {
    for (const auto& [member, memberText] : kListedRooms) {
        if (memberText == text) {
            return member;
        }
    }
    return std::nullopt;
}

std::optional<RoomType> getTypeById(std::int32_t wanted) {
    for (const auto& entry : kListedRooms) {
        if (id(entry.first) == wanted) {
            return entry.first;
        }
    }
    return std::nullopt;
}

// Wider than getTypeByValue: "ALL" is valid yet has no listed member, so a valid text does not
// promise a result there. The match is exact, so "small" is refused.
bool isValid(std::string_view text) {
    return text == "ALL" || getTypeByValue(text).has_value();
}

}  // namespace room_type

namespace table_type {
std::optional<TableType> getTypeByValue(std::int32_t value) {
    return byValue(kTableTypes, value);
}
bool isValid(std::int32_t value) {
    return getTypeByValue(value).has_value();
}
TableType getTypeByBool(bool isFast) {
    return isFast ? TableType::FAST : TableType::NORMAL;
}
// Both flags mean no preference and give ANY; false and true give FAST, true and false give
// NORMAL.
TableType getTypeByValues(bool isNormal, bool isFast) {
    if (isNormal && isFast) {
        return TableType::ANY;
    }
    if (!isNormal && !isFast) {
        throw std::invalid_argument("isNormal or isFast must be one false");
    }
    return isFast ? TableType::FAST : TableType::NORMAL;
}
}  // namespace table_type

namespace place_type {
std::optional<PlaceType> getTypeByValue(std::int32_t value) {
    return byValue(kPlaceTypes, value);
}
bool isValid(std::int32_t value) {
    return getTypeByValue(value).has_value();
}
// Same scheme as for the table types, but TWO is never a result, as no flag stands for it.
PlaceType getTypeByValues(bool is5sits, bool is9sits) {
    if (is5sits && is9sits) {
        return PlaceType::ANY;
    }
    if (!is5sits && !is9sits) {
        throw std::invalid_argument("is5sits or is9sits must be one false");
    }
    return is5sits ? PlaceType::FIVE : PlaceType::NINE;
}
}  // namespace place_type

namespace video_type {
std::optional<VideoType> getTypeByValue(std::int32_t value) {
    return byValue(kVideoTypes, value);
}
bool isValid(std::int32_t value) {
    return getTypeByValue(value).has_value();
}
VideoType getTypeByBool(bool isVideo) {
    return isVideo ? VideoType::IS_VIDEO : VideoType::NOT_VIDEO;
}
}  // namespace video_type

// Gives the number, not the name: ANY becomes "-1" and FAST becomes "1".
std::string toString(TableType type) {
    return std::to_string(static_cast<std::int32_t>(type));
}
std::string toString(PlaceType type) {
    return std::to_string(static_cast<std::int32_t>(type));
}
std::string toString(VideoType type) {
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace qx::table
