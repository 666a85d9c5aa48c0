#include "rewards/bonus/PopupDailyBonusViewMediator.h"

#include "core/locale/ILocaleUtil.h"
#include "device/SoundService.h"
#include "rewards/bonus/BonusEvent.h"
#include "rewards/bonus/BonusService.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/PopupManager.h"

namespace qx {

PopupDailyBonusViewMediator::PopupDailyBonusViewMediator(inject::Injector& injector)
    : ViewMediator(injector), s_(*injector.getInstance<DailyBonusPopupServices>()) {}

void PopupDailyBonusViewMediator::initialize() {
    addViewListener(view(), "close", [this](events::Event&) { close(); });
    addViewListener(view(), PopupDailyBonusView::ON_BUTTON_COLLECT_TRIGGERED,
                    [this](events::Event&) { onCollect(); });
    view().setTitle(s_.texts->getPhrase("popups.dailyBonus.caption"));
    const auto daily = s_.bonuses->dailyBonus();
    const auto prize = daily ? daily->getCurrentBonus() : nullptr;
    // A wheel day needs the wheel of fortune, which this popup does not hold yet.
    if (!prize || !s_.lobbyAssets || dynamic_cast<const WheelSpinBonus*>(prize.get()) != nullptr) {
        // Not while the popup is being shown.
        setTimeout(0, [this] { close(); });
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
    if (!daily || !daily->isBonusAvailable() || daily->isCurrentWheelSpinBonus()) {
        close();
        return;
    }
    collecting_ = daily;
    view().setCollecting(true);
    collected_.listen(*daily, BonusEvent::ON_BONUS_COLLECTED, [this](events::Event&) {
        if (s_.sounds) {
            s_.sounds->playSound("Sound_Bonus");
        }
        // Not inside the model's own dispatch: closing ends this mediator.
        setTimeout(0, [this] { close(); });
    });
    failed_.listen(*daily, BonusEvent::ON_BONUS_COLLECT_ERROR, [this](events::Event&) {
        view().setCollecting(false);
        s_.prompts->showPrompt(s_.texts->getPhrase("prompt.dailyBonus.collectError"),
                               theme::PromptIcon::ICON_ERROR);
    });
    daily->collectBonus();
}

void PopupDailyBonusViewMediator::close() {
    collected_.stop();
    failed_.stop();
    s_.popups->closePopup(&view());
}

void PopupDailyBonusViewMediator::destroy() {
    collected_.stop();
    failed_.stop();
    collecting_.reset();
}

}  // namespace qx
