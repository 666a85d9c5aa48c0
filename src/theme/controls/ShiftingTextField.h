#pragma once

#include <cmath>
#include <memory>

#include "platform/events/EventDispatcher.h"
#include "platform/runtime/IRuntime.h"
#include "platform/ui/controls/Label.h"
#include "theme/controls/INumberFormatter.h"

namespace qx::theme {

// Drives a label so that its number counts from the shown value to a new one in a few
// quick steps (one every 25 ms). "complete" comes once per count, when the target is
// shown. Without a label only the value is kept. The label must outlive the field, or
// be dropped by dispose().
class ShiftingTextField : public events::EventDispatcher {
public:
    static constexpr const char* COMPLETE = "complete";
    static constexpr std::int64_t TICK_MS = 25;

    ShiftingTextField(runtime::IRuntime& runtime, ui::Label* label,
                      std::shared_ptr<const INumberFormatter> formatter);
    ~ShiftingTextField() override;

    // Counts to finishCount in apartCount steps. Throws ArgumentError for a finish that
    // is not a number or a step count that is not a number above 0.
    void tween(double finishCount, double apartCount = 10);
    // Shows the value at once.
    void update(double value);
    double value() const { return value_; }
    bool isCounting() const { return timer_.active(); }

    void dispose();

private:
    void tick();

    runtime::IRuntime& runtime_;
    ui::Label* label_;
    std::shared_ptr<const INumberFormatter> formatter_;
    double value_ = 0;
    double target_ = NAN;
    double step_ = 0, counter_ = 0, first_ = 0;
    int ticksLeft_ = 0;
    bool completeSent_ = false;
    runtime::ScopedTimer timer_;
};

}  // namespace qx::theme
