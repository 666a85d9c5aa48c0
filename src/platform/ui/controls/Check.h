#pragma once

#include "platform/ui/controls/ToggleButton.h"

namespace qx::ui {

// A toggle button shown as a box before its label (the icons say checked or not).
class Check : public ToggleButton {
public:
    Check();
    static const StyleSlot& classStyleSlot();
    const StyleSlot& styleSlot() const override { return classStyleSlot(); }
};

// A toggle of a group where one is chosen: a tap selects it, never deselects it.
class Radio : public ToggleButton {
public:
    Radio();
    static const StyleSlot& classStyleSlot();
    const StyleSlot& styleSlot() const override { return classStyleSlot(); }

protected:
    void trigger() override;
};

}  // namespace qx::ui
