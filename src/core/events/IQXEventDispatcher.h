#pragma once

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/events/EventData.h"
#include "core/events/EventPool.h"
#include "core/events/QXEvent.h"
#include "platform/events/EventDispatcher.h"

namespace qx {

// The application-wide dispatcher's contract: the platform's listener registry
// plus sending a type with data in a pooled event.
//
//     dispatcher.dispatchEventWith(ApplicationEvent::INIT_APPLICATION);
//     dispatcher.dispatchEventClassWith<GameModelEvent>(GameModelEvent::ROUND_START, round);
//
// Nothing is made or sent when the type has no listener. The data goes to the
// listeners by reference: they see the sender's object itself, during their call.
// A listener that needs the data later keeps a copy (copying the event's
// EventData makes one); the pooled event is cleared when the dispatch returns.
class IQXEventDispatcher : public virtual events::IEventDispatcher {
public:
    static constexpr std::string_view BUBBLES_NOT_IMPLEMENTED =
        "Bubbles not implemented. This may be work in next version!";
    static constexpr std::string_view EVENT_CLASS_EXPECTED =
        "Parameter 'eventClass' must be an QXEvent type.";

    // E must be QXEvent or derive from it, and be constructible from the type alone.
    template <class E, class D = std::nullptr_t>
    requires std::derived_from<E, QXEvent> && std::constructible_from<E, std::string>
    void dispatchEventClassWith(std::string_view type, D&& data = nullptr, bool bubbles = false,
                                bool cancelable = false) {
        if (bubbles) {
            throw std::logic_error(std::string(BUBBLES_NOT_IMPLEMENTED));
        }
        using V = std::remove_cvref_t<D>;
        if constexpr (std::is_same_v<V, std::nullptr_t>) {
            dispatchPooledEvent(type, &korvel_internal::EventClass::of<E>(), EventData(), bubbles,
                                cancelable);
        } else if constexpr (std::is_same_v<V, EventData>) {
            dispatchPooledEvent(type, &korvel_internal::EventClass::of<E>(), EventData(data), bubbles,
                                cancelable);
        } else if constexpr (std::is_pointer_v<std::decay_t<D>>) {
            static_assert(std::is_convertible_v<std::decay_t<D>, const char*>,
                          "event data is an object, not a pointer; pass the object or a shared_ptr");
            // Texts travel as std::string; made only when someone listens.
            if (hasEventListener(type)) {
                const std::string text = data != nullptr ? std::string(data) : std::string();
                dispatchPooledEvent(type, &korvel_internal::EventClass::of<E>(),
                                    data != nullptr ? EventData::borrow(text) : EventData(), bubbles,
                                    cancelable);
            }
        } else {
            dispatchPooledEvent(type, &korvel_internal::EventClass::of<E>(), EventData::borrow(data), bubbles,
                                cancelable);
        }
    }

    // dispatchEventClassWith with QXEvent as the class.
    template <class D = std::nullptr_t>
    void dispatchEventWith(std::string_view type, D&& data = nullptr, bool bubbles = false,
                           bool cancelable = false) {
        dispatchEventClassWith<QXEvent>(type, std::forward<D>(data), bubbles, cancelable);
    }

    // The one virtual step under both templates, for implementations and mocks.
    // The checks come in a fixed order: bubbling, then the class (a missing class
    // is refused with EVENT_CLASS_EXPECTED), then whether anyone listens.
    virtual void dispatchPooledEvent(std::string_view type, const korvel_internal::EventClass* eventClass,
                                     EventData data, bool bubbles, bool cancelable) = 0;
};

}  // namespace qx
