/*
 * Builds the one-line text form of a player event from its type, seat index, user id and flags.
 */
#include "table/model/events/TableEvents.h"

namespace qx::table {

std::string PokerPlayerEvent::toString() const {
    return "[PokerPlayerEvent type=\"" + type() + "\" index=" + std::to_string(index()) + " globalUserId=\"" +
           globalUserId() + "\" bubbles=" + (bubbles() ? "true" : "false") +
           " cancelable=" + (cancelable() ? "true" : "false") + " eventPhase=2]";
}

}  // namespace qx::table
