#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"

namespace qx::table::scene {

// An event of the table scene with a typed payload.
template <class T>
class SceneEvent : public events::Event {
public:
    SceneEvent(std::string type, T data, bool bubbles = false)
        : Event(std::move(type), bubbles), data_(std::move(data)) {}
    const T& data() const { return data_; }
    std::unique_ptr<events::Event> clone() const override {
        return std::make_unique<SceneEvent>(type(), data_, bubbles());
    }

private:
    T data_;
};

// Dispatches a plain event of that type.
inline void dispatchPlain(events::IEventDispatcher& from, const char* type) {
    events::Event event(type);
    from.dispatchEvent(event);
}

struct DistributeCompleteData {
    bool animate = false;
};
using DistributeCompleteEvent = SceneEvent<DistributeCompleteData>;

}  // namespace qx::table::scene
