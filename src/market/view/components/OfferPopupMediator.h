#pragma once

#include <memory>

#include "core/time/DateTimer.h"
#include "market/model/MarketProducts.h"
#include "market/view/MarketViewServices.h"
#include "platform/inject/Injector.h"
#include "platform/inject/Mediator.h"

namespace qx::market {

// The mediator of a popup that offers the one product it was opened with, against a
// countdown: the market's services, the product and its timer, let go when it closes.
template <class View>
class OfferPopupMediator : public inject::ViewMediator<View> {
public:
    void destroy() override {
        if (timer_) {
            timer_->dispose();
        }
        timer_.reset();
        product_.reset();
    }

protected:
    explicit OfferPopupMediator(inject::Injector& injector)
        : inject::ViewMediator<View>(injector), s_(injector.getInstance<MarketViewServices>()) {}

    std::shared_ptr<MarketViewServices> s_;
    ProductPtr product_;
    std::unique_ptr<DateTimer> timer_;
};

}  // namespace qx::market
