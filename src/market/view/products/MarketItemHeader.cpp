/*
 * Draws a card's caption from three stacked children that share the strip's full width. A new text
 * marks the strip stale, since wrapping can change the label's height and so its centring. A new
 * colour goes straight to the quad and needs no layout.
 */
#include "market/view/products/MarketItemHeader.h"

#include <cmath>
#include <cstdio>

#include "base/market/MarketProductModel.h"
#include "core/utils/StringUtil.h"
#include "device/ads/AdsMarketProduct.h"
#include "platform/scene/Container.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Texture.h"
#include "platform/scene/Touch.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/Toolkit.h"
#include "platform/ui/ViewUtil.h"
#include "platform/ui/controls/Label.h"
#include "theme/controls/AmountBlock.h"
#include "theme/controls/CrossLineLabel.h"
#include "theme/controls/FittedImage.h"
#include "theme/controls/Ribbon.h"
#include "theme/controls/SaleItem.h"
#include "theme/popups/ViewEvents.h"

namespace qx::market {

// The order of adding is the drawing order, so the label ends on top. The quad starts with color_,
// which keeps the two in step for the comparison in setBackgroundColor.
MarketItemHeader::MarketItemHeader(const MarketViewContext& context) {
    solid_ = &addChild(std::make_unique<scene::Quad>(1, 1, scene::Color::rgb(color_)));
    picture_ = &addChild(std::make_unique<scene::Image>(context.mainTexture(TEXTURE)));
    auto label = std::make_unique<ui::Label>();
    label->setStyleName(LABEL_STYLE);
    label->setWordWrap(true);
    label->setTouchable(false);
    label_ = &addChild(std::move(label));
}

void MarketItemHeader::setText(const std::string& text) {
    label_->setText(text);
    markStale(ui::Aspect::Data);
}

const std::string& MarketItemHeader::text() const {
    return label_->text();
}

void MarketItemHeader::setBackgroundColor(std::uint32_t rgb) {
    if (rgb != color_) {
        color_ = rgb;
        solid_->setColor(scene::Color::rgb(rgb));
    }
}

void MarketItemHeader::draw() {
    const double w = actualWidth(), h = actualHeight();
    solid_->setSize(w, h);
    picture_->setSize(w, h);
    label_->setMaxWidth(w);
    label_->setWidth(w);
    // The label is measured at its new width before its height is read. In a strip 60 high, a text
    // 20 high goes to y 20.
    label_->validate();
    label_->setPosition(0, (h - label_->actualHeight()) / 2);
    ui::LayoutGroup::draw();
}

}  // namespace qx::market
