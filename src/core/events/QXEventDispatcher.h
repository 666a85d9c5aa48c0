#pragma once

#include <memory>

#include "core/events/EventPool.h"
#include "core/events/IQXEventDispatcher.h"
#include "platform/events/EventDispatcher.h"

namespace qx {

// The application-wide dispatcher: the platform's registry, shared by the command
// map and the mediators, plus pooled sending. One per application context.
class QXEventDispatcher : public events::EventDispatcher, public IQXEventDispatcher {
public:
    QXEventDispatcher() = default;

    void dispatchPooledEvent(std::string_view type, const korvel_internal::EventClass* eventClass,
                             EventData data, bool bubbles, bool cancelable) override;

    const korvel_internal::EventPool& pool() const;

private:
    // Made with the first pooled event that has a listener: most dispatchers (a cached
    // user's models) never send one.
    std::unique_ptr<korvel_internal::EventPool> pool_;
};

}  // namespace qx
