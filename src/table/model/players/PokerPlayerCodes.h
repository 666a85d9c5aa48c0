#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace qx::table {

// A player's seat status, as the server sends it.
struct PokerPlayerStatus {
    static constexpr int NEW = 0;
    static constexpr int AWAY = 1;
    static constexpr int RESERVED = 2;
    static constexpr int FREE = 3;
    static constexpr int ACTIVE = 4;

    static constexpr bool isValid(long long code) { return code >= NEW && code <= ACTIVE; }
    // Empty for any other code.
    static std::string_view getStatusNameById(long long code);
};

// A player's last action; WAITING is the neutral value.
struct PokerPlayerAction {
    static constexpr int NONE = -1;
    static constexpr int ALL_IN = 0;
    static constexpr int CHECK = 1;
    static constexpr int FOLD = 2;
    static constexpr int RAISE = 3;
    static constexpr int CALL = 4;
    static constexpr int SHOW = 5;
    static constexpr int MUCK = 6;
    static constexpr int WAITING = 7;

    static constexpr std::uint32_t BLUE_COLOR = 0x1E90FF;
    static constexpr std::uint32_t GREEN_COLOR = 0x228B22;
    static constexpr std::uint32_t RED_COLOR = 0xFF0000;

    static constexpr std::array<int, 8> ACTIONS = {ALL_IN, CHECK, FOLD, RAISE, CALL, SHOW, MUCK, WAITING};

    static constexpr bool isValid(long long code) { return code >= ALL_IN && code <= WAITING; }
    static std::string_view getActionNameById(long long code);
    // 0 for WAITING, NONE and unknown codes.
    static std::uint32_t getActionColorById(long long code);
};

}  // namespace qx::table
