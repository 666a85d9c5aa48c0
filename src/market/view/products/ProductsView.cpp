/*
 * Keeps the products of a market page in one shared collection and lets a list turn each of them
 * into a card. Adding and removing change only that collection, which is the list's data provider.
 * For each item kindOf() names a card kind, and the factory registered under that name by
 * addKind() builds the card. Taps come back as events from the cards and leave through the
 * triggered_ signal, so buying or playing is left to whoever connects to it.
 */
#include "market/view/products/ProductsView.h"

#include <algorithm>

#include "base/ApplicationEvent.h"
#include "device/Analytics.h"
#include "device/ads/AdsMarketProduct.h"
#include "device/ads/IRewardedVideoAdsService.h"
#include "device/ads/OfferWall.h"
#include "market/model/MarketEvent.h"
#include "market/service/MarketService.h"
#include "market/service/billing/BillingErrors.h"
#include "market/view/MarketViewServices.h"
#include "market/view/products/BenefitMarketItemRenderer.h"
#include "market/view/products/DoubleBenefitMarketItemRenderer.h"
#include "market/view/products/OfferWallItemRenderer.h"
#include "market/view/products/RewardVideoAdItemRenderer.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/lists/List.h"
#include "platform/ui/lists/ListCollection.h"
#include "theme/popups/IPromptManager.h"

namespace qx::market {

// The deleter does nothing, so the result never frees the product and whoever owns it must keep it
// alive while it is listed. Shared pointers compare by address, so a second wrapper made for the
// same product still matches in contains() and removeProduct(). Null in gives null out.
ProductPtr borrowedProduct(MarketProductModel* product) {
    return product ? ProductPtr(product, [](MarketProductModel*) {}) : nullptr;
}

// ---- ProductsView

ProductsView::ProductsView(const MarketViewContext& context) : BaseMarketView(context) {
    items_ = ui::ListCollection::of(ProductList{});
    auto list = std::make_unique<ui::List>();
    auto layout = std::make_shared<ui::HorizontalLayout>();
    layout->setGap(GAP);
    layout->setPaddingTop(GAP);
    layout->setPaddingBottom(GAP);
    layout->setHorizontalAlign(ui::HorizontalAlign::Center);
    layout->setVerticalAlign(ui::VerticalAlign::Middle);
    list->setLayout(layout);
    list->setIsSelectable(false);
    list->setHorizontalScrollPolicy(ui::ScrollPolicy::Auto);
    list->setVerticalScrollPolicy(ui::ScrollPolicy::Off);
    list_ = &addChild(std::move(list));
    addKind<RewardVideoAdItemRenderer>(REWARD_VIDEO_ITEM, false);
    addKind<OfferWallItemRenderer>(OFFER_WALL_ITEM, false);
    addKind<DoubleBenefitMarketItemRenderer>(DOUBLE_ITEM, true);
    addKind<BenefitMarketItemRenderer>(BENEFIT_ITEM, false);
    addKind<MarketItemRenderer>(REGULAR_ITEM, true);
    // An item without a product falls back to the regular kind, so the list always gets an id that
    // has a factory.
    list_->setFactoryIDFunction([](const ui::ListItem& item, std::size_t) {
        const auto* product = item.get<ProductPtr>();
        return std::string(product && *product ? kindOf(**product) : REGULAR_ITEM);
    });
    addEventListener(MarketItemRenderer::PRODUCT_ITEM_TRIGGERED, [this](events::Event& event) {
        if (const auto* tapped = dynamic_cast<const ProductItemEvent*>(&event); tapped && tapped->product()) {
            // The copy holds the product during emit(), even if a handler empties the list.
            const ProductPtr product = tapped->product();
            triggered_.emit(product);
        }
    });
    list_->setDataProvider(items_);
}

ProductsView::~ProductsView() = default;

template <class Card>
void ProductsView::addKind(const char* kind, bool withIcons) {
    // Sizes are read when a card is made, not at registration. With a page height of 200 the card
    // is 140 wide (200 * 0.7) and 190 high (200 - 2 * 5); a page not yet sized gives -10, raised
    // to 1. The clock is handed over here too, so it must be set before cards are made.
    list_->setItemRendererFactoryWithID(kind, [this, withIcons] {
        const double height = std::max(1.0, actualHeight() - 2 * GAP);
        auto card = std::make_unique<Card>(context(), clock_, actualHeight() * CARD_WIDTH_SHARE, height);
        if (withIcons) {
            // Looks the callback up at each call, so it may be set after the card exists; without
            // one the card gets no texture.
            card->setIconTextureCallback([this](const MarketProductModel& product) {
                return iconTextureCallback_ ? iconTextureCallback_(product) : nullptr;
            });
        }
        return card;
    });
}

// The ad classes are tested before type(), so an ad product gets its own card whatever offer type
// it reports.
const char* ProductsView::kindOf(const MarketProductModel& product) {
    if (dynamic_cast<const device::AdsMarketProduct*>(&product)) {
        return REWARD_VIDEO_ITEM;
    }
    if (dynamic_cast<const device::OfferWallProduct*>(&product)) {
        return OFFER_WALL_ITEM;
    }
    switch (product.type()) {
        case MarketOfferType::DOUBLE:
            return DOUBLE_ITEM;
        case MarketOfferType::BENEFIT:
            return BENEFIT_ITEM;
        default:
            return REGULAR_ITEM;
    }
}

// This is the live content of the collection, not a copy: adding or removing changes it under the
// caller.
const ProductList& ProductsView::products() const {
    return items_->vector<ProductPtr>();
}

bool ProductsView::contains(const ProductPtr& product) const {
    return std::find(products().begin(), products().end(), product) != products().end();
}

void ProductsView::addProducts(const ProductList& products) {
    for (const auto& product : products) {
        addProduct(product);
    }
}

void ProductsView::addProduct(const ProductPtr& product) {
    addProductAt(product, products().size());
}

// Null and already listed products are ignored without notice, so a caller that needs to know
// compares the size before and after. An index past the end appends: 9 in a list of 3 becomes 3.
void ProductsView::addProductAt(const ProductPtr& product, std::size_t index) {
    if (!product || contains(product)) {
        return;
    }
    items_->addItemAt(std::min(index, products().size()), product);
}

// The argument may be a reference to the list's own element, so it is used only for the search and
// not after the removal.
void ProductsView::removeProduct(const ProductPtr& product) {
    const auto& list = products();
    const auto found = std::find(list.begin(), list.end(), product);
    if (found != list.end()) {
        removeProductAt(static_cast<std::size_t>(found - list.begin()));
    }
}

void ProductsView::removeAllProducts() {
    items_->removeAll();
}

void ProductsView::removeProductAt(std::size_t index) {
    if (index < products().size()) {
        items_->removeItemAt(index);
    }
}

void ProductsView::draw() {
    if (isStale(ui::Aspect::Size | ui::Aspect::Layout)) {
        list_->setSize(actualWidth(), actualHeight());
    }
    BaseMarketView::draw();
}

}  // namespace qx::market
