#pragma once

#include <sigc++/signal.h>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "core/logging/ILogger.h"
#include "market/model/MarketProducts.h"
#include "market/view/marketScreen/BaseMarketView.h"
#include "market/view/products/MarketItemRenderer.h"
#include "platform/inject/Mediator.h"
#include "platform/inject/ScopedConnection.h"
#include "platform/ui/UiFwd.h"

namespace qx::market {

struct MarketViewServices;

// A product page: its offers as cards in one horizontal row; a card's bubbling
// "product_item_triggered" hands its product on.
class ProductsView : public BaseMarketView, public events::EventDispatcher {
public:
    static constexpr const char* REWARD_VIDEO_ITEM = "rewardVideoAd-item";
    static constexpr const char* OFFER_WALL_ITEM = "offerWall-item";
    static constexpr const char* DOUBLE_ITEM = "double-action-item";
    static constexpr const char* BENEFIT_ITEM = "benefit-action-item";
    static constexpr const char* REGULAR_ITEM = "regular-item";
    static constexpr double GAP = 5;
    static constexpr double CARD_WIDTH_SHARE = 0.7;

    explicit ProductsView(const MarketViewContext& context);
    ~ProductsView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<ProductsView, BaseMarketView>();
    }
    // 0 on the chips page, 3 on every other product page.
    virtual int currencyId() const = 0;
    // The kind of card for a product.
    static const char* kindOf(const MarketProductModel& product);

    void addProducts(const ProductList& products);
    void addProduct(const ProductPtr& product);
    void addProductAt(const ProductPtr& product, std::size_t index);
    void removeProduct(const ProductPtr& product);
    void removeAllProducts();
    void removeProductAt(std::size_t index);
    const ProductList& products() const;
    bool contains(const ProductPtr& product) const;

    void setIconTextureCallback(ProductTexture callback) { iconTextureCallback_ = std::move(callback); }
    void setCardClock(CardClock clock) { clock_ = std::move(clock); }
    sigc::signal<void(const ProductPtr&)>& productTriggered() { return triggered_; }
    ui::List& list() const { return *list_; }

protected:
    void draw() override;

private:
    template <class Card>
    void addKind(const char* kind, bool withIcons);

    std::shared_ptr<ui::ListCollection> items_;
    ui::List* list_ = nullptr;
    ProductTexture iconTextureCallback_;
    CardClock clock_;
    sigc::signal<void(const ProductPtr&)> triggered_;
};

class ChipsView final : public ProductsView {
public:
    using ProductsView::ProductsView;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<ChipsView, ProductsView, BaseMarketView>();
    }
    int currencyId() const override { return 0; }
};

class CoinsView final : public ProductsView {
public:
    using ProductsView::ProductsView;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<CoinsView, ProductsView, BaseMarketView>();
    }
    int currencyId() const override { return 3; }
};

// The locale key of the text a page shows after a failed market initialisation;
// storeError tells a store billing error (retried when the application comes back).
std::string marketFailureKey(const std::exception_ptr& error, const std::function<int()>& playServices,
                             const logging::LoggerPtr& log, bool* storeError);

// Shows on page the text of a failed market initialisation. After a store billing error,
// activation is set to call retry at each return to the application while the store is
// still not available.
void showMarketFailure(BaseMarketView& page, const MarketViewServices& s, const std::exception_ptr& error,
                       inject::ScopedConnection& activation, std::function<void()> retry);

// Products of the store by their own id: the ad cards' products are owned by their services.
ProductPtr borrowedProduct(MarketProductModel* product);

}  // namespace qx::market
