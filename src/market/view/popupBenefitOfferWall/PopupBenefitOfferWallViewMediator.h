/*
 * Declares the mediator that gives the offer-wall popup its texts and reward and answers its
 * buttons.
 */
#pragma once

#include <sigc++/connection.h>

#include <functional>
#include <memory>
#include <string>

#include "market/view/MarketViewContext.h"
#include "market/view/popupBenefitOfferWall/PopupBenefitOfferWallView.h"
#include "platform/inject/Mediator.h"
#include "theme/popups/BasePopupView.h"

namespace qx::market {

struct MarketViewServices;

class PopupBenefitOfferWallViewMediator final : public inject::ViewMediator<PopupBenefitOfferWallView> {
public:
    explicit PopupBenefitOfferWallViewMediator(inject::Injector& injector);
    void initialize() override;

private:
    // Shared ownership: the listeners reach the services through this pointer whenever an event
    // arrives.
    std::shared_ptr<MarketViewServices> s_;
};

}  // namespace qx::market
