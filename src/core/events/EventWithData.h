#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "core/events/EventData.h"
#include "platform/events/Event.h"

namespace qx {

// A platform event with a free data object: what the application's events (QXEvent)
// and the connection library's (connection::DataEvent) share. The two families stay
// apart: only the first is pooled.
class EventWithData : public events::Event {
public:
    const EventData& data() const { return data_; }
    EventData& data() { return data_; }
    void setData(EventData data) { data_ = std::move(data); }

    // The data as a T, or nullptr when there is none or it is of another type.
    template <class T>
    const std::remove_cvref_t<T>* dataAs() const {
        return data_.get<T>();
    }

    // "[ClassName type="…" data=… bubbles=… cancelable=… eventPhase=…]", with the
    // event's own class name.
    std::string toString() const override;

protected:
    EventWithData(std::string type, bool bubbles, bool cancelable, EventData data)
        : events::Event(std::move(type), bubbles, cancelable), data_(std::move(data)) {}

private:
    EventData data_;
};

namespace detail {
std::string describeEvent(const events::Event& event, const EventData& data);
}

}  // namespace qx
