#pragma once

#include <memory>
#include <string>

#include "platform/ui/controls/Label.h"

namespace qx::theme {

// One two-digit group of the countdown: two plates side by side, each with its digit
// centred on it. Child order from the bottom: first plate, first label, second plate,
// second label.
class TimeBlock : public ui::Control {
public:
    static constexpr const char* DEFAULT_LABELS_STYLE_NAME = "theme_style_name_label_small_centered";

    TimeBlock();
    ~TimeBlock() override;

    scene::Node* firstBackGround() const { return firstPlate_; }
    void setFirstBackGround(std::unique_ptr<scene::Node> plate);
    scene::Node* secondBackGround() const { return secondPlate_; }
    void setSecondBackGround(std::unique_ptr<scene::Node> plate);
    double gap() const { return gap_; }
    void setGap(double gap);
    const std::string& labelsStyleName() const { return labelsStyleName_; }
    void setLabelsStyleName(std::string name);
    const std::string& firstNumber() const { return firstNumber_; }
    void setFirstNumber(std::string digit);
    const std::string& secondNumber() const { return secondNumber_; }
    void setSecondNumber(std::string digit);

    ui::Label* firstLabel() const { return firstLabel_; }
    ui::Label* secondLabel() const { return secondLabel_; }

protected:
    void initialize() override;
    void draw() override;

private:
    scene::Node* replacePlate(scene::Node* current, std::unique_ptr<scene::Node> plate);
    void order();

    scene::Node* firstPlate_ = nullptr;
    scene::Node* secondPlate_ = nullptr;
    ui::Label* firstLabel_ = nullptr;
    ui::Label* secondLabel_ = nullptr;
    double gap_ = 1;
    std::string labelsStyleName_{DEFAULT_LABELS_STYLE_NAME};
    std::string firstNumber_{"0"}, secondNumber_{"0"};
};

}  // namespace qx::theme
