#pragma once

#include <memory>
#include <string>

namespace qx::ui {
class Label;
class LayoutGroup;
class Slider;
}  // namespace qx::ui

namespace qx::table {

// The pieces the buy-in and rebuy forms are built of.
std::unique_ptr<ui::Label> makePopupLabel(const char* style, std::string text = {});
// A row of items centred vertically, or a column of items centred horizontally.
std::unique_ptr<ui::LayoutGroup> makePopupRow(double gap);
std::unique_ptr<ui::LayoutGroup> makePopupColumn(double gap);
// A label wrapped to the width.
std::unique_ptr<ui::Label> makePopupTitle(const char* style, std::string text, double width);

// A horizontal slider with the labels of its range's ends under its ends.
struct SliderWithEnds {
    ui::Slider* slider = nullptr;
    ui::Label* min = nullptr;
    ui::Label* max = nullptr;
};
SliderWithEnds addSliderWithEnds(ui::LayoutGroup& column, double width, const char* endStyle);

}  // namespace qx::table
