/*
 * Connects the offer-wall popup to the offer wall and the popup manager: the header's close event
 * closes it, and the button opens the wall. The reward is read once during initialisation, so a
 * later change does not reach an open popup.
 */
#include "market/view/popupBenefitOfferWall/PopupBenefitOfferWallViewMediator.h"

#include "core/format/AmountFormat.h"
#include "core/locale/ILocaleUtil.h"
#include "device/ads/OfferWall.h"
#include "market/view/MarketViewServices.h"
#include "market/view/popupBenefitOfferWall/PopupBenefitOfferWallView.h"
#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "theme/controls/ExtendedButton.h"
#include "theme/controls/FittedImage.h"
#include "theme/controls/ImageWithRibbon.h"
#include "theme/notices/PopupTechnicalWorksView.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupLayouts.h"
#include "theme/popups/PopupManager.h"

namespace qx::market {

PopupBenefitOfferWallViewMediator::PopupBenefitOfferWallViewMediator(inject::Injector& injector)
    : inject::ViewMediator<PopupBenefitOfferWallView>(injector),
      s_(injector.getInstance<MarketViewServices>()) {}

void PopupBenefitOfferWallViewMediator::initialize() {
    addViewListener(view(), theme::HeaderPanel::CLOSE, [this](events::Event&) {
        // The popup manager is held weakly; once it is gone, the event is ignored.
        if (const auto popups = s_->popups.lock()) {
            popups->closePopup(&view());
        }
    });
    addViewListener(view(), PopupBenefitOfferWallView::BUTTON_GET_TRIGGERED, [this](events::Event&) {
        if (s_->offerWall) {
            // Nothing to show rejects; the popup stays as it was.
            s_->offerWall->showOfferWall().fail([](const async::Error&) {});
        }
    });
    // Has to come before setAmountText(), which builds its sentence from this context.
    view().setContext(s_->context);
    view().setTitle(s_->context.phrase("popups.benefitOfferWall.caption"));
    // Without an offer wall the popup shows a reward of 0 and its button does nothing.
    const double reward = s_->offerWall ? s_->offerWall->rewardAmount() : 0;
    view().setAmountText(s_->context.number(reward, format::AmountFormat::kNoLimit));
}

}  // namespace qx::market
