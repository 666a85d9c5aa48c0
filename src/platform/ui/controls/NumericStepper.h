#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/runtime/IRuntime.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/RangeControl.h"
#include "platform/ui/controls/TextInput.h"

namespace qx::ui {

// A value changed by decrement and increment buttons (by step, within minimum and
// maximum), shown in a text input between them. Holding a button down repeats its step
// (after HOLD_DELAY_MS, every HOLD_REPEAT_MS) until it is let go, its end is reached or
// the stepper leaves the stage; a press that repeated does not step again when released.
class NumericStepper : public RangeControl {
public:
    using ButtonFactory = std::function<std::unique_ptr<Button>()>;
    static constexpr std::int64_t HOLD_DELAY_MS = 400;
    static constexpr std::int64_t HOLD_REPEAT_MS = 100;
    NumericStepper();
    ~NumericStepper() override;
    static const StyleSlot& classStyleSlot();
    const StyleSlot& styleSlot() const override { return classStyleSlot(); }

    // Stylable.
    void setDecrementButtonFactory(ButtonFactory f);
    void setIncrementButtonFactory(ButtonFactory f);
    void setTextInputFactory(std::function<std::unique_ptr<TextInput>()> f);
    void setCustomDecrementButtonStyleName(std::string name);
    void setCustomIncrementButtonStyleName(std::string name);
    void setValueFormatter(std::function<std::string(double)> f);

    Button* decrementButton() const { return decrement_; }
    Button* incrementButton() const { return increment_; }
    TextInput* textInput() const { return input_; }
    // The region between the two buttons, after the last layout pass.
    scene::Rect contentRegion() const { return content_; }

protected:
    void initialize() override;
    void draw() override;

private:
    void makeParts();
    // A button's state changed: a press starts the hold, anything else ends it.
    void onButtonState(Button& button, double direction);
    void onButtonTriggered(double direction);
    void stopHold();
    ButtonFactory decFactory_, incFactory_;
    std::function<std::unique_ptr<TextInput>()> inputFactory_;
    std::string decStyleName_, incStyleName_;
    std::function<std::string(double)> formatter_;
    Button *decrement_ = nullptr, *increment_ = nullptr;
    TextInput* input_ = nullptr;
    scene::Rect content_;
    runtime::ScopedTimer hold_;
    Button* holding_ = nullptr;
    bool holdStepped_ = false;
};

}  // namespace qx::ui
