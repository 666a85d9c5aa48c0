#pragma once

#include <sigc++/signal.h>

#include "platform/ui/Control.h"

namespace qx::ui {

// A control holding a value within minimum and maximum (either way round), with a step
// its users take. A new value is clamped into the range; changed is sent when the value
// differs. Changing an end does not move the value.
class RangeControl : public Control {
public:
    double minimum() const { return min_; }
    double maximum() const { return max_; }
    double value() const { return value_; }
    double step() const { return step_; }
    void setMinimum(double v);
    void setMaximum(double v);
    void setValue(double v);
    void setStep(double v) { step_ = v; }
    // Sent when the value changes (by the user, or by code).
    sigc::signal<void()>& changed() { return changed_; }

protected:
    RangeControl(double maximum, double step) : max_(maximum), step_(step) {}
    double clamp(double v) const;

    double min_ = 0, max_, value_ = 0, step_;

private:
    sigc::signal<void()> changed_;
};

}  // namespace qx::ui
