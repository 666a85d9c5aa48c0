#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"

namespace qx {

// A key press as the key dispatcher hands it on. Cancelable: the listener that
// acts on a press prevents its default, and the others leave a prevented press alone.
class KeyboardEvent : public events::Event {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    // The device back key, as the platform reports it (Escape on the desktop is
    // fed in as this key).
    static constexpr int BACK = 0x01000061;
    static constexpr int KEY_B = 66;

    explicit KeyboardEvent(int keyCode, std::string type = KEY_DOWN, bool ctrlKey = false)
        : events::Event(std::move(type), false, true), keyCode_(keyCode), ctrlKey_(ctrlKey) {}

    int keyCode() const { return keyCode_; }
    // Whether the Control key was held.
    bool ctrlKey() const { return ctrlKey_; }
    bool isBack() const { return keyCode_ == BACK; }

    std::unique_ptr<events::Event> clone() const override {
        return std::make_unique<KeyboardEvent>(keyCode_, type(), ctrlKey_);
    }
    std::string toString() const override {
        return "[KeyboardEvent type=\"" + type() + "\" keyCode=" + std::to_string(keyCode_) +
               (ctrlKey_ ? " ctrlKey" : "") + "]";
    }

private:
    int keyCode_;
    bool ctrlKey_;
};

}  // namespace qx
