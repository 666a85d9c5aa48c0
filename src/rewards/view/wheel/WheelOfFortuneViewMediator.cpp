/*
 * Runs a spin from the tap to the announced reward as a chain of view events. initialize() picks
 * the prizes and price, and a tap checks the free spin or the balance before spin() starts the
 * drum. The drum's start event sends the request, and the server's answer sets gain_ and the
 * winning sector. The end of the rotation starts the blink, and the end of the blink announces
 * gain_. The awaiting_ flag ties an answer to a request made here.
 */
#include "rewards/view/wheel/WheelOfFortuneViewMediator.h"

#include "core/events/DataEvent.h"
#include "core/locale/ILocaleUtil.h"
#include "device/SoundService.h"
#include "rewards/model/bonus/BonusEvent.h"
#include "rewards/service/bonus/BonusService.h"
#include "rewards/service/wheel/MiniGamesService.h"
#include "table/session/actions/SessionNeighbours.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/ViewEvents.h"
#include "users/currency/Currency.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::rewards {

// Copies the struct of shared pointers, so the mediator shares ownership of the services while it
// lives. miniGames is used without a null check and must be set; the other services may be null.
WheelOfFortuneViewMediator::WheelOfFortuneViewMediator(inject::Injector& injector)
    : ViewMediator(injector), s_(*injector.getInstance<WheelOfFortuneServices>()) {}

// The limits are exclusive and tested in ascending order, so the first match wins: a blind of 199
// gives 5000, 200 gives 10000, and 50000 or more gives 100000.
double WheelOfFortuneViewMediator::getBetChips(double minBlind) {
    if (minBlind == 0) {
        return 1000;
    }
    if (minBlind < 200) {
        return 5000;
    }
    if (minBlind < 1000) {
        return 10000;
    }
    if (minBlind < 2500) {
        return 20000;
    }
    if (minBlind < 50000) {
        return 50000;
    }
    return 100000;
}

BonusList WheelOfFortuneViewMediator::getMiniWheelBonus() {
    BonusList list;
    // A rate's position is its segment, so reordering the list moves the prizes on the wheel.
    // Eight of the twenty segments are 0, and the rates add up to 52, an average of 2.6 per
    // segment.
    for (int rate : {2, 0, 5, 0, 10, 0, 5, 2, 0, 2, 2, 0, 2, 5, 0, 10, 0, 5, 0, 2}) {
        list.push_back(std::make_shared<MiniWheelBonus>(rate));
    }
    return list;
}

// Missing wheel data counts as a blind of 0: getBetChips() turns that into 1000, and onSpinTap()
// then takes the free or coins path.
double WheelOfFortuneViewMediator::minBlind() const {
    const auto* data = view().wheelData();
    return data ? data->minBlind : 0;
}

bool WheelOfFortuneViewMediator::isDailyAvailable() const {
    const auto daily = s_.bonuses ? s_.bonuses->dailyBonus() : nullptr;
    try {
        return daily && daily->isBonusAvailable();
    } catch (const std::exception&) {
        return false;  // the server clock is not set yet
    }
}

// Subscribes to the view before filling it, then settles mode, prizes and price. The button state
// comes last because it depends on free_.
void WheelOfFortuneViewMediator::initialize() {
    auto& v = view();
    addViewListener(v, WheelOfFortuneView::ON_SPIN_BUTTON_TRIGGERED, [this](events::Event&) { onSpinTap(); });
    addViewListener(v, WheelOfFortuneView::ON_WHEEL_ROTATION_BEGAN,
                    [this](events::Event&) { onRotationBegan(); });
    addViewListener(v, WheelOfFortuneView::ON_WHEEL_ROTATION_ENDS,
                    [this](events::Event&) { onRotationEnds(); });
    addViewListener(v, WheelOfFortuneView::ON_DARKNESS_BLINK_COMPLETE,
                    [this](events::Event&) { onBlinkComplete(); });
    addViewListener(v, WheelOfFortuneView::ON_WHEEL_REST,
                    [this](events::Event&) { updateWheelAvailability(); });
    v.showWinnings();

    if (const auto* data = v.wheelData()) {
        wheelType_ = data->wheelType;
        free_ = data->isFree;
    } else {
        wheelType_ = "PAY";
    }
    // A null result means that this type has no prize list of its own. The wheel then shows the
    // multipliers and is priced in chips by the table's blind.
    const auto prizes = s_.miniGames->wheelOfFortuneModel()->getWheelBonusesByType(wheelType_);
    v.setModel(prizes ? prizes->prizes() : getMiniWheelBonus());
    if (!prizes) {
        bet_ = getBetChips(minBlind());
        v.setSpinChipsPrice(bet_);
    } else if (free_) {
        v.setSpinFree();
    } else {
        v.setSpinPrice(WheelOfFortuneModel::SPIN_PRICE_AMOUNT);
    }
    v.launchLamps();
    updateWheelAvailability();
}

