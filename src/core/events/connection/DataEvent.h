#pragma once

#include <memory>
#include <string>

#include "core/events/EventData.h"
#include "core/events/EventWithData.h"

namespace qx::connection {

// The connection library's event with data: a plain platform event, not a
// QXEvent, so it is always sent as a ready-made object and never pooled.
// Subclasses keep their class in copies with cloneAs<Self>().
class DataEvent : public EventWithData {
public:
    explicit DataEvent(std::string type, EventData data = {}, bool bubbles = false, bool cancelable = false)
        : EventWithData(std::move(type), bubbles, cancelable, std::move(data)) {}

    std::unique_ptr<events::Event> clone() const override { return cloneAs<DataEvent>(); }

protected:
    template <class Self>
    std::unique_ptr<events::Event> cloneAs() const {
        return std::make_unique<Self>(type(), data(), bubbles(), cancelable());
    }
};

}  // namespace qx::connection
