/*
 * Draws a product picture standing on a platform. The constructor adds the stand before the
 * product, so the product lies on top. The setters keep the texture, filter and colour and pass
 * them to the product picture, while draw() works out sizes and places from the current width and
 * height.
 */
#include "market/view/products/ShopPlatform.h"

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

ShopPlatform::ShopPlatform(const MarketViewContext& context) {
    stand_ = &addChild(std::make_unique<scene::Image>(context.marketTexture(TEXTURE)));
    auto product = std::make_unique<theme::FittedImage>();
    product->setScaleMode(std::string(ui::ViewUtil::SCALE_PROPORTIONAL_INSIDE));
    product->setTouchable(false);
    product_ = &addChild(std::move(product));
    stand_->setTouchable(false);
}

void ShopPlatform::setTexture(std::shared_ptr<scene::Texture> texture) {
    texture_ = std::move(texture);
    showPicture();
    markStale(ui::Aspect::Data);
}

void ShopPlatform::setIconFilter(IconFilter filter) {
    if (filter != filter_) {
        filter_ = filter;
        showPicture();
    }
}

void ShopPlatform::setIconColor(std::uint32_t rgb) {
    color_ = rgb;
    product_->setColor(rgb);
}

// Without a texture the filter is not consulted: null is passed on as it is.
void ShopPlatform::showPicture() {
    // The greyed variant is made once and kept with its texture.
    product_->setTexture(texture_ && filter_ == IconFilter::Desaturate ? texture_->desaturated() : texture_);
}

void ShopPlatform::draw() {
    const double w = actualWidth(), h = actualHeight();
    // Back to scale 1 first, so the fit does not start from the last draw's result.
    stand_->setScale(1);
    ui::ViewUtil::scale(*stand_, w, h * 0.35, ui::ViewUtil::SCALE_PROPORTIONAL_INSIDE);
    stand_->setPosition((w - stand_->width()) / 2, h * 0.62);
    const double side = std::min(w * 0.8, h * 0.45);
    product_->setSize(side, side);
    // In a 200 by 200 area the side is min(160, 90) = 90, and the product's bottom edge lands 0.15
    // * 90 = 13.5 above the stand's middle.
    const double standMiddle = stand_->y() + stand_->height() / 2;
    product_->setPosition((w - side) / 2, standMiddle - 0.15 * side - side);
    ui::LayoutGroup::draw();
}

}  // namespace qx::market
