#pragma once

#include <memory>
#include <string>
#include <vector>

#include "market/model/MarketProducts.h"
#include "market/view/components/OfferPopupView.h"
#include "market/view/popupVipSuperBenefit/PopupVipSuperBenefitView.h"
#include "platform/inject/Mediator.h"

namespace qx::market {

struct MarketViewServices;

class PopupVipSuperBenefitMediator final : public inject::ViewMediator<PopupVipSuperBenefitView> {
public:
    explicit PopupVipSuperBenefitMediator(inject::Injector& injector);
    ~PopupVipSuperBenefitMediator() override;
    void initialize() override;
    void destroy() override;

private:
    void startCountdown();

    std::shared_ptr<MarketViewServices> s_;
    ProductPtr product_;
    std::unique_ptr<DateTimer> timer_;
};

}  // namespace qx::market
