#pragma once

#include <memory>
#include <string>

#include "core/events/EventData.h"
#include "core/events/EventWithData.h"

namespace qx {

namespace korvel_internal {
class EventPool;
}

// The base event of the application-wide dispatcher: a type and a free data object.
class QXEvent : public EventWithData {
public:
    explicit QXEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : EventWithData(std::move(type), bubbles, cancelable, {}) {}

    // Always a QXEvent, whatever the class of this one; subclasses give their own.
    std::unique_ptr<events::Event> clone() const override {
        return std::unique_ptr<QXEvent>(new QXEvent(type(), bubbles(), cancelable(), data()));
    }

protected:
    QXEvent(std::string type, bool bubbles, bool cancelable, EventData data)
        : EventWithData(std::move(type), bubbles, cancelable, std::move(data)) {}

private:
    friend class korvel_internal::EventPool;
};

}  // namespace qx
