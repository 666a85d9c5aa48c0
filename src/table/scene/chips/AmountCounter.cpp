/*
 * Counts a label from the shown amount to a new one on an interval timer. show is the one place
 * that stores and prints a value, and reached stops the timer and reports completion; update and
 * dispose stop a count without reporting.
 */
#include "table/scene/chips/AmountCounter.h"

#include <cmath>

#include "core/format/NumberFormatter.h"

namespace qx::table::scene {

std::string AmountCounter::format(double value) {
    return value == 0 ? std::string() : format::NumberFormatter::formatWithoutSeparators(value);
}

void AmountCounter::show(double value) {
    shown_ = value;
    if (label_) {
        label_->setText(format(value));
    }
}

void AmountCounter::reached() {
    // Stopped before the callback, so a callback that starts another count keeps its new timer.
    timer_.clear();
    if (onComplete_) {
        onComplete_();
    }
}

void AmountCounter::tween(double finish) {
    if (std::isnan(finish) || finish == shown_) {
        return;
    }
    finish_ = finish;
    timer_.clear();
    // From 0 to 57 the step is 5: nine ticks show 5 to 45, and the tenth shows 57 itself.
    step_ = std::floor(std::abs(finish - shown_) / APART_COUNT);
    if (step_ == 0) {
        show(finish);
        reached();
        return;
    }
    if (finish < shown_) {
        step_ = -step_;
    }
    ticks_ = 0;
    timer_ = runtime::ScopedTimer(runtime_, runtime_.setInterval(TICK_MS, [this] {
        if (++ticks_ >= APART_COUNT) {
            show(finish_);
            reached();
        } else {
            show(shown_ + step_);
        }
    }));
}

void AmountCounter::update(double value) {
    timer_.clear();
    show(value);
}

void AmountCounter::dispose() {
    timer_.clear();
    label_ = nullptr;
    onComplete_ = nullptr;
}

}  // namespace qx::table::scene
