#pragma once

#include <memory>
#include <string>

#include "core/events/EventData.h"
#include "platform/events/Event.h"

namespace qx {

namespace korvel_internal {
class EventPool;
}

// The base event of the application-wide dispatcher: a type and a free data object.
class QXEvent : public events::Event {
public:
    explicit QXEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : events::Event(std::move(type), bubbles, cancelable) {}

    const EventData& data() const { return data_; }
    EventData& data() { return data_; }
    void setData(EventData data) { data_ = std::move(data); }

    // The data as a T, or nullptr when there is none or it is of another type.
    template <class T>
    const std::remove_cvref_t<T>* dataAs() const {
        return data_.get<T>();
    }

    // Always a QXEvent, whatever the class of this one; subclasses give their own.
    std::unique_ptr<events::Event> clone() const override {
        return std::unique_ptr<QXEvent>(new QXEvent(type(), bubbles(), cancelable(), data_));
    }
    // "[ClassName type="…" data=… bubbles=… cancelable=… eventPhase=…]", with the
    // event's own class name.
    std::string toString() const override;

protected:
    QXEvent(std::string type, bool bubbles, bool cancelable, EventData data)
        : events::Event(std::move(type), bubbles, cancelable), data_(std::move(data)) {}

private:
    friend class korvel_internal::EventPool;

    EventData data_;
};

namespace detail {
std::string describeEvent(const events::Event& event, const EventData& data);
}

}  // namespace qx
