/*
 * Each draw measures the label, derives a square side from it and the picture, then centres the
 * label and stretches the background over the resulting size.
 */
#include "theme/controls/SaleItem.h"

#include <algorithm>

#include "platform/scene/Image.h"

namespace qx::theme {

SaleItem::SaleItem(const ui::IAssetManager& mainAssets) {
    auto background = std::make_unique<scene::Image>(mainAssets.getTexture(TEXTURE_NAME));
    // Taken once, before draw() stretches the picture, so a stretched size never feeds back into
    // the measurement.
    naturalSide_ = std::max(background->width(), background->height());
    setBackgroundSkin(std::move(background));
    auto label = std::make_unique<ui::Label>();
    label->setStyleName(LABEL_STYLE_NAME);
    label_ = &addChild(std::move(label));
}

SaleItem::~SaleItem() = default;

void SaleItem::draw() {
    label_->validate();
    // A picture side of 48 and a 60x20 label give max(48, 68, 28) = 68.
    const double side = std::max(
        {naturalSide_, label_->actualWidth() + 2 * TEXT_MARGIN, label_->actualHeight() + 2 * TEXT_MARGIN});
    saveMeasurements(side, side);
    label_->setPosition((actualWidth() - label_->actualWidth()) / 2,
                        (actualHeight() - label_->actualHeight()) / 2);
    if (scene::Node* background = backgroundSkin()) {
        background->setPosition(0, 0);
        background->setWidth(actualWidth());
        background->setHeight(actualHeight());
    }
}

}  // namespace qx::theme
