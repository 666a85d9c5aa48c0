/*
 * Builds a centred column of a fixed-size button and a caption, and passes the button's trigger on
 * as the group's own signal. The children are handed to the group, which leaves only plain
 * pointers here for the later calls, and both exist from construction on.
 */
#include "theme/controls/ButtonWithLabelGroup.h"

namespace qx::theme {

ButtonWithLabelGroup::ButtonWithLabelGroup(double width, double height, std::string buttonStyleName,
                                           std::string labelText) {
    auto layout = std::make_shared<ui::VerticalLayout>();
    layout->setHorizontalAlign(ui::HorizontalAlign::Center);
    layout->setVerticalAlign(ui::VerticalAlign::Middle);
    setLayout(std::move(layout));
    setSize(width, height);

    auto button = std::make_unique<ExtendedButton>();
    button->setStyleName(std::move(buttonStyleName));
    button->setSize(BUTTON_SIZE, BUTTON_SIZE);
    button_ = &addChild(std::move(button));
    button_->triggered().connect([this] { triggered_.emit(); });

    auto caption = std::make_unique<ui::Label>();
    caption->setStyleName(CAPTION_STYLE_NAME);
    // Set once from the constructor's width: a group 100 wide gets a caption 120 wide, 10 over on
    // each side. A later resize of the group does not reach it here.
    caption->setWidth(width * CAPTION_WIDTH_FACTOR);
    caption->setText(std::move(labelText));
    caption_ = &addChild(std::move(caption));
}

ButtonWithLabelGroup::~ButtonWithLabelGroup() = default;

void ButtonWithLabelGroup::setIsEnabled(bool enabled) {
    button_->setEnabled(enabled);
}

void ButtonWithLabelGroup::setTransparency(double alpha) {
    button_->setAlpha(alpha);
}

}  // namespace qx::theme
