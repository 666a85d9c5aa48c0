/*
 * An event carrying one boolean, set at construction and read through isConnected(), so that
 * listeners get the state together with the notice.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"

namespace qx::device {

// One change of the network's reachability.
class NetworkEvent : public events::Event {
public:
    static constexpr const char* NETWORK_STATE_CHANGE = "network_state_change";

    NetworkEvent(std::string type, bool isConnected, bool bubbles = false, bool cancelable = false)
        : events::Event(std::move(type), bubbles, cancelable), isConnected_(isConnected) {}

    bool isConnected() const { return isConnected_; }

    // Builds a fresh event from the type, the flag and the two options; a field added to this
    // class must be passed on here too, or clones lose it.
    std::unique_ptr<events::Event> clone() const override {
        return std::make_unique<NetworkEvent>(type(), isConnected_, bubbles(), cancelable());
    }
    std::string toString() const override {
        return "[NetworkEvent type=\"" + type() + "\" isConnected=" + (isConnected_ ? "true" : "false") +
               " bubbles=" + (bubbles() ? "true" : "false") +
               " cancelable=" + (cancelable() ? "true" : "false") + "]";
    }

private:
    bool isConnected_;
};

}  // namespace qx::device
