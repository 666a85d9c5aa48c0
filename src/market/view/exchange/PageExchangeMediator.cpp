/*
 * Drives the exchange page from three inputs: the slider, the chosen type and the signed-in
 * player's balances. View signals and balance listeners lead to setViewModel, which sets the
 * slider's range, the buttons and the balances, and to setCalculation, which turns the slider
 * value into the amount received. The exchange button ends in exchange, which sends a request on
 * the bus or opens the market page of the currency that runs short.
 */
#include "market/view/exchange/PageExchangeMediator.h"

#include <algorithm>
#include <cmath>

#include "market/model/ExchangeCurrencyContract.h"
#include "market/model/MarketEvent.h"
#include "market/view/MarketViewServices.h"
#include "market/view/exchange/PageExchange.h"
#include "platform/scene/BitmapText.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Check.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/layout/Layout.h"
#include "theme/controls/ExtendedButton.h"
#include "theme/controls/FittedImage.h"
#include "users/UserEvent.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::market {

namespace {
// Currency ids of the account and of the page data. They are not the page's EXCHANGE_TYPE_*
// values, so readData and exchange translate between the two.
constexpr int kExChips = 0;
constexpr int kExCoins = 3;
constexpr int kExMessages = 5;
constexpr int kExRespects = 6;
}  // namespace

PageExchangeMediator::PageExchangeMediator(inject::Injector& injector)
    : inject::ViewMediator<PageExchange>(injector), s_(injector.getInstance<MarketViewServices>()) {}

void PageExchangeMediator::initialize() {
    connections_[0] = view().exchangeTriggered().connect([this] { exchange(); });
    connections_[1] = view().sliderChanged().connect([this] { setCalculation(); });
    connections_[2] = view().typeChanged().connect([this] {
        setCalculation();
        setViewModel();
    });
    connections_[3] = view().additionalDataChanged().connect([this] { readData(); });
    // Without a player the last two connections stay empty and every balance reads as 0.
    if (s_->me) {
        connections_[4] = s_->me->addUpdateCurrencyListener(
            [this](const std::shared_ptr<qx::Currency>&) { setViewModel(); });
        connections_[5] = s_->me->addUpdateAvailableRespectsListener([this] { setViewModel(); });
    }
    // Data may have been assigned before the connection above existed, so it is read once here. It
    // comes first because the chosen type decides the slider's range and the rate.
    readData();
    setViewModel();
    setCalculation();
}

void PageExchangeMediator::readData() {
    const auto& data = view().additionalData();
    if (!data || !data->exchange) {
        return;
    }
    // Only messages and respects choose a type; any other id leaves the page's type as it is.
    if (*data->exchange == kExMessages) {
        view().setCurrentExchangeType(PageExchange::EXCHANGE_TYPE_MESSAGES);
    } else if (*data->exchange == kExRespects) {
        view().setCurrentExchangeType(PageExchange::EXCHANGE_TYPE_RESPECTS);
    }
}

void PageExchangeMediator::setViewModel() {
    const double coins = s_->me ? s_->me->getCurrencyAmountById(kExCoins) : 0;
    const double chips = s_->me ? s_->me->getCurrencyAmountById(kExChips) : 0;
    view().setSliderModel(1, coins, 1);
    bool enabled = coins > 0;
    if (view().exchangeType() == PageExchange::EXCHANGE_TYPE_COINS) {
        const double c = COEFFICIENT_EXCHANGE_CHIPS_FOR_COINS;
        // Chips are sold in whole lots of c: 250,000 chips give floor(2.5) * 100,000, so the
        // slider ends at 200,000. With 99,999 the end is 0 and the page offers buying instead.
        view().setSliderModel(c, std::floor(chips / c) * c, c);
        enabled = chips >= c;
    }
    if (enabled) {
        view().setSliderEnabled();
        view().showExchangeButton();
        view().showExtendedButton();
    } else {
        view().setSliderDisabled();
        view().showBuyButton();
        view().showScarcity();
    }
    view().setValueCurrencyById(PageExchange::EXCHANGE_TYPE_CHIPS, chips);
    view().setValueCurrencyById(PageExchange::EXCHANGE_TYPE_RESPECTS,
                                s_->me ? s_->me->availableRespectsAmount() : 0);
    view().setValueCurrencyById(PageExchange::EXCHANGE_TYPE_MESSAGES,
                                s_->me ? s_->me->getCurrencyAmountById(kExMessages) : 0);
    view().setValueCurrencyById(PageExchange::EXCHANGE_TYPE_COINS, coins);
}

void PageExchangeMediator::setCalculation() {
    const int type = view().exchangeType();
    // What one unit on the slider yields. 3 coins give 30,000 chips, or 30 of the messages or
    // respects; the other way, 300,000 chips give 3 coins.
    const double rate = type == PageExchange::EXCHANGE_TYPE_CHIPS   ? CHIPS_PER_COIN
                        : type == PageExchange::EXCHANGE_TYPE_COINS ? 1 / COEFFICIENT_EXCHANGE_CHIPS_FOR_COINS
                                                                    : PER_COIN;
    view().setThatExchangeTypeIcon(type == PageExchange::EXCHANGE_TYPE_COINS
                                       ? PageExchange::EXCHANGE_TYPE_CHIPS
                                       : PageExchange::EXCHANGE_TYPE_COINS);
    view().setThatChangeCoins(view().sliderValue());
    view().setToChangeResult(view().sliderValue() * rate);
    view().setExchangeTypeIcon(type);
}

void PageExchangeMediator::exchange() {
    const int type = view().exchangeType();
    const bool coinsType = type == PageExchange::EXCHANGE_TYPE_COINS;
    // The currency paid: chips when coins are wanted, coins for the other types.
    const double held = s_->me ? s_->me->getCurrencyAmountById(coinsType ? kExChips : kExCoins) : 0;
    const double value = view().sliderValue();
    if (held >= value) {
        // Indexed by the page's exchange type, so the order must follow those constants and the
        // type must lie within 0 to 3. The id sent names the currency wanted, while the value is
        // the amount paid.
        static constexpr std::int32_t kSent[] = {kExChips, kExRespects, kExMessages, kExCoins};
        UserEvent event(UserEvent::EXCHANGE_CURRENCY, ExchangeCurrencyData{value, kSent[type]});
        s_->bus->dispatchEvent(event);
        return;
    }
    MarketEvent event(MarketEvent::MARKET_PAGE_OPEN, std::string(coinsType ? "chips" : "coins"));
    s_->bus->dispatchEvent(event);
}

void PageExchangeMediator::destroy() {
    for (auto& connection : connections_) {
        connection.disconnect();
    }
}

}  // namespace qx::market
