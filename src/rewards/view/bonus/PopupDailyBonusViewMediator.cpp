/*
 * Connects the daily bonus popup with the bonus model, the wheel and the popup manager. On
 * opening, the current prize picks the path: money or VIP days are shown at once with Collect,
 * while a wheel prize first goes through spin, reward animation and fade-out before its win is
 * shown the same way. Collect then either sends the request and waits for the model's event or,
 * after a wheel, just closes. Services that may be absent are tested before use.
 */
#include "rewards/view/bonus/PopupDailyBonusViewMediator.h"

#include "core/locale/ILocaleUtil.h"
#include "device/SoundService.h"
#include "rewards/model/bonus/BonusEvent.h"
#include "rewards/service/bonus/BonusService.h"
#include "rewards/service/wheel/MiniGamesService.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/PopupManager.h"
#include "users/currency/ICurrencyService.h"

namespace qx::rewards {

PopupDailyBonusViewMediator::PopupDailyBonusViewMediator(inject::Injector& injector)
    : ViewMediator(injector), s_(*injector.getInstance<DailyBonusPopupServices>()) {}

void PopupDailyBonusViewMediator::initialize() {
    addViewListener(view(), "close", [this](events::Event&) { close(); });
    addViewListener(view(), PopupDailyBonusView::ON_BUTTON_COLLECT_TRIGGERED,
                    [this](events::Event&) { onCollect(); });
    view().setTitle(s_.texts->getPhrase("popups.dailyBonus.caption"));
    addViewListener(view(), WheelOfFortuneView::ON_COMPLETE_REWARD_ANIMATION, [this](events::Event& e) {
        const auto* prize = static_cast<const QXEvent&>(e).data().get<std::optional<BonusContract>>();
        // Stored before the fade starts, since showWheelPrize reads it when the fade has ended. An
        // event without such data clears the prize.
        wheelPrize_ = prize ? *prize : std::nullopt;
        view().wheelFadeOutAnim();
    });
    addViewListener(view(), PopupDailyBonusView::ON_COMPLETE_WHEEL_FADE_OUT,
                    [this](events::Event&) { showWheelPrize(); });
    const auto daily = s_.bonuses->dailyBonus();
    const auto prize = daily ? daily->getCurrentBonus() : nullptr;
    const auto* wheel = dynamic_cast<const WheelSpinBonus*>(prize.get());
    const bool wheelReady = s_.miniGames && s_.miniGamesAssets;
    // Missing wheel services matter only when today's prize is a wheel spin; money and VIP days
    // open without them.
    if (!prize || !s_.lobbyAssets || (wheel != nullptr && !wheelReady)) {
        // Not while the popup is being shown.
        setTimeout(0, [this] { close(); });
        return;
    }
    if (wheel != nullptr) {
        // Enabled before the view is given the same model; WheelSpinCommand disables it again once
        // a spin has succeeded.
        s_.miniGames->wheelOfFortuneModel()->enableFreeSpin();
        view().setDailyBonusModel(*s_.lobbyAssets, daily->bonusList(), daily->currentDay());
        view().addWheel(*s_.miniGamesAssets, s_.miniGames->wheelOfFortuneModel(), wheel->wheelType(), true,
                        s_.formatters);
        return;
    }
    view().setDailyBonusModel(*s_.lobbyAssets, daily->bonusList(), daily->currentDay());
    if (const auto* money = dynamic_cast<const MoneyBonus*>(prize.get())) {
        view().addBonusesData(money->currency());
    } else if (const auto* vip = dynamic_cast<const VIPBonus*>(prize.get())) {
        // A VIP day is collected like money, so it is not left uncollectable.
        view().addBonusesData(nullptr, vip->days());
    }
}

void PopupDailyBonusViewMediator::onCollect() {
    // Each tap asks the model of now: a reconnect replaces it.
    const auto daily = s_.bonuses->dailyBonus();
    if (daily && daily->isCurrentWheelSpinBonus()) {
        // The wheel's own request has paid the prize already.
        if (s_.sounds) {
            s_.sounds->playSound("Sound_Bonus");
        }
        close();
        return;
    }
    if (!daily || !daily->isBonusAvailable()) {
        close();
        return;
    }
    // The listeners below belong to this model, even if the service gets another one while the
    // request runs.
    collecting_ = daily;
    view().setCollecting(true);
    collected_.listen(*daily, BonusEvent::ON_BONUS_COLLECTED, [this](events::Event&) {
        if (s_.sounds) {
            s_.sounds->playSound("Sound_Bonus");
        }
        // Not inside the model's own dispatch: closing ends this mediator.
        setTimeout(0, [this] { close(); });
    });
    // After an error the popup stays open with Collect enabled, and the next tap starts again from
    // the service's current model.
    failed_.listen(*daily, BonusEvent::ON_BONUS_COLLECT_ERROR, [this](events::Event&) {
        view().setCollecting(false);
        s_.prompts->showPrompt(s_.texts->getPhrase("prompt.dailyBonus.collectError"),
                               theme::PromptIcon::ICON_ERROR);
    });
    // Called last, so that both listeners are in place before the model can report a result.
    daily->collectBonus();
}

void PopupDailyBonusViewMediator::showWheelPrize() {
    if (!wheelPrize_) {
        return;
    }
    // Money needs both its record and the currency service; if either is missing, nothing is added
    // to the view.
    if (wheelPrize_->type == "MONEY" && wheelPrize_->money && s_.currencies) {
        view().addBonusesData(
            s_.currencies->getCurrency(wheelPrize_->money->currencyId, wheelPrize_->money->amount));
    } else if (wheelPrize_->type == "VIP") {
        view().addBonusesData(nullptr, wheelPrize_->days);
    }
}

void PopupDailyBonusViewMediator::close() {
    // The listeners are stopped first, so that a late reply cannot reach a popup that is closing.
    collected_.stop();
    failed_.stop();
    s_.popups->closePopup(&view());
}

void PopupDailyBonusViewMediator::destroy() {
    collected_.stop();
    failed_.stop();
    collecting_.reset();
    wheelPrize_.reset();
    // The mini games set is released here, at the end of the mediator's life, because the wheel
    // draws from it until then.
    if (s_.freeMiniGamesAssets) {
        s_.freeMiniGamesAssets();
    }
}

}  // namespace qx::rewards
