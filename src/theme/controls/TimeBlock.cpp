/*
 * Shows two digits on two plates that split the width between them. Setters keep the values and
 * mark Styles or Data; draw() passes them to the labels and then places everything. The block
 * reports no size of its own, so its owner must give it one before anything is placed. Plates may
 * be set before initialize() makes the labels, which is why the child order is restored during
 * layout.
 */
#include "theme/controls/TimeBlock.h"

namespace qx::theme {

TimeBlock::TimeBlock() = default;
TimeBlock::~TimeBlock() = default;

// The node returned by removeChild() is not kept, so the old plate is destroyed here and earlier
// pointers to it become invalid. The result is a plain pointer to the new child, or null when no
// plate was given.
scene::Node* TimeBlock::replacePlate(scene::Node* current, std::unique_ptr<scene::Node> plate) {
    if (current) {
        removeChild(*current);
    }
    scene::Node* added = nullptr;
    if (plate) {
        plate->setTouchable(false);
        added = &addChild(std::move(plate));
    }
    markStale(ui::Aspect::Styles);
    return added;
}

void TimeBlock::setFirstBackGround(std::unique_ptr<scene::Node> plate) {
    firstPlate_ = replacePlate(firstPlate_, std::move(plate));
}

void TimeBlock::setSecondBackGround(std::unique_ptr<scene::Node> plate) {
    secondPlate_ = replacePlate(secondPlate_, std::move(plate));
}

void TimeBlock::setGap(double gap) {
    if (gap != gap_) {
        gap_ = gap;
        markStale(ui::Aspect::Styles);
    }
}

void TimeBlock::setLabelsStyleName(std::string name) {
    if (name != labelsStyleName_) {
        labelsStyleName_ = std::move(name);
        markStale(ui::Aspect::Styles);
    }
}

void TimeBlock::setFirstNumber(std::string digit) {
    if (digit != firstNumber_) {
        firstNumber_ = std::move(digit);
        markStale(ui::Aspect::Data);
    }
}

void TimeBlock::setSecondNumber(std::string digit) {
    if (digit != secondNumber_) {
        secondNumber_ = std::move(digit);
        markStale(ui::Aspect::Data);
    }
}

void TimeBlock::initialize() {
    firstLabel_ = &addChild(std::make_unique<ui::Label>());
    secondLabel_ = &addChild(std::make_unique<ui::Label>());
}

// A missing plate takes no index: without the first plate, the first label gets 0 and the second
// plate 1. Going upwards from 0 keeps the children already placed where they are.
void TimeBlock::order() {
    std::size_t index = 0;
    for (scene::Node* n : {firstPlate_, static_cast<scene::Node*>(firstLabel_), secondPlate_,
                           static_cast<scene::Node*>(secondLabel_)}) {
        if (n) {
            setChildIndex(*n, index++);
        }
    }
}

void TimeBlock::draw() {
    const bool styles = isStale(ui::Aspect::Styles);
    if (styles && !labelsStyleName_.empty()) {
        firstLabel_->setStyleName(labelsStyleName_);
        secondLabel_->setStyleName(labelsStyleName_);
    }
    if (isStale(ui::Aspect::Data)) {
        firstLabel_->setText(firstNumber_);
        secondLabel_->setText(secondNumber_);
    }
    saveMeasurements(0, 0);
    const double w = actualWidth(), h = actualHeight();
    if ((styles || isStale(ui::Aspect::Size)) && w != 0 && h != 0) {
        // A width of 41 with gap 1 gives plates 20 wide at 0 and 21; labels 12 wide then go to 4
        // and 25.
        const double plateWidth = (w - gap_) / 2;
        const double lefts[2] = {0, w - plateWidth};
        scene::Node* plates[2] = {firstPlate_, secondPlate_};
        ui::Label* labels[2] = {firstLabel_, secondLabel_};
        for (int i = 0; i < 2; ++i) {
            if (plates[i]) {
                plates[i]->setPosition(lefts[i], 0);
                plates[i]->setWidth(plateWidth);
                plates[i]->setHeight(h);
            }
            // The text and style were set just above, so the label must be validated before its
            // size is used for centring.
            labels[i]->validate();
            labels[i]->setPosition(lefts[i] + (plateWidth - labels[i]->actualWidth()) / 2,
                                   (h - labels[i]->actualHeight()) / 2);
        }
        order();
    }
}

}  // namespace qx::theme
