#pragma once

#include <memory>
#include <string>

#include "core/events/QXEvent.h"

namespace qx {

// The application's event with data given at construction; the base of the
// features' event classes. A subclass keeps its class in copies with
//     std::unique_ptr<events::Event> clone() const override { return cloneAs<GameEvent>(); }
class DataEvent : public QXEvent {
public:
    explicit DataEvent(std::string type, EventData data = {}, bool bubbles = false, bool cancelable = false)
        : QXEvent(std::move(type), bubbles, cancelable, std::move(data)) {}

    std::unique_ptr<events::Event> clone() const override { return cloneAs<DataEvent>(); }

protected:
    template <class Self>
    std::unique_ptr<events::Event> cloneAs() const {
        return std::make_unique<Self>(type(), data(), bubbles(), cancelable());
    }
};

}  // namespace qx
