#pragma once

#include <array>
#include <string>
#include <string_view>

namespace qx::table {

// The poker variant, as the server names it. A closed set: instances exist only
// as the constants below (the constructor is private).
class PokerType {
public:
    static const PokerType ANY;
    static const PokerType HOLDEM;
    static const PokerType OMAHA;

    constexpr std::string_view value() const { return value_; }
    std::string toString() const { return std::string(value_); }

    // Every instance, in declaration order.
    static const std::array<const PokerType*, 3>& values();
    // The first instance with that exact value, or nullptr.
    static const PokerType* getTypeByValue(std::string_view value);
    // "HOLDEM" and "OMAHA" only.
    static bool isValid(std::string_view type) { return type == HOLDEM.value_ || type == OMAHA.value_; }

    friend constexpr bool operator==(const PokerType& a, const PokerType& b) { return a.value_ == b.value_; }

private:
    constexpr explicit PokerType(std::string_view value) : value_(value) {}
    std::string_view value_;
};

inline constexpr PokerType PokerType::ANY{"ANY"};
inline constexpr PokerType PokerType::HOLDEM{"HOLDEM"};
inline constexpr PokerType PokerType::OMAHA{"OMAHA"};

// The kind of game a table belongs to.
class GameType {
public:
    static const GameType ANY;
    static const GameType REGULAR;
    static const GameType SIT_N_GO;
    static const GameType SHOOTOUT;

    constexpr std::string_view value() const { return value_; }
    std::string toString() const { return std::string(value_); }

    static const std::array<const GameType*, 4>& values();
    static const GameType* getTypeByValue(std::string_view value);
    // "REGULAR", "SIT_N_GO" and "SHOOTOUT" only.
    static bool isValid(std::string_view type) {
        return type == REGULAR.value_ || type == SIT_N_GO.value_ || type == SHOOTOUT.value_;
    }
    // Every text but "REGULAR" (an unknown or empty one included) is a tourney.
    static bool isTourneyTypeValue(std::string_view value) { return !isRegularTypeValue(value); }
    static bool isRegularTypeValue(std::string_view value) { return value == REGULAR.value_; }

    friend constexpr bool operator==(const GameType& a, const GameType& b) { return a.value_ == b.value_; }

private:
    constexpr explicit GameType(std::string_view value) : value_(value) {}
    std::string_view value_;
};

inline constexpr GameType GameType::ANY{"ANY"};
inline constexpr GameType GameType::REGULAR{"REGULAR"};
inline constexpr GameType GameType::SIT_N_GO{"SIT_N_GO"};
inline constexpr GameType GameType::SHOOTOUT{"SHOOTOUT"};

// The betting rounds, in the order of a hand.
struct RoundTypes {
    static constexpr std::string_view PRE_FLOP = "PRE_FLOP";
    static constexpr std::string_view FLOP = "FLOP";
    static constexpr std::string_view TURN = "TURN";
    static constexpr std::string_view RIVER = "RIVER";
    static constexpr std::string_view SHOWDOWN = "SHOWDOWN";
};

}  // namespace qx::table
