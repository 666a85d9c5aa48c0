/*
 * Declares the mediator that fills the VIP days popup; initialize ends by calling startCountdown,
 * which dereferences the product and must not run without one.
 */
#pragma once

#include "market/view/components/OfferPopupMediator.h"
#include "market/view/popupVipSuperBenefit/PopupVipSuperBenefitView.h"

namespace qx::market {

class PopupVipSuperBenefitMediator final : public OfferPopupMediator<PopupVipSuperBenefitView> {
public:
    explicit PopupVipSuperBenefitMediator(inject::Injector& injector);
    ~PopupVipSuperBenefitMediator() override;
    void initialize() override;

private:
    void startCountdown();
};

}  // namespace qx::market
