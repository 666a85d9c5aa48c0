#pragma once

#include <memory>
#include <string>

#include "platform/ui/UiFwd.h"

namespace qx::table {

// The size and the looks the buy-in and rebuy forms share (sizes in percent of the
// stage height).
struct ChipsFormLook {
    static constexpr double WIDTH_SHP = 110;
    static constexpr double HEIGHT_SHP = 90;
    static constexpr double GAP_SHP = 2;
    // Of the main panel's width.
    static constexpr double SLIDER_SHARE = 0.9;
    static constexpr double BUTTON_PADDING_SHP = 4;
    static constexpr const char* TEXT_STYLE = "theme_style_name_label_semilarge_centered";
    static constexpr const char* AMOUNT_STYLE = "theme_style_name_label_giant_bold";
    // The chips amounts and the range's ends.
    static constexpr const char* SMALL_STYLE = "theme_style_name_label_semilarge";
    static constexpr const char* BUY_BUTTON_STYLE = "theme_style_name_button_action_red";
};

// The pieces the buy-in and rebuy forms are built of (their rows and columns are the
// theme's popup layouts).
std::unique_ptr<ui::Label> makePopupLabel(const char* style, std::string text = {});
// A label wrapped to the width.
std::unique_ptr<ui::Label> makePopupTitle(const char* style, std::string text, double width);
// The form's one button, its label clear of its ends by the padding.
std::unique_ptr<ui::Button> makePopupButton(double padding);

// A horizontal slider with the labels of its range's ends under its ends.
struct SliderWithEnds {
    ui::Slider* slider = nullptr;
    ui::Label* min = nullptr;
    ui::Label* max = nullptr;
};
SliderWithEnds addSliderWithEnds(ui::LayoutGroup& column, double width, const char* endStyle);

}  // namespace qx::table
