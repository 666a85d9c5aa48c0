/*
 * Shows a texture through a picture child that is created in the first styles pass that has a
 * texture. Setters store a value and mark styles stale only when it changes; draw() then applies
 * texture and tint, measures if a size is missing, and fits the picture to the final size.
 */
#include "theme/controls/FittedImage.h"

#include "platform/ui/ViewUtil.h"

namespace qx::theme {

FittedImage::FittedImage(std::shared_ptr<scene::Texture> texture) : texture_(std::move(texture)) {}

FittedImage::~FittedImage() = default;

void FittedImage::setTexture(std::shared_ptr<scene::Texture> texture) {
    // Compared by pointer: setting the same texture object again causes no redraw.
    if (texture != texture_) {
        texture_ = std::move(texture);
        markStale(ui::Aspect::Styles);
    }
}

void FittedImage::setScaleMode(std::string mode) {
    if (mode != scaleMode_) {
        scaleMode_ = std::move(mode);
        markStale(ui::Aspect::Styles);
    }
}

void FittedImage::setColor(std::uint32_t rgb) {
    if (rgb != color_) {
        color_ = rgb;
        markStale(ui::Aspect::Styles);
    }
}

void FittedImage::draw() {
    const bool styles = isStale(ui::Aspect::Styles);
    if (styles) {
        if (texture_) {
            if (!picture_) {
                auto picture = std::make_unique<scene::Image>(texture_);
                picture->setTouchable(false);
                picture_ = &addChildAt(std::move(picture), 0);
            } else {
                picture_->setTexture(texture_);
                // Undo the previous fit, so the measuring below sees the new texture's own size
                // and not the old stretched one.
                picture_->setScale(1);
                picture_->readjustSize();
            }
        }
        if (picture_) {
            picture_->setTint(scene::Color::rgb(color_));
        }
    }
    bool resized = false;
    if (picture_ && (needsWidth() || needsHeight() || needsMinWidth() || needsMinHeight())) {
        resized = saveMeasurements(picture_->width(), picture_->height(), 0, 0);
    }
    // A styles change alone also needs a new fit, because the texture swap above has reset the
    // picture's size. With no scale mode, a 64 by 32 texture in a 100 by 100 control is stretched
    // to 100 by 100.
    if (picture_ && (resized || styles || isStale(ui::Aspect::Size))) {
        if (!scaleMode_.empty() && scaleMode_ != ui::ViewUtil::SCALE_NONE) {
            ui::ViewUtil::scale(*picture_, actualWidth(), actualHeight(), scaleMode_);
        } else {
            picture_->setScale(1);
            picture_->setSize(actualWidth(), actualHeight());
        }
    }
}

}  // namespace qx::theme
