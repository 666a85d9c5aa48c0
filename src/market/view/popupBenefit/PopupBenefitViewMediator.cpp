/*
 * Fills the special-offer popup from the product it was opened with and connects its buttons to
 * the market and the popup manager. The listeners are added before the product is checked, so a
 * popup without a product can still be closed. The view gets its context first, then the texts and
 * pictures, and the countdown starts last. The buy button does not close the popup: that happens
 * when a completed purchase of the same offer is announced.
 */
#include "market/view/popupBenefit/PopupBenefitViewMediator.h"

#include <cmath>

#include "base/market/MarketProductModel.h"
#include "core/time/DateTimer.h"
#include "market/model/MarketEvent.h"
#include "market/service/MarketService.h"
#include "market/view/MarketViewServices.h"
#include "market/view/popupBenefit/PopupBenefitView.h"
#include "platform/runtime/Boundary.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "theme/controls/ImageWithRibbon.h"
#include "theme/notices/PopupTechnicalWorksView.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"

namespace qx::market {

namespace {
// With this id the bonus amount is a number of days and gets the VIP picture; a bonus with another
// id is drawn as coins.
constexpr int kVipDaysBonusId = 10;
constexpr int kChipsId = 0;

}  // namespace

PopupBenefitViewMediator::PopupBenefitViewMediator(inject::Injector& injector)
    : OfferPopupMediator(injector) {}

PopupBenefitViewMediator::~PopupBenefitViewMediator() = default;

void PopupBenefitViewMediator::initialize() {
    const auto* data = view().data().get<ProductPtr>();
    // Data that is absent or of another type leaves product_ null, and the popup then gets only
    // its title.
    product_ = data ? *data : nullptr;
    addContextListener(MarketEvent::ON_PURCHASE_COMPLETE, [this](events::Event& e) {
        const auto* event = dynamic_cast<MarketEvent*>(&e);
        const auto* bought = event ? event->dataAs<ProductPtr>() : nullptr;
        const auto popups = s_->popups.lock();
        // Offers are compared by id and not by pointer, so a purchase made through another object
        // for the same offer, or from another place, closes this popup too.
        if (product_ && bought && *bought && (*bought)->offerId() == product_->offerId() && popups) {
            popups->closePopup(&view());
        }
    });
    addViewListener(view(), PopupBenefitView::ON_BUTTON_BUY, [this](events::Event&) {
        if (product_ && s_->market) {
            // A failed or cancelled purchase leaves the popup open; the purchase flow logs it.
            s_->market->purchase(product_).fail([](const async::Error&) {});
        }
    });
    addViewListener(view(), theme::HeaderPanel::CLOSE, [this](events::Event&) {
        if (const auto popups = s_->popups.lock()) {
            popups->closePopup(&view());
        }
    });
    view().setContext(s_->context);
    view().setTitle(s_->context.phrase("popups.superBenefit.caption"));
    if (!product_) {
        return;
    }
    const app::MarketProductModel& product = *product_;
    view().setPrice(product.priceToString());
    view().setOldPrice(product.oldPriceToString());
    view().setAmountText(s_->context.number(product.currency().amount(), 10));
    view().setSaleText(saleTextOf(product));
    view().setIconTextureName(product.currency().id() == kChipsId ? "market_chips_6" : "market_coins_6");
    // Only the first bonus is shown. The block has to be shown before its text and picture are
    // set, because the view ignores them while it has no block.
    if (const app::Currency* bonus = product.getBonusByIndex(0)) {
        view().showBonusIcon();
        if (bonus->id() == kVipDaysBonusId) {
            view().setBonusAmountText(
                s_->context.phrase("common.days", s_->context.number(bonus->amount(), 10)));
            view().setBonusIconTextureName("vip_icon");
        } else {
            view().setBonusAmountText(s_->context.number(bonus->amount(), 10));
            view().setBonusIconTextureName("market_coins_6");
        }
    } else {
        view().hideBonusIcon();
    }
    startCountdown();
}

void PopupBenefitViewMediator::startCountdown() {
    const bool running = s_->market && s_->market->isActionAvailable(*product_);
    // An offer without an end, one that is not available, or a missing runtime gets no timer, and
    // the view receives a time of 0.
    if (!product_->isExpiring() || !running || !s_->runtime) {
        view().setTimeUTC(0);
        return;
    }
    timer_ = std::make_unique<DateTimer>(*s_->runtime);
    timer_->setCurrentDateTimeCallback(s_->market->services().serverNow);
    timer_->setEndDateTime(product_->endDateMilliseconds());
    track(timer_->addTimerUpdateListener([this](DateTimer& timer) {
        // Time is counted in milliseconds. With updates at 2400, 1400 and 400, the view gets 2400
        // and 1400, and the third one stops the timer. The popup stays open.
        if (timer.timeLeft() < 1000) {
            // The last whole second stays on the digits.
            timer.stop();
            return;
        }
        view().setTimeUTC(static_cast<std::int64_t>(timer.timeLeft()));
    }));
    // Started after the clock, the end time and the listener are set, so the first update already
    // has all three.
    timer_->start();
}

}  // namespace qx::market