void WheelOfFortuneViewMediator::updateWheelAvailability() {
    // A paid wheel is never disabled here, since free_ is false. A free one is disabled when
    // neither the daily bonus nor the free wheel is available.
    const bool disabled =
        free_ && !isDailyAvailable() && !s_.miniGames->wheelOfFortuneModel()->isFreeWheelAvailable();
    if (disabled) {
        view().disableSpinButton();
    } else {
        view().enableSpinButton();
    }
}

void WheelOfFortuneViewMediator::onSpinTap() {
    const double balanceChips = s_.user ? s_.user->getCurrencyAmountById(CurrencyType::CHIPS) : 0;
    const double balanceCoins = s_.user ? s_.user->getCurrencyAmountById(CurrencyType::COINS) : 0;
    if (minBlind() > 0) {
        // A balance equal to the bet is enough. With a blind of 100 and a bet_ of 5000, 5000 chips
        // spin the wheel, while 4999 open the market on chips.
        if (balanceChips >= bet_) {
            spin();
        } else if (s_.market) {
            s_.market->show("chips");
        }
        return;
    }
    const auto& model = s_.miniGames->wheelOfFortuneModel();
    if (free_) {
        if (isDailyAvailable() && model->isFreeWheelAvailable()) {
            spin();
            // Spends the free spin without waiting for the server; onSpinError() gives it back if
            // the request fails.
            model->disableFreeSpin();
        }
        return;
    }
    if (balanceCoins >= WheelOfFortuneModel::SPIN_PRICE_AMOUNT) {
        spin();
    } else if (s_.market) {
        s_.market->show("coins");
    }
}

// Only starts the drum and blocks further taps. The server is asked later, when the view reports
// that the rotation began.
void WheelOfFortuneViewMediator::spin() {
    view().startDrumRotation();
    view().disableSpinButton();
    playSound(SPIN_SOUND);
}

void WheelOfFortuneViewMediator::onRotationBegan() {
    if (!((free_ && isDailyAvailable()) || wheelType_ == WheelOfFortuneType::PAY_TYPE)) {
        return;
    }
    // The context listeners are added on the first request and reused by later spins. Adding them
    // per spin would handle one answer several times.
    if (!listening_) {
        listening_ = true;
        addContextListener(BonusEvent::ON_WHEEL_SPIN_RESULT, [this](events::Event& e) {
            // Drops results that arrive while no request of this mediator is pending, including a
            // second answer to the same spin.
            if (!awaiting_) {
                return;
            }
            awaiting_ = false;
            const auto* result = static_cast<const QXEvent&>(e).data().get<WheelSpinResultData>();
            // A result event without data clears the gain and sends the drum to sector 0, so the
            // drum still gets a sector to stop on.
            gain_ = result ? result->bonus : std::nullopt;
            view().setWinnerLotData(result ? result->sectorId : 0);
        });
        addContextListener(BonusEvent::ON_WHEEL_SPIN_ERROR, [this](events::Event&) {
            if (awaiting_) {
                awaiting_ = false;
                onSpinError();
            }
        });
    }
    // Set before the dispatch, so that an answer arriving while dispatch() is still running is
    // accepted.
    awaiting_ = true;
    BonusEvent event(BonusEvent::ON_WHEEL_SPIN, WheelSpinData{wheelType_});
    dispatch(event);
}

// Leaves the button alone: it is re-evaluated when the view reports that the wheel is at rest, by
// which time the free spin has been restored.
void WheelOfFortuneViewMediator::onSpinError() {
    view().slowDownToRest();
    if (s_.sounds) {
        s_.sounds->stopSound(SPIN_SOUND);
    }
    if (free_) {
        s_.miniGames->wheelOfFortuneModel()->enableFreeSpin();
    }
    if (s_.prompts && s_.texts) {
        s_.prompts->showPrompt(s_.texts->getPhrase("prompt.wheel.spinError"), theme::PromptIcon::ICON_ERROR);
    }
}

void WheelOfFortuneViewMediator::onRotationEnds() {
    view().wheelDarknessBlink();
    playSound(WIN_SOUND);
}

void WheelOfFortuneViewMediator::onBlinkComplete() {
    // Brings the button back after a finished spin, if another one is available, before the
    // surrounding screen hears of the reward.
    updateWheelAvailability();
    DataEvent event(WheelOfFortuneView::ON_COMPLETE_REWARD_ANIMATION, EventData(gain_), true);
    theme::announce(view(), event);
}

void WheelOfFortuneViewMediator::playSound(const char* name) {
    if (s_.sounds) {
        s_.sounds->playSound(name);
    }
}

// Either sound may still be playing when the screen closes in mid-spin, so both are stopped before
// the view is cleared.
void WheelOfFortuneViewMediator::destroy() {
    if (s_.sounds) {
        s_.sounds->stopSound(SPIN_SOUND);
        s_.sounds->stopSound(WIN_SOUND);
    }
    view().clear();
}

}  // namespace qx::rewards
