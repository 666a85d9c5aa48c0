/*
 * Makes the styled labels, the button and the slider group that the chips forms are assembled
 * from, handing ownership of the single widgets to the caller but adding the slider group straight
 * to the column given.
 */
#include "table/session/popups/PopupParts.h"

#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "theme/popups/PopupLayouts.h"

namespace qx::table {

std::unique_ptr<ui::Label> makePopupLabel(const char* style, std::string text) {
    auto label = std::make_unique<ui::Label>();
    label->setStyleName(style);
    label->setText(std::move(text));
    return label;
}

std::unique_ptr<ui::Label> makePopupTitle(const char* style, std::string text, double width) {
    auto title = makePopupLabel(style, std::move(text));
    title->setWordWrap(true);
    title->setWidth(width);
    title->setMaxWidth(width);
    return title;
}

std::unique_ptr<ui::Button> makePopupButton(double padding) {
    auto button = std::make_unique<ui::Button>();
    button->setPaddingLeft(padding);
    button->setPaddingRight(padding);
    return button;
}

SliderWithEnds addSliderWithEnds(ui::LayoutGroup& column, double width, const char* endStyle) {
    SliderWithEnds parts;
    auto slider = std::make_unique<ui::Slider>();
    slider->setStyleName("theme_style_name_slider_default_horizontal");
    slider->setWidth(width);
    // The pointers are taken from addChild() because the move empties the unique_ptr; they stay
    // valid while the widgets live.
    parts.slider = &column.addChild(std::move(slider));

    auto ends = theme::makePopupRow(0);
    // The row matches the slider's width so that its labels end where the slider does.
    ends->setWidth(width);
    parts.min = &ends->addChild(makePopupLabel(endStyle));
    auto spacer = std::make_unique<ui::LayoutGroup>();
    auto share = std::make_shared<ui::HorizontalLayoutData>();
    // The empty spacer takes the width the two labels leave, which pushes them to opposite ends.
    share->percentWidth = 100;
    spacer->setLayoutData(share);
    ends->addChild(std::move(spacer));
    parts.max = &ends->addChild(makePopupLabel(endStyle));
    column.addChild(std::move(ends));
    return parts;
}

}  // namespace qx::table
