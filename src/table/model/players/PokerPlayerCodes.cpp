/*
 * Turns status and action codes into display names and colours. The names are literals, so the
 * returned views stay valid after the call.
 */
#include "table/model/players/PokerPlayerCodes.h"

namespace qx::table {

std::string_view PokerPlayerStatus::getStatusNameById(long long code) {
    // The position in the list is the code, so the order must follow the constants: code 2 gives
    // "reserved". isValid guards the array access.
    static constexpr std::string_view NAMES[] = {"new", "away", "reserved", "free", "active"};
    return isValid(code) ? NAMES[code] : std::string_view();
}

std::string_view PokerPlayerAction::getActionNameById(long long code) {
    static constexpr std::string_view NAMES[] = {"allin", "check", "fold", "raise",
                                                 "call",  "show",  "muck", "waiting"};
    return isValid(code) ? NAMES[code] : std::string_view();
}

std::uint32_t PokerPlayerAction::getActionColorById(long long code) {
    switch (code) {
        case ALL_IN:
        case RAISE:
            return BLUE_COLOR;
        case CHECK:
        case CALL:
        case SHOW:
            return GREEN_COLOR;
        case FOLD:
        case MUCK:
            return RED_COLOR;
        default:
            return 0;
    }
}

}  // namespace qx::table
