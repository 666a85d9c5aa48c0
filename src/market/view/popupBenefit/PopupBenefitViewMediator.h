#pragma once

#include <memory>
#include <string>

#include "market/model/MarketProducts.h"
#include "market/view/components/OfferPopupView.h"
#include "market/view/popupBenefit/PopupBenefitView.h"
#include "platform/inject/Mediator.h"

namespace qx::market {

struct MarketViewServices;

class PopupBenefitViewMediator final : public inject::ViewMediator<PopupBenefitView> {
public:
    explicit PopupBenefitViewMediator(inject::Injector& injector);
    ~PopupBenefitViewMediator() override;
    void initialize() override;
    void destroy() override;

private:
    void startCountdown();

    std::shared_ptr<MarketViewServices> s_;
    ProductPtr product_;
    std::unique_ptr<DateTimer> timer_;
};

}  // namespace qx::market
