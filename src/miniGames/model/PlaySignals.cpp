/*
 * Turns the reason for a failed play into a short English text.
 */
#include "miniGames/model/PlaySignals.h"

namespace qx::miniGames {

const char* playFailureName(PlayFailure failure) {
    switch (failure) {
        case PlayFailure::Error:
            return "error";
        case PlayFailure::NoConnection:
            return "no connection";
        case PlayFailure::TimeOut:
            return "time out";
        case PlayFailure::InvalidReply:
            return "invalid reply";
        case PlayFailure::Busy:
            return "busy";
    }
    // Reached only by a value outside the enumerators, for instance one cast from an integer.
    return "error";
}

}  // namespace qx::miniGames
