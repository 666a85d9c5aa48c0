#pragma once

#include <memory>

#include "core/events/connection/DataEvent.h"

namespace qx::market {

// The market's events on the application bus.
class MarketEvent : public connection::DataEvent {
public:
    using connection::DataEvent::DataEvent;
    std::unique_ptr<events::Event> clone() const override { return cloneAs<MarketEvent>(); }

    // Data: the product bought (std::shared_ptr<MarketProductModel>).
    static constexpr const char* ON_PURCHASE_COMPLETE = "on_purchase_complete";
    // Data: the page name ("chips", "coins", "vip", "exchange") as text.
    static constexpr const char* MARKET_PAGE_OPEN = "market_page_open";
};

}  // namespace qx::market
