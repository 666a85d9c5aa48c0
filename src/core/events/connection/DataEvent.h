#pragma once

#include <memory>
#include <string>

#include "core/events/EventData.h"
#include "platform/events/Event.h"

namespace qx::connection {

// The connection library's event with data: a plain platform event, not a
// QXEvent, so it is always sent as a ready-made object and never pooled.
// Subclasses keep their class in copies with cloneAs<Self>().
class DataEvent : public events::Event {
public:
    explicit DataEvent(std::string type, EventData data = {}, bool bubbles = false, bool cancelable = false)
        : events::Event(std::move(type), bubbles, cancelable), data_(std::move(data)) {}

    const EventData& data() const { return data_; }
    EventData& data() { return data_; }
    void setData(EventData data) { data_ = std::move(data); }
    template <class T>
    const std::remove_cvref_t<T>* dataAs() const {
        return data_.get<T>();
    }

    std::unique_ptr<events::Event> clone() const override { return cloneAs<DataEvent>(); }
    std::string toString() const override;

protected:
    template <class Self>
    std::unique_ptr<events::Event> cloneAs() const {
        return std::make_unique<Self>(type(), data_, bubbles(), cancelable());
    }

private:
    EventData data_;
};

}  // namespace qx::connection
