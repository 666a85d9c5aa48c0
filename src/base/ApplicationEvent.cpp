/*
 * Builds the one-line text form of an application event for the log.
 */
#include "base/ApplicationEvent.h"

namespace qx {

std::string ApplicationEvent::toString() const {
    // Only 2 or 0 appears, depending on a current target.
    const int phase = currentTarget() != nullptr ? 2 : 0;
    return "[MainEvent data=" + data().toString() + " type=\"" + type() +
           "\" bubbles=" + (bubbles() ? "true" : "false") +
           " cancelable=" + (cancelable() ? "true" : "false") + " eventPhase=" + std::to_string(phase) + "]";
}

}  // namespace qx
