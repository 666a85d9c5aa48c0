/*
 * Extends a toggle button with a picture and a description that hang below it, outside its own
 * bounds. The setters only store values, so they can be called before these two children exist.
 * draw() makes the children in the first Styles pass that finds a texture name, then applies the
 * stored values, sizes and touch area.
 */
#include "theme/controls/VipToggleButton.h"

#include <memory>

#include "platform/scene/Texture.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/ViewUtil.h"
#include "platform/ui/controls/Label.h"
#include "theme/controls/FittedImage.h"

namespace qx::theme {

VipToggleButton::VipToggleButton(const ui::IAssetManager* mainAssets) : assets_(mainAssets) {}

VipToggleButton::~VipToggleButton() = default;

const ui::StyleSlot& VipToggleButton::classStyleSlot() {
    // One slot shared by all these buttons, made on the first call and linked to the toggle
    // button's slot.
    static const ui::StyleSlot slot{"VipToggleButton", &ui::ToggleButton::classStyleSlot()};
    return slot;
}

void VipToggleButton::setBottomImageTextureName(std::string name) {
    if (name != textureName_) {
        textureName_ = std::move(name);
        markStale(ui::Aspect::Styles);
    }
}

void VipToggleButton::setDescription(std::string text) {
    if (text != description_) {
        description_ = std::move(text);
        markStale(ui::Aspect::Data);
    }
}

void VipToggleButton::setColorBottomImage(std::uint32_t rgb) {
    if (rgb != color_) {
        color_ = rgb;
        markStale(ui::Aspect::Styles);
    }
}

void VipToggleButton::setIsBottomImageVisible(bool visible) {
    if (visible != bottomVisible_) {
        bottomVisible_ = visible;
        markStale(ui::Aspect::Styles);
    }
}

void VipToggleButton::draw() {
    // Read before the base draw, so the steps below act on the marks this pass began with,
    // whatever the base class does to them.
    const bool styles = isStale(ui::Aspect::Styles);
    const bool data = isStale(ui::Aspect::Data);
    const bool size = isStale(ui::Aspect::Size);
    ui::ToggleButton::draw();
    // The picture and the label are made together, so a non-null bottomImage_ also means that
    // label_ is set. Without an asset manager the picture is made with no texture.
    if (styles && !textureName_.empty() && !bottomImage_) {
        auto image = std::make_unique<FittedImage>(assets_ ? assets_->getTexture(textureName_) : nullptr);
        image->setScaleMode(std::string(ui::ViewUtil::SCALE_PROPORTIONAL_INSIDE));
        image->setTouchable(false);
        bottomImage_ = &addChild(std::move(image));
        auto label = std::make_unique<ui::Label>();
        label->setStyleName(DESCRIPTION_STYLE);
        label->setTouchable(false);
        label_ = &addChild(std::move(label));
    }
    if (!bottomImage_) {
        return;
    }
    if (styles) {
        bottomImage_->setColor(color_);
        bottomImage_->setVisible(bottomVisible_);
    }
    // Styles counts here too: the label may have been made just now, in a pass without the Data
    // mark, and would otherwise lack its text. The visibility is read after the Styles step has
    // set it.
    if (data || styles) {
        label_->setText(description_);
        label_->setVisible(bottomImage_->visible());
    }
    if (size || styles || data) {
        const double w = actualWidth();
        const double imageWidth = 2 * w;
        const auto& texture = bottomImage_->texture();
        // A tab 60 wide with a 100x200 texture gets a ratio of 2 and a 120x240 picture at x = -30.
        // With no texture or a zero width the ratio is 0, which avoids the division and gives the
        // picture no height.
        const double ratio = texture && texture->width() > 0 ? texture->height() / texture->width() : 0;
        bottomImage_->setSize(imageWidth, imageWidth * ratio);
        bottomImage_->setPosition((w - imageWidth) / 2, actualHeight() + BOTTOM_IMAGE_GAP);
        label_->setWidth(imageWidth);
        label_->setPosition(bottomImage_->x(), bottomImage_->y());
        setMinTouchWidth(imageWidth);
        setMinTouchHeight(imageWidth);
    }
}

}  // namespace qx::theme
