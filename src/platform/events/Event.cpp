/*
 * Writes an event's type and flags as one line, such as [Event type="x" bubbles=false
 * cancelable=true].
 */
#include "platform/events/Event.h"

namespace qx::events {

std::string Event::toString() const {
    return std::string("[Event type=\"") + type_ + "\" bubbles=" + (bubbles_ ? "true" : "false") +
           " cancelable=" + (cancelable_ ? "true" : "false") + "]";
}

}  // namespace qx::events
