#pragma once

#include <functional>
#include <memory>
#include <string>

namespace qx::format {
class NumberFormatterUtil;
}
namespace qx::ui {
class IAssetManager;
class Label;
class LayoutGroup;
class Slider;
}  // namespace qx::ui
namespace qx::theme {
class CustomSelectedStyleTabBar;
struct PopupEnvironment;
}  // namespace qx::theme

// The parts the quick-game and the tourney finder forms share: the poker-type tabs, the
// level and deposit plate and the level slider, laid out alike.
namespace qx::lobby::quick_form {

using TextOf = std::function<std::string(const char* key)>;

// A centred row or column.
std::unique_ptr<ui::LayoutGroup> group(bool vertical, double gap);
std::unique_ptr<ui::Label> label(std::string text, const char* style);

// Hold'em and Omaha, Hold'em selected.
std::unique_ptr<theme::CustomSelectedStyleTabBar> pokerTypeTabs(const TextOf& text, double width,
                                                                double height);

// The level's name and its deposits side by side on the dark rounded plate.
struct StakePlate {
    std::unique_ptr<ui::LayoutGroup> plate;
    ui::Label* roomType = nullptr;
    ui::Label* deposit = nullptr;
};
StakePlate stakePlate(const ui::IAssetManager* assets, const TextOf& text, double width, double height);

std::unique_ptr<ui::Slider> levelSlider(double width);

// The head both forms open with, stacked in their column: the poker-type tabs, the stake
// plate and the level slider.
struct StakeForm {
    theme::CustomSelectedStyleTabBar* tabs = nullptr;
    ui::Label* roomType = nullptr;
    ui::Label* deposit = nullptr;
    ui::Slider* slider = nullptr;
};
// The three added to a column of that width, the plate plateHeight high; a move of the
// slider calls slid.
StakeForm addStakeForm(ui::LayoutGroup& column, const theme::PopupEnvironment& environment,
                       const TextOf& text, double width, double plateHeight, std::function<void()> slid);

// The level's name, and "min / max" in the deposit label in the formatter handed in.
void showStake(format::NumberFormatterUtil* amounts, ui::Label& roomType, ui::Label& deposit,
               const std::string& name, double minDeposit, double maxDeposit);

}  // namespace qx::lobby::quick_form
