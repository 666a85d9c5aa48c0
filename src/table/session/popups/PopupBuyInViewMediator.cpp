/*
 * Runs one showing of the buy-in popup, from preset to answer. initialize() hooks up the view and
 * calls start(), which fills the form and starts a one-second timer; slider moves and chips
 * updates then decide between playing and buying chips. Play, close, cancel, a closing expiry and
 * destruction end in answer(), where answered_ lets one of them through. Dispatching that answer
 * may destroy this object, so work on members comes before it.
 */
#include "table/session/popups/PopupBuyInViewMediator.h"

#include <algorithm>
#include <cstdio>

#include "base/ApplicationEvent.h"
#include "core/events/EventDataOf.h"
#include "core/events/IQXEventDispatcher.h"
#include "core/locale/ILocaleUtil.h"
#include "table/model/events/TableEvents.h"
#include "table/session/actions/SessionNeighbours.h"
#include "table/session/popups/BuyInData.h"
#include "theme/popups/BasePopup.h"
#include "theme/popups/PopupManager.h"

namespace qx::table {

namespace {
// In minimum blinds: with a blind of 10 the slider steps by 40 and the preset is at most 2400.
constexpr double kStepBlinds = 4;
constexpr double kPresetBlinds = 240;
}  // namespace

PopupBuyInViewMediator::PopupBuyInViewMediator(inject::Injector& injector)
    : inject::ViewMediator<PopupBuyInView>(injector),
      bus_(injector.getInstance<IQXEventDispatcher>()),
      popups_(injector.getInstance<theme::PopupManager>()),
      currencies_(injector.getInstance<IOwnCurrencies>()),
      setting_(injector.getInstance<IRebuySetting>()),
      market_(injector.getInstance<IMarketView>()),
      texts_(injector.tryGetInstance<locale::ILocaleUtil>()) {}

void PopupBuyInViewMediator::initialize() {
    addRelaxedListener(ApplicationEvent::CREATE_GAME, [this](events::Event& e) {
        if (const auto* model = dataOf<PokerGameModelPtr>(e)) {
            model_ = *model;
        }
    });
    addViewListener(view(), PopupBuyInView::ON_BUTTON_ACTION_TRIGGERED,
                    [this](events::Event&) { onAction(); });
    addViewListener(view(), PopupBuyInView::ON_SLIDER_CHANGE, [this](events::Event&) { updateButtonMode(); });
    addViewListener(view(), "close", [this](events::Event&) { answerAndClose(0); });
    // The popup manager closes the popup itself after a cancel.
    addViewListener(view(), theme::BasePopup::ON_CANCEL, [this](events::Event&) { answer(0); });
    start();
}

void PopupBuyInViewMediator::destroy() {
    answer(0);
}

void PopupBuyInViewMediator::start() {
    ticks_ = 0;
    showCountDown();
    view().showReservationTitle();
    timer_ = setInterval(1000, [this] { tick(); });

    view().setTitle(texts_ ? texts_->getPhrase("popups.buyIn.caption") : "popups.buyIn.caption");
    const double chips = currencies_->getCurrencyAmountById(IOwnCurrencies::CHIPS);
    if (model_ && model_->tableNotNull()) {
        const double blind = model_->minBlind();
        const double step = blind * kStepBlinds;
        const double preset = std::min(chips, blind * kPresetBlinds);
        view().setMinDeposit(model_->minDeposit());
        view().setMaxDeposit(model_->maxDeposit());
        view().setSliderStep(step);
        view().setDeposit(preset);
        // Never preset above the chips owned.
        if (view().sliderValue() != preset) {
            // With a blind of 10, 1500 chips and a range of 400 to 4000, the first try snaps up to
            // 1520; 1460 then snaps to 1480. When the chips are below the minimum, the slider
            // stays at the minimum and the button offers chips instead.
            view().setDeposit(preset - step);
        }
        view().setAutoReBuy(model_->isAutoReBuy());
    }
    view().setPlayerChips(chips);
    updateButtonMode();
    // Chips bought while the popup is open can switch the button back to play.
    track(currencies_->addUpdateCurrencyListener([this](int currencyId) {
        if (currencyId == IOwnCurrencies::CHIPS) {
            view().setPlayerChips(currencies_->getCurrencyAmountById(IOwnCurrencies::CHIPS));
            updateButtonMode();
        }
    }));
}

// Starts at (00:15) and reads (00:11) after four ticks.
void PopupBuyInViewMediator::showCountDown() {
    const int left = BUY_IN_SECONDS_TIME - ticks_;
    char text[16];
    std::snprintf(text, sizeof text, "(%02d:%02d)", left / 60, left % 60);
    view().setCountDown(text);
}

void PopupBuyInViewMediator::tick() {
    ++ticks_;
    if (ticks_ < BUY_IN_SECONDS_TIME) {
        showCountDown();
        return;
    }
    view().hideReservationTitle();
    // Stopped before the close below, which may destroy this mediator. Without closeAfterExpires
    // the popup stays open with no deadline.
    clearTimer(timer_);
    timer_ = runtime::kNoTimer;
    if (view().closeAfterExpires()) {
        answerAndClose(0);
    }
}

void PopupBuyInViewMediator::updateButtonMode() {
    if (currencies_->getCurrencyAmountById(IOwnCurrencies::CHIPS) >= view().sliderValue()) {
        view().setActionButtonPlayMode();
    } else {
        view().setActionButtonBuyMode();
    }
}

void PopupBuyInViewMediator::onAction() {
    // In buy mode the market opens and the popup is left open and unanswered.
    if (!view().isActionButtonPlayMode()) {
        market_->show(IMarketView::CHIPS_PAGE);
        return;
    }
    // The model and the setting are written before the answer, so the flow it wakes finds them
    // set.
    const double amount = view().sliderValue();
    if (model_) {
        model_->setAutoReBuyAmount(amount);
    }
    setting_->setRebuyOn(view().autoReBuy());
    answerAndClose(amount);
}

void PopupBuyInViewMediator::answer(double amount) {
    if (answered_) {
        return;
    }
    // Set before the dispatch: a listener that closes the popup can lead to destroy() and back
    // here with 0.
    answered_ = true;
    // The answer may close the popup and end this mediator: nothing of it is used after.
    const auto bus = bus_;
    bus->dispatchEventClassWith<GameEvent>(GameEvent::ON_BUY_IN, BuyInData{amount});
}

void PopupBuyInViewMediator::answerAndClose(double amount) {
    // A local copy keeps the manager alive should the answer destroy this mediator.
    const auto popups = popups_;
    auto* popup = &view();
    answer(amount);
    popups->closePopup(popup);
}

}  // namespace qx::table
