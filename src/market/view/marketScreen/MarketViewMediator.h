#pragma once

#include <memory>

#include "market/view/marketScreen/MarketView.h"
#include "platform/inject/Mediator.h"

namespace qx::market {

struct MarketViewServices;

// The market on the stage: its close button and the Back key close it, the pages
// switch on "market_page_open", the footer follows the player's balances.
class MarketViewMediator final : public inject::ViewMediator<MarketView> {
public:
    explicit MarketViewMediator(inject::Injector& injector);
    void initialize() override;
    void destroy() override;

private:
    void close();
    std::shared_ptr<const MarketViewServices> s_;
};

}  // namespace qx::market
