#pragma once

#include <memory>

#include "platform/ui/controls/Label.h"

namespace qx::theme {

// A label with a line picture across its text (old prices). With the rotated line on,
// the line runs from the lower left to the upper right of the text, rising by half the
// text's height; otherwise it lies level through the text's middle.
class CrossLineLabel : public ui::Label {
public:
    CrossLineLabel();
    ~CrossLineLabel() override;
    static const ui::StyleSlot& classStyleSlot();
    const ui::StyleSlot& styleSlot() const override { return classStyleSlot(); }

    // Stylable.
    void setCrossLineSkin(std::unique_ptr<scene::Node> line);
    scene::Node* crossLineSkin() const { return line_; }
    void setIsRotationCrossLine(bool rotated);
    bool isRotationCrossLine() const { return rotated_; }

protected:
    void draw() override;

private:
    scene::Node* line_ = nullptr;
    double lineThickness_ = 0;
    bool rotated_ = false;
};

}  // namespace qx::theme
