/*
 * Describes the event through the describeEvent that EventWithData::toString also uses.
 */
#include "core/events/connection/DataEvent.h"

#include "core/events/QXEvent.h"

namespace qx::connection {

std::string DataEvent::toString() const {
    return qx::detail::describeEvent(*this, data_);
}

}  // namespace qx::connection
