/*
 * Shows one texture as three pieces laid end to end along one axis. The constructor cuts the
 * regions and records the texture's cap length and cross size; from then on setWidth and setHeight
 * each replace one of length_ and cross_ and hand both to resize, which works out all three pieces
 * again and places them at once. draw therefore only reports the stored size.
 */
#include "platform/ui/layout/Scale3LayoutGroup.h"

#include <cmath>
#include <stdexcept>

namespace qx::ui {

Scale3LayoutGroup::Scale3LayoutGroup(std::shared_ptr<scene::Texture> texture, std::string_view direction)
    : texture_(std::move(texture)) {
    if (direction != "horizontal" && direction != "vertical") {
        throw std::invalid_argument(kWrongDirection);
    }
    if (!texture_) {
        throw std::invalid_argument("Scale3LayoutGroup: no texture");
    }
    horizontal_ = direction == "horizontal";
    // Regions in the texture's pixels: caps of 40 % each, the middle the rest.
    const double pw = texture_->pixelWidth(), ph = texture_->pixelHeight();
    const double pixelLength = horizontal_ ? pw : ph;
    // A 100-pixel length gives caps of 40 and a middle of 20. At 4 pixels the caps round to 2 each
    // and leave nothing, so the middle region is held at one pixel instead of being empty.
    const double cap = std::round(pixelLength * (1 - SECOND_REGION_PART) / 2);
    const double middle = std::max(1.0, pixelLength - 2 * cap);
    const double starts[3] = {0, cap, pixelLength - cap};
    const double lengths[3] = {cap, middle, cap};
    for (int i = 0; i < 3; ++i) {
        const scene::Rect r = horizontal_ ? scene::Rect{starts[i], 0, lengths[i], ph}
                                          : scene::Rect{0, starts[i], pw, lengths[i]};
        auto region = std::make_unique<scene::Image>(scene::Texture::region(texture_, r));
        // At a fractional scale the pieces would otherwise round apart: a faint seam.
        region->setEdgesOnPixels(true);
        regions_[i] = &addChild(std::move(region));
    }
    textureLength_ = horizontal_ ? texture_->width() : texture_->height();
    textureCross_ = horizontal_ ? texture_->height() : texture_->width();
    // The cap was counted in pixels; dividing by the scale puts it in the unit of textureCross_,
    // which resize divides by.
    capTextureLength_ = cap / texture_->scale();
    length_ = textureLength_;
    cross_ = textureCross_;
    // The base setters are called directly so that resize runs once, with both sizes known.
    LayoutGroup::setWidth(texture_->width());
    LayoutGroup::setHeight(texture_->height());
    resize(length_, cross_);
}

Scale3LayoutGroup::~Scale3LayoutGroup() = default;

const StyleSlot& Scale3LayoutGroup::classStyleSlot() {
    static const StyleSlot slot{"Scale3LayoutGroup", &LayoutGroup::classStyleSlot()};
    return slot;
}

void Scale3LayoutGroup::setWidth(double w) {
    // NaN would spread through every piece's position and size, so the last width stays.
    if (std::isnan(w)) {
        return;
    }
    LayoutGroup::setWidth(w);
    horizontal_ ? resize(w, cross_) : resize(length_, w);
}

void Scale3LayoutGroup::setHeight(double h) {
    if (std::isnan(h)) {
        return;
    }
    LayoutGroup::setHeight(h);
    horizontal_ ? resize(length_, h) : resize(h, cross_);
}

void Scale3LayoutGroup::resize(double length, double cross) {
    length_ = length;
    cross_ = cross;
    const double atCross = textureCross_ > 0 ? capTextureLength_ * cross / textureCross_ : 0;
    // With a 100 x 50 texture at scale 1, length 200 and cross 100 give caps of 80 and a middle of
    // 40. At length 100 the caps stop at 50 and the middle is 0, which hides it below.
    capLength_ = std::max(0.0, std::min(atCross, length / 2));
    middleLength_ = std::max(0.0, length - 2 * capLength_);
    const double starts[3] = {0, capLength_, capLength_ + middleLength_};
    const double lengths[3] = {capLength_, middleLength_, capLength_};
    for (int i = 0; i < 3; ++i) {
        scene::Image& img = *regions_[i];
        if (horizontal_) {
            img.setPosition(starts[i], 0);
            img.setSize(lengths[i], cross);
        } else {
            img.setPosition(0, starts[i]);
            img.setSize(cross, lengths[i]);
        }
        img.setVisible(lengths[i] > 0);
    }
}

void Scale3LayoutGroup::draw() {
    saveMeasurements(horizontal_ ? length_ : cross_, horizontal_ ? cross_ : length_);
}

}  // namespace qx::ui
