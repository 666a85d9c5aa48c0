#pragma once

#include <memory>
#include <string>
#include <typeindex>

namespace qx::events {

class IEventDispatcher;

// The runtime's event object: a type name, two flags and the propagation state
// of one dispatch. Event classes derive from it; a receiver that names an event
// class matches the event's exact dynamic class (see isExactly).
class Event {
public:
    explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
        : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}
    virtual ~Event() = default;

    Event(const Event&) = default;
    Event& operator=(const Event&) = delete;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }

    // The default action may be prevented only on a cancelable event.
    void preventDefault() {
        if (cancelable_) {
            defaultPrevented_ = true;
        }
    }
    bool isDefaultPrevented() const { return defaultPrevented_; }
    void stopPropagation() { propagationStopped_ = true; }
    void stopImmediatePropagation() {
        propagationStopped_ = true;
        immediatePropagationStopped_ = true;
    }
    bool isPropagationStopped() const { return propagationStopped_; }
    bool isImmediatePropagationStopped() const { return immediatePropagationStopped_; }

    // Where the event is being delivered; set by the dispatcher for the length of a dispatch.
    IEventDispatcher* target() const { return target_; }
    IEventDispatcher* currentTarget() const { return currentTarget_; }

    // A copy of the event's own class, with the same type and flags.
    virtual std::unique_ptr<Event> clone() const {
        return std::make_unique<Event>(type_, bubbles_, cancelable_);
    }
    virtual std::string toString() const;

    std::type_index eventClass() const { return typeid(*this); }

protected:
    void setBubbles(bool value) { bubbles_ = value; }
    void setCancelable(bool value) { cancelable_ = value; }
    // Clears what one dispatch left behind, so a reused instance starts clean.
    void resetDispatchState() {
        defaultPrevented_ = false;
        propagationStopped_ = false;
        immediatePropagationStopped_ = false;
        target_ = nullptr;
        currentTarget_ = nullptr;
    }

private:
    friend class EventDispatcher;

    std::string type_;
    bool bubbles_;
    bool cancelable_;
    bool defaultPrevented_ = false;
    bool propagationStopped_ = false;
    bool immediatePropagationStopped_ = false;
    IEventDispatcher* target_ = nullptr;
    IEventDispatcher* currentTarget_ = nullptr;
};

template <class E>
bool isExactly(const Event& event) {
    return typeid(event) == typeid(E);
}

}  // namespace qx::events
