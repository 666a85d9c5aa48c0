#pragma once

#include <sigc++/signal.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "market/view/marketScreen/BaseMarketView.h"
#include "market/view/vip/VIPView.h"
#include "platform/inject/Mediator.h"

namespace qx::market {

struct MarketViewServices;

// The VIP page's logic: waits for the market, fills the tabs from the VIP offers, styles
// the buy button by the coins and buys VIP, or opens the coins page when they lack.
class VIPViewMediator final : public inject::ViewMediator<VIPView> {
public:
    static constexpr int COINS = 3;
    explicit VIPViewMediator(inject::Injector& injector);
    void initialize() override;
    void destroy() override;

private:
    void init();
    void fill();
    void failed(const std::exception_ptr& error);
    void offerChanged();
    void updateCurrentOfferStyles();
    void buy();
    double selectedPrice() const;

    std::shared_ptr<const MarketViewServices> s_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    inject::ScopedConnection activation_, balance_, buyConnection_, typeConnection_;
    bool listening_ = false;
};

}  // namespace qx::market
