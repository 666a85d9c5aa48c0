#pragma once

#include <sigc++/signal.h>

#include <string>

#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "theme/ThemeConstants.h"
#include "theme/controls/ExtendedButton.h"

namespace qx::theme {

// A square button with a caption under it, tapped as one unit. The caption is 1.2 times
// the group's width, centred, so it reaches beyond the group on both sides.
class ButtonWithLabelGroup : public ui::LayoutGroup {
public:
    static constexpr double BUTTON_SIZE = shp(8.4);
    static constexpr double CAPTION_WIDTH_FACTOR = 1.2;
    static constexpr const char* CAPTION_STYLE_NAME = "theme_style_name_label_semi_small_centered";

    ButtonWithLabelGroup(double width, double height, std::string buttonStyleName, std::string labelText);
    ~ButtonWithLabelGroup() override;

    // Each trigger of the button (no data, not bubbling).
    sigc::signal<void()>& triggered() { return triggered_; }
    // The button only; the group and its caption stay as they are.
    void setIsEnabled(bool enabled);
    // Rows show an unavailable action at 0.5 and keep it tappable, so a tap can explain.
    void setTransparency(double alpha);

    ExtendedButton& button() const { return *button_; }
    ui::Label& caption() const { return *caption_; }

private:
    ExtendedButton* button_ = nullptr;
    ui::Label* caption_ = nullptr;
    sigc::signal<void()> triggered_;
};

}  // namespace qx::theme
