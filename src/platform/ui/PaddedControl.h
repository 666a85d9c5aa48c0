#pragma once

#include <string_view>

#include "platform/ui/Control.h"

namespace qx::ui {

// A control whose content keeps clear of its edges by a padding on each side. Each
// side is a style property of its own name ("paddingTop", ...); a change lays the
// control out again.
class PaddedControl : public Control {
public:
    // Stylable.
    // All four sides.
    void setPadding(double p);
    void setPaddingTop(double p);
    void setPaddingRight(double p);
    void setPaddingBottom(double p);
    void setPaddingLeft(double p);
    double paddingTop() const { return padding_[0]; }
    double paddingRight() const { return padding_[1]; }
    double paddingBottom() const { return padding_[2]; }
    double paddingLeft() const { return padding_[3]; }

private:
    void setPaddingAt(int side, double p, std::string_view property);

    double padding_[4] = {0, 0, 0, 0};  // top right bottom left
};

}  // namespace qx::ui
