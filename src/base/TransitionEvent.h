/*
 * Defines one event class whose type string alone tells a request from its announcement, the
 * latter being the request's string with "on_" in front.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"

namespace qx {

// The dimming transition overlay: two requests and two announcements, no data.
class TransitionEvent : public events::Event {
public:
    static constexpr const char* SHOW_TRANSITION = "show_transition";
    static constexpr const char* ON_SHOW_TRANSITION = "on_show_transition";
    static constexpr const char* HIDE_TRANSITION = "hide_transition";
    static constexpr const char* ON_HIDE_TRANSITION = "on_hide_transition";

    explicit TransitionEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : events::Event(std::move(type), bubbles, cancelable) {}

    // Rebuilds the event from its type and two flags; a field added to this class must be passed
    // on here too, or clones lose it.
    std::unique_ptr<events::Event> clone() const override {
        return std::make_unique<TransitionEvent>(type(), bubbles(), cancelable());
    }
};

}  // namespace qx
