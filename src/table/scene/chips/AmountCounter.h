#pragma once

#include <functional>
#include <string>

#include "platform/runtime/IRuntime.h"
#include "platform/ui/Label.h"

namespace qx::table::scene {

// A counting amount in a label: ten whole steps 25 ms apart, then the exact value;
// a difference below ten shows at once. Zero reads empty; others in the compact form.
class AmountCounter {
public:
    static constexpr std::int64_t TICK_MS = 25;
    static constexpr int APART_COUNT = 10;

    AmountCounter(runtime::IRuntime& runtime, ui::Label& label) : runtime_(runtime), label_(&label) {}

    void tween(double finish);
    // Shows a value at once (no completion).
    void update(double value);
    double value() const { return shown_; }
    void setOnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); }
    void setLabel(ui::Label& label) { label_ = &label; }
    void dispose();

    static std::string format(double value);

private:
    void show(double value);
    void reached();

    runtime::IRuntime& runtime_;
    ui::Label* label_;
    double shown_ = 0;
    double finish_ = 0;
    double step_ = 0;
    int ticks_ = 0;
    runtime::ScopedTimer timer_;
    std::function<void()> onComplete_;
};

}  // namespace qx::table::scene
