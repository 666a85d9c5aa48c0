#pragma once

#include <functional>
#include <memory>

#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/TextInput.h"

namespace qx::ui {

// A value changed by decrement and increment buttons (by step, within minimum and
// maximum), shown in a text input between them.
class NumericStepper : public Control {
public:
    using ButtonFactory = std::function<std::unique_ptr<Button>()>;
    NumericStepper();
    ~NumericStepper() override;
    static const StyleSlot& classStyleSlot();
    const StyleSlot& styleSlot() const override { return classStyleSlot(); }

    double minimum() const { return min_; }
    double maximum() const { return max_; }
    double value() const { return value_; }
    double step() const { return step_; }
    void setMinimum(double v);
    void setMaximum(double v);
    void setValue(double v);
    void setStep(double v);
    sigc::signal<void()>& changed() { return changed_; }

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
    double clamp(double v) const;
    double min_ = 0, max_ = 10, value_ = 0, step_ = 1;
    ButtonFactory decFactory_, incFactory_;
    std::function<std::unique_ptr<TextInput>()> inputFactory_;
    std::string decStyleName_, incStyleName_;
    std::function<std::string(double)> formatter_;
    Button *decrement_ = nullptr, *increment_ = nullptr;
    TextInput* input_ = nullptr;
    scene::Rect content_;
    sigc::signal<void()> changed_;
};

}  // namespace qx::ui
