/*
 * Declares a bar that shows a value's place in a range and takes no input itself. Values and skins
 * come in through setters, and draw() turns them into sizes.
 */
#pragma once

#include <memory>

#include "platform/ui/Control.h"
#include "platform/ui/layout/Align.h"

namespace qx::ui {

// A fill that grows with the value over a background, inside the padding.
class ProgressBar : public Control {
public:
    ProgressBar();
    static const StyleSlot& classStyleSlot();
    const StyleSlot& styleSlot() const override { return classStyleSlot(); }

    double minimum() const { return min_; }
    double maximum() const { return max_; }
    double value() const { return value_; }
    void setMinimum(double v);
    void setMaximum(double v);
    void setValue(double v);
    void setDirection(Direction d);

    // Stylable.
    void setBackgroundSkin(std::unique_ptr<scene::Node> skin);
    void setFillSkin(std::unique_ptr<scene::Node> skin);
    void setPadding(double p);
    scene::Node* backgroundSkin() const { return background_; }
    scene::Node* fillSkin() const { return fill_; }

protected:
    void draw() override;

private:
    double min_ = 0, max_ = 1, value_ = 0;
    Direction direction_ = Direction::Horizontal;
    // Plain pointers, null while no skin is set; the setters hand the skins' ownership on.
    scene::Node *background_ = nullptr, *fill_ = nullptr;
    double padding_ = 0;
    // Sizes the skins had when set, which draw() measures from.
    scene::Point backgroundSize_, fillSize_;
};

}  // namespace qx::ui
