/*
 * Declares the mediator that fills the special-offer popup from its product and runs the
 * countdown.
 */
#pragma once

#include "market/view/components/OfferPopupMediator.h"
#include "market/view/popupBenefit/PopupBenefitView.h"

namespace qx::market {

class PopupBenefitViewMediator final : public OfferPopupMediator<PopupBenefitView> {
public:
    explicit PopupBenefitViewMediator(inject::Injector& injector);
    ~PopupBenefitViewMediator() override;
    void initialize() override;

private:
    // Call only with product_ set.
    void startCountdown();
};

}  // namespace qx::market
