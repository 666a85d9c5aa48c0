#pragma once

#include <sigc++/signal.h>

#include <memory>
#include <vector>

#include "core/logging/ILogger.h"
#include "market/model/MarketProducts.h"
#include "market/view/marketScreen/BaseMarketView.h"
#include "market/view/products/MarketItemRenderer.h"
#include "market/view/products/ProductsView.h"
#include "platform/inject/Mediator.h"

namespace qx::market {

struct MarketViewServices;

// A product page's logic: waits for the market, lists the offers in their order,
// rebuilds after each purchase, buys, plays the rewarded video or opens the offer wall.
class MarketProductsMediator final : public inject::ViewMediator<ProductsView> {
public:
    static constexpr std::size_t REWARDED_VIDEO_ITEM_INDEX = 0;

    explicit MarketProductsMediator(inject::Injector& injector);
    void initialize() override;
    void destroy() override;

private:
    void init();
    void initialized();
    void failed(const std::exception_ptr& error);
    void buildList();
    void triggered(const ProductPtr& product);
    void playVideo();
    void followVideoProduct();
    std::shared_ptr<scene::Texture> iconFor(const MarketProductModel& product);

    std::shared_ptr<const MarketViewServices> s_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool ready_ = false;
    std::optional<ProductList> ranking_;
    inject::ScopedConnection activation_, videoAvailable_, wallAvailable_, triggered_;
};

}  // namespace qx::market
