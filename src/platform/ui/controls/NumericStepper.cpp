/*
 * Steps a number with two buttons and a text input. A tap steps once in onButtonTriggered(); a
 * press that lasts starts a timer in onButtonState(), which steps repeatedly until the button
 * leaves Down, the value stops changing or the control leaves the stage. The parts are raw
 * pointers to children built by makeParts(), which must run before draw() since that dereferences
 * them.
 */
#include "platform/ui/controls/NumericStepper.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/ui/Toolkit.h"

namespace qx::ui {

NumericStepper::NumericStepper() : RangeControl(10, 1) {
    // A page that goes while a button is held takes no further steps.
    removedFromStage().connect([this] { stopHold(); });
}

NumericStepper::~NumericStepper() = default;

void NumericStepper::stopHold() {
    hold_.clear();
    holding_ = nullptr;
}

void NumericStepper::onButtonState(Button& button, double direction) {
    if (button.currentState() != ButtonState::Down) {
        // The other button turning on or off as the value moves leaves the hold alone.
        if (&button == holding_) {
            stopHold();
        }
        return;
    }
    Toolkit* tk = toolkit();
    // A second button pressed during a hold does not start another one.
    if (!tk || hold_.active()) {
        return;
    }
    holding_ = &button;
    // Cleared at the press, so that a hold whose release sent no trigger cannot swallow the next
    // tap.
    holdStepped_ = false;
    runtime::IRuntime& runtime = tk->runtime();
    hold_ = runtime::ScopedTimer(runtime, runtime.setTimeout(HOLD_DELAY_MS, [this, &runtime, direction] {
        const auto repeat = [this, direction] {
            holdStepped_ = true;
            const double before = value_;
            setValue(value_ + direction * step_);
            if (value_ == before) {
                stopHold();  // the end of the range
            }
        };
        // The interval is stored before the first step: if that step already meets the end of the
        // range, stopHold() has the interval to clear. In the other order it would start after the
        // stop.
        hold_ = runtime::ScopedTimer(runtime, runtime.setInterval(HOLD_REPEAT_MS, repeat));
        repeat();
    }));
}

void NumericStepper::onButtonTriggered(double direction) {
    // The release that ends a hold can also trigger the button; with steps already taken it must
    // not add one more.
    if (holdStepped_) {
        holdStepped_ = false;
        return;
    }
    setValue(value_ + direction * step_);
}

const StyleSlot& NumericStepper::classStyleSlot() {
    static const StyleSlot slot{"NumericStepper"};
    return slot;
}

void NumericStepper::setDecrementButtonFactory(ButtonFactory f) {
    setPartSource("decrementButtonFactory", decFactory_, std::move(f), [this] { makeParts(); });
}

void NumericStepper::setIncrementButtonFactory(ButtonFactory f) {
    setPartSource("incrementButtonFactory", incFactory_, std::move(f), [this] { makeParts(); });
}

void NumericStepper::setTextInputFactory(std::function<std::unique_ptr<TextInput>()> f) {
    setPartSource("textInputFactory", inputFactory_, std::move(f), [this] { makeParts(); });
}

void NumericStepper::setCustomDecrementButtonStyleName(std::string name) {
    setPartSource("customDecrementButtonStyleName", decStyleName_, std::move(name), [this] { makeParts(); });
}

void NumericStepper::setCustomIncrementButtonStyleName(std::string name) {
    setPartSource("customIncrementButtonStyleName", incStyleName_, std::move(name), [this] { makeParts(); });
}

void NumericStepper::setValueFormatter(std::function<std::string(double)> f) {
    formatter_ = std::move(f);
    markStale(Aspect::Data);
}

void NumericStepper::initialize() {
    makeParts();
}

void NumericStepper::makeParts() {
    // The three parts are removed and built together, whichever source changed, so their child
    // order stays decrement, input, increment.
    for (Control* part : {static_cast<Control*>(decrement_), static_cast<Control*>(increment_),
                          static_cast<Control*>(input_)}) {
        if (part) {
            removeChild(*part);
        }
    }
    decrement_ = increment_ = nullptr;
    input_ = nullptr;
    auto button = [](const ButtonFactory& f, const std::string& name) {
        auto b = f ? f() : std::make_unique<Button>();
        if (!name.empty()) {
            b->addStyleName(name);
        }
        return b;
    };
    decrement_ = &addChild(button(decFactory_, decStyleName_));
    input_ = &addChild(inputFactory_ ? inputFactory_() : std::make_unique<TextInput>());
    increment_ = &addChild(button(incFactory_, incStyleName_));
    // A running hold belongs to a button that has just been removed, and holding_ would still
    // point at it.
    stopHold();
    decrement_->triggered().connect([this] { onButtonTriggered(-1); });
    increment_->triggered().connect([this] { onButtonTriggered(1); });
    // The button pointer is captured by value: the handler reports on its own button, which
    // onButtonState() compares with holding_.
    decrement_->stateChanged().connect([this, b = decrement_] { onButtonState(*b, -1); });
    increment_->stateChanged().connect([this, b = increment_] { onButtonState(*b, 1); });
    input_->entered().connect([this] {
        char* end = nullptr;
        const std::string text = input_->text();
        const double v = std::strtod(text.c_str(), &end);
        // strtod leaves end at the start when it reads no number. "12abc" sets 12, "abc" leaves
        // the value alone.
        if (end && end != text.c_str()) {
            setValue(v);
        }
        // Stale even if the value did not change, so that draw() replaces the typed text with the
        // formatted value.
        markStale(Aspect::Data);
    });
    markStale(Aspect::Layout);
}

void NumericStepper::draw() {
    std::string text;
    if (formatter_) {
        text = formatter_(value_);
    } else {
        std::ostringstream out;
        out << value_;
        text = out.str();
    }
    input_->setText(text);
    // The range may be given either way round. With min_ 10 and max_ 0 the lower end is still 0,
    // and decrement is off there.
    decrement_->setEnabled(isEnabled() && value_ > std::min(min_, max_));
    increment_->setEnabled(isEnabled() && value_ < std::max(min_, max_));
    decrement_->validate();
    increment_->validate();
    input_->validate();
    const double w = decrement_->actualWidth() + input_->actualWidth() + increment_->actualWidth();
    const double h =
        std::max({decrement_->actualHeight(), increment_->actualHeight(), input_->actualHeight()});
    saveMeasurements(w, h);
    const double width = actualWidth(), height = actualHeight();
    decrement_->setPosition(0, 0);
    decrement_->setHeight(height);
    increment_->setHeight(height);
    increment_->setPosition(width - increment_->actualWidth(), 0);
    // The input takes what the buttons leave: width 200 with buttons of 30 and 40 puts it at x =
    // 30, 130 wide.
    const double left = decrement_->actualWidth(), right = width - increment_->actualWidth();
    input_->setPosition(left, 0);
    input_->setSize(std::max(0.0, right - left), height);
    content_ = {left, 0, std::max(0.0, right - left), height};
    for (Control* c : {static_cast<Control*>(decrement_), static_cast<Control*>(increment_),
                       static_cast<Control*>(input_)}) {
        c->validate();
    }
}

}  // namespace qx::ui
