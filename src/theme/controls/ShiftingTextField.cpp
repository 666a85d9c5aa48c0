/*
 * tween() sets up a count and starts a repeating timer, tick() moves the running counter, and
 * update() is the single place that changes the value, writes the label and reports completion.
 * Starting a count replaces the timer of the one before.
 */
#include "theme/controls/ShiftingTextField.h"

#include "core/errors/ArgumentError.h"
#include "core/utils/StringUtil.h"

namespace qx::theme {

ShiftingTextField::ShiftingTextField(runtime::IRuntime& runtime, ui::Label* label,
                                     std::shared_ptr<const INumberFormatter> formatter)
    : runtime_(runtime), label_(label), formatter_(std::move(formatter)) {}

ShiftingTextField::~ShiftingTextField() = default;

void ShiftingTextField::tween(double finishCount, double apartCount) {
    if (std::isnan(finishCount)) {
        throw ArgumentError("Finish count '" + StringUtil::numberText(finishCount) + "' is not valid.");
    }
    if (std::isnan(apartCount) || apartCount <= 0) {
        throw ArgumentError("Apart count '" + StringUtil::numberText(apartCount) + "' is not valid.");
    }
    // The finish is already shown, so no new timer starts; "complete" is sent only if this call
    // ends a count heading elsewhere.
    if (finishCount == value_) {
        // Back to the shown value before the running count ticked: that count ends here.
        if (timer_.active() && target_ != finishCount) {
            timer_.clear();
            target_ = finishCount;
            completeSent_ = false;
            update(finishCount);
        }
        return;
    }
    first_ = counter_ = value_;
    target_ = finishCount;
    completeSent_ = false;
    // Steps are whole numbers: 0 to 105 in 10 gives 10 a tick, and the last tick shows 100 and
    // then 105. From 0 to 7 in 10 the step is 0, so the target is shown at once.
    step_ = std::floor(std::abs(target_ - counter_) / apartCount);
    timer_.clear();
    if (step_ == 0) {
        update(target_);
        return;
    }
    ticksLeft_ = int(apartCount);
    timer_ = runtime::ScopedTimer(runtime_, runtime_.setInterval(TICK_MS, [this] { tick(); }));
}

void ShiftingTextField::tick() {
    counter_ = target_ > first_ ? counter_ + step_ : counter_ - step_;
    --ticksLeft_;
    // The last tick also ends the count: the exact target, whatever the remainder.
    if (ticksLeft_ <= 0) {
        timer_.clear();
        // A "complete" listener may drop this field: nothing runs after the target.
        if (counter_ != target_) {
            update(counter_);
        }
        update(target_);
        return;
    }
    update(counter_);
}

void ShiftingTextField::update(double value) {
    value_ = value;
    if (label_ && formatter_) {
        label_->setText(formatter_->format(value));
    }
    if (value == target_ && !completeSent_) {
        // Set before dispatching, so a listener that calls update() with the same target does not
        // cause a second event. Until the first tween() target_ is NAN, which equals nothing, so
        // no event is sent.
        completeSent_ = true;
        events::Event complete(COMPLETE);
        dispatchEvent(complete);
    }
}

void ShiftingTextField::dispose() {
    removeAllListeners();
    timer_.clear();
    label_ = nullptr;
}

}  // namespace qx::theme
