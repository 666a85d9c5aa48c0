#include "core/events/EventWithData.h"

#include "core/utils/TypeUtil.h"

namespace qx {

namespace detail {

std::string describeEvent(const events::Event& event, const EventData& data) {
    // Events have no capture or bubbling phase here: 2 (at target) while being
    // delivered, 0 otherwise.
    const int phase = event.currentTarget() != nullptr ? 2 : 0;
    return "[" + TypeUtil::getClassName(typeid(event)) + " type=\"" + event.type() +
           "\" data=" + data.toString() + " bubbles=" + (event.bubbles() ? "true" : "false") +
           " cancelable=" + (event.cancelable() ? "true" : "false") + " eventPhase=" + std::to_string(phase) +
           "]";
}

}  // namespace detail

std::string EventWithData::toString() const {
    return detail::describeEvent(*this, data_);
}

}  // namespace qx
