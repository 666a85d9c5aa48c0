/*
 * Runs the VIP page from loading to purchase. initialize() shows the loading bar and asks for the
 * market; success leads to fill(), and a failure shows a message with a way to retry through
 * init(). fill() connects the view's signals and then hands over the offers, which makes the view
 * report its first tab and so sets the days, price and button style. Later tab and balance changes
 * restyle the button, and a tap either buys or opens the coins page.
 */
#include "market/view/vip/VIPViewMediator.h"

#include <algorithm>

#include "market/model/MarketEvent.h"
#include "market/service/CurrencyService.h"
#include "market/service/MarketService.h"
#include "market/service/VIPService.h"
#include "market/view/MarketViewServices.h"
#include "market/view/products/ProductsView.h"
#include "market/view/vip/VIPView.h"
#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/TabBar.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/lists/ListCollection.h"
#include "theme/ThemeConstants.h"
#include "theme/controls/ExtendedButton.h"
#include "theme/controls/FittedImage.h"
#include "theme/controls/VipToggleButton.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::market {

VIPViewMediator::VIPViewMediator(inject::Injector& injector)
    : inject::ViewMediator<VIPView>(injector), s_(injector.getInstance<MarketViewServices>()) {}

void VIPViewMediator::initialize() {
    view().setIsShowLoadingBar(true);
    view().setInfoText(std::nullopt);
    view().hideContent();
    init();
}

void VIPViewMediator::init() {
    if (!s_->market || !s_->vip) {
        failed(nullptr);
        return;
    }
    // The promise may settle after destroy(), so the callbacks test this weak pointer before they
    // touch the object.
    std::weak_ptr<bool> alive = alive_;
    auto promise = s_->market->initMarket();
    promise.then([this, alive] {
        if (alive.expired()) {
            return;
        }
        // An exception while filling ends in the same failure display as a market that did not
        // load.
        try {
            fill();
        } catch (...) {
            failed(std::current_exception());
        }
    });
    promise.fail([this, alive](const async::Error& error) {
        if (!alive.expired()) {
            failed(error);
        }
    });
}

void VIPViewMediator::fill() {
    activation_.disconnect();
    // fill() can run again after a retry; the flag keeps the signals from being connected twice.
    // They must be connected before setOffers() below, whose signal brings the first days and
    // price to the page.
    if (!listening_) {
        listening_ = true;
        buyConnection_ = view().buyTriggered().connect([this] { buy(); });
        typeConnection_ = view().vipTypeChanged().connect([this] { offerChanged(); });
        if (s_->me) {
            balance_ = s_->me->addUpdateCurrencyListener(
                [this](const std::shared_ptr<qx::Currency>&) { updateCurrentOfferStyles(); });
        }
    }
    std::vector<VipOffer> offers;
    const auto& list = s_->vip->vipOffers();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // An offer without a price in coins cannot be bought here.
        if (!list[i].getPriceByCurrencyId(COINS)) {
            continue;
        }
        // The id is the place in the unfiltered list. If the second of three offers has no coin
        // price, the ids are 0 and 2, and they still lead to the right models after the view sorts
        // the tabs.
        offers.push_back({static_cast<int>(i), static_cast<int>(list[i].days()), "offer" + std::to_string(i),
                          s_->randomColor ? s_->randomColor() : theme::NO_TINT});
    }
    if (const auto& privileges = s_->vip->privileges()) {
        view().showVipPrivileges(privileges->availableProfileCountInVIPStatus, privileges->dailyBonusAmount);
    }
    view().setInfoText(std::nullopt);
    view().setIsShowLoadingBar(false);
    // The offers go in while the content is still parked, so the page appears already filled.
    view().setOffers(std::move(offers));
    view().showContent();
}

void VIPViewMediator::failed(const std::exception_ptr& error) {
    showMarketFailure(view(), *s_, error, activation_, [this] {
        view().setIsShowLoadingBar(true);
        view().setInfoText(std::nullopt);
        init();
    });
}

double VIPViewMediator::selectedPrice() const {
    const VipOffer* offer = view().selectedOffer();
    // The id is checked against the service's present list, not the one the tabs were made from.
    // NAN stands for no price, where 0 would read as a free offer.
    if (!offer || static_cast<std::size_t>(offer->id) >= s_->vip->vipOffers().size()) {
        return NAN;
    }
    const qx::Currency* price =
        s_->vip->vipOffers()[static_cast<std::size_t>(offer->id)].getPriceByCurrencyId(COINS);
    return price ? price->amount : NAN;
}

void VIPViewMediator::offerChanged() {
    const VipOffer* offer = view().selectedOffer();
    if (!offer) {
        return;
    }
    view().setDays(s_->context.phrase("popups.vip.days", offer->days));
    view().setPriceAmount(s_->context.number(selectedPrice(), 10));
    updateCurrentOfferStyles();
}

void VIPViewMediator::updateCurrentOfferStyles() {
    if (!view().selectedOffer()) {
        return;
    }
    // Without a currency service the coins count as lacking, and the button turns red.
    const bool enough = s_->currencies && s_->currencies->isCurrencyAvailableById(COINS, selectedPrice());
    view().setBuyButtonStyleName(enough ? VIPView::GREEN : VIPView::RED);
}

void VIPViewMediator::buy() {
    const VipOffer* offer = view().selectedOffer();
    if (!offer) {
        return;
    }
    // The balance is asked again at the tap instead of being read from the button's style.
    const double price = selectedPrice();
    if (s_->currencies && s_->currencies->isCurrencyAvailableById(COINS, price)) {
        // offer->id only finds the model; the purchase is made with the model's own offerId().
        const auto& model = s_->vip->vipOffers()[static_cast<std::size_t>(offer->id)];
        s_->me->becomeVIP(static_cast<std::int32_t>(model.offerId()), COINS);
        return;
    }
    MarketEvent event(MarketEvent::MARKET_PAGE_OPEN, std::string("coins"));
    s_->bus->dispatchEvent(event);
}

void VIPViewMediator::destroy() {
    *alive_ = false;
    // This is the owning pointer, so the weak copies held by the callbacks in init() expire here.
    alive_.reset();
    activation_.disconnect();
    balance_.disconnect();
    buyConnection_.disconnect();
    typeConnection_.disconnect();
    listening_ = false;
    // Clears the selection silently, so selectedOffer() gives null from here on until a tab is
    // selected again.
    view().setOfferSelectedIndex(-1);
}

}  // namespace qx::market
