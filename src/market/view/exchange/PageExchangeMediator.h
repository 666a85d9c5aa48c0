#pragma once

#include <sigc++/signal.h>

#include <array>
#include <memory>
#include <string>

#include "market/view/exchange/PageExchange.h"
#include "market/view/marketScreen/BaseMarketView.h"
#include "platform/inject/Mediator.h"
#include "platform/ui/controls/ToggleGroup.h"

namespace qx::market {

struct MarketViewServices;

// The exchange page's logic: the rules of each type, the balances of the signed-in
// player, and the exchange request (or the market page where the currency is bought).
class PageExchangeMediator final : public inject::ViewMediator<PageExchange> {
public:
    static constexpr double COEFFICIENT_EXCHANGE_CHIPS_FOR_COINS = 100'000;
    static constexpr double CHIPS_PER_COIN = 10'000;
    static constexpr double PER_COIN = 10;

    explicit PageExchangeMediator(inject::Injector& injector);
    void initialize() override;
    void destroy() override;

private:
    void setViewModel();
    void setCalculation();
    void exchange();
    void readData();

    std::shared_ptr<const MarketViewServices> s_;
    inject::ScopedConnection connections_[6];
};

}  // namespace qx::market
