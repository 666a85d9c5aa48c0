/*
 * Fills the VIP days popup from the product passed as its data and keeps its remaining time
 * running. On opening, initialize wires the close and buy events, shows the parts that need no
 * product and then, if there is one, its prices, saving and days. The countdown comes last: it
 * measures the product's end date against the server clock and writes what is left into the view.
 */
#include "market/view/popupVipSuperBenefit/PopupVipSuperBenefitViewMediator.h"

#include <cmath>
#include <string>

#include "base/market/MarketProductModel.h"
#include "core/time/DateTimer.h"
#include "market/service/MarketService.h"
#include "market/service/VIPService.h"
#include "market/view/MarketViewServices.h"
#include "market/view/popupBenefit/PopupBenefitView.h"
#include "market/view/popupVipSuperBenefit/PopupVipSuperBenefitView.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "theme/controls/FittedImage.h"
#include "theme/controls/ImageWithRibbon.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/PopupManager.h"

namespace qx::market {

PopupVipSuperBenefitMediator::PopupVipSuperBenefitMediator(inject::Injector& injector)
    : OfferPopupMediator(injector) {}

PopupVipSuperBenefitMediator::~PopupVipSuperBenefitMediator() = default;

void PopupVipSuperBenefitMediator::initialize() {
    const auto* data = view().data().get<ProductPtr>();
    // Data of another type, or none, leaves the product null; the popup then gets its title and
    // privileges but no prices or countdown.
    product_ = data ? *data : nullptr;
    addViewListener(view(), theme::HeaderPanel::CLOSE, [this](events::Event&) {
        if (const auto popups = s_->popups.lock()) {
            popups->closePopup(&view());
        }
    });
    addViewListener(view(), PopupVipSuperBenefitView::ON_BUTTON_BUY, [this](events::Event&) {
        // The listener is attached even when there is no product, so a press must then do nothing.
        if (product_ && s_->market) {
            // The popup stays open whatever the purchase's outcome.
            s_->market->purchase(product_).fail([](const async::Error&) {});
        }
    });
    view().setContext(s_->context);
    view().setTitle(s_->context.phrase("popups.vipSuperBenefit.caption"));
    if (s_->vip && s_->vip->privileges()) {
        const auto& privileges = *s_->vip->privileges();
        view().showVipPrivileges(privileges.availableProfileCountInVIPStatus, privileges.dailyBonusAmount);
    }
    // Clears the time of an earlier opening; it stays at 0 when no countdown starts.
    view().setTimeUTC(0);
    if (!product_) {
        return;
    }
    const app::MarketProductModel& product = *product_;
    // A pooled popup opened again: no stale old price or saving from the last product.
    view().setOldPrice(product.hasOldPrice() ? product.oldPriceToString() : std::string());
    const std::string saving = saleTextOf(product);
    view().setSaleText(saving);
    view().setPrice(product.priceToString());
    // The ribbon carries the real saving, or is left out (not a figure made up).
    const bool saves = product.hasOldPrice() && std::trunc(product.howManyPercentHasChanged()) > 0;
    // The percentage is cut to a whole number first: 0.6 counts as 0 and shows no ribbon, 12.7
    // counts as 12 and does.
    view().setRibbonText(saves ? saving : std::string());
    view().setIsRibbonShowed(saves);
    view().setDaysVip(static_cast<int>(std::trunc(product.currency().amount())));
    startCountdown();
}

void PopupVipSuperBenefitMediator::startCountdown() {
    if (!s_->runtime || !s_->market) {
        return;
    }
    timer_ = std::make_unique<DateTimer>(*s_->runtime);
    timer_->setCurrentDateTimeCallback(s_->market->services().serverNow);
    // A missing end date counts as 0: the first report stops the timer at zero.
    timer_->setEndDateTime(product_->endDateMilliseconds());
    // Subscribed before the start, so the first report is not missed. A negative rest stops the
    // timer without being written, so the view keeps the time it had.
    track(timer_->addTimerUpdateListener([this](DateTimer& timer) {
        if (timer.timeLeft() < 0) {
            timer.stop();
            return;
        }
        view().setTimeUTC(static_cast<std::int64_t>(timer.timeLeft()));
    }));
    timer_->start();
}

}  // namespace qx::market
