/*
 * Sends a type with data through a pooled event. dispatchPooledEvent checks its arguments, stops
 * early when nobody listens, then borrows an event, dispatches it and gives it back on leaving the
 * scope. The pool is created by the first send that gets that far.
 */
#include "core/events/QXEventDispatcher.h"

#include "core/errors/ArgumentError.h"

namespace qx {

const korvel_internal::EventPool& QXEventDispatcher::pool() const {
    // Before that first send callers get a shared empty pool, so looking does not create one.
    static const korvel_internal::EventPool none;
    return pool_ ? *pool_ : none;
}

void QXEventDispatcher::dispatchPooledEvent(std::string_view type,
                                            const korvel_internal::EventClass* eventClass, EventData data,
                                            bool bubbles, bool cancelable) {
    if (bubbles) {
        throw std::logic_error(std::string(BUBBLES_NOT_IMPLEMENTED));
    }
    if (eventClass == nullptr) {
        throw ArgumentError(std::string(EVENT_CLASS_EXPECTED));
    }
    if (!hasEventListener(type)) {
        return;
    }
    if (!pool_) {
        pool_ = std::make_unique<korvel_internal::EventPool>();
    }
    // The pair stays in use until giveBack is destroyed, so a listener sending it again gets
    // another instance.
    QXEvent& event = pool_->fromPool(type, *eventClass, std::move(data), bubbles, cancelable);
    // Back to the pool even when a listener throws, so no data is kept and the pair is free.
    struct Return {
        korvel_internal::EventPool& pool;
        QXEvent& event;
        const korvel_internal::EventClass& eventClass;
        ~Return() { pool.toPool(event, eventClass); }
    } giveBack{*pool_, event, *eventClass};
    dispatchEvent(event);
}

}  // namespace qx
