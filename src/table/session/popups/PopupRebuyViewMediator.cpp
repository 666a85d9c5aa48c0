/*
 * Drives the rebuy form from the own player's table balance, the chips owned and the table's
 * deposit limits. A change of balance or currency runs setMode(), which decides whether a rebuy is
 * possible and resets the range; slider moves update the increase and the button. A confirmed
 * amount goes into the game model and not out as an answer event, and the popup closes when the
 * player leaves the seat.
 */
#include "table/session/popups/PopupRebuyViewMediator.h"

#include <algorithm>

#include "base/ApplicationEvent.h"
#include "core/events/EventDataOf.h"
#include "core/locale/ILocaleUtil.h"
#include "platform/inject/DirectCommandMap.h"
#include "table/model/events/TableEvents.h"
#include "table/model/players/PokerPlayerCodes.h"
#include "table/session/actions/SessionNeighbours.h"
#include "table/session/away/ReBuyCommand.h"
#include "theme/popups/PopupManager.h"

namespace qx::table {

PopupRebuyViewMediator::PopupRebuyViewMediator(inject::Injector& injector)
    : inject::ViewMediator<PopupRebuyView>(injector),
      popups_(injector.getInstance<theme::PopupManager>()),
      currencies_(injector.getInstance<IOwnCurrencies>()),
      market_(injector.getInstance<IMarketView>()) {}

void PopupRebuyViewMediator::initialize() {
    addRelaxedListener(ApplicationEvent::CREATE_GAME, [this](events::Event& e) {
        if (const auto* model = dataOf<PokerGameModelPtr>(e)) {
            model_ = *model;
        }
    });
    const auto texts = injector().tryGetInstance<locale::ILocaleUtil>();
    view().setTitle(texts ? texts->getPhrase("popups.reBuy.caption") : "popups.reBuy.caption");
    addViewListener(view(), PopupRebuyView::ON_SLIDER_CHANGE, [this](events::Event&) { onSliderChange(); });
    addViewListener(view(), PopupRebuyView::ON_BUTTON_CONTINUE_TRIGGERED,
                    [this](events::Event&) { onContinue(); });
    addViewListener(view(), "close", [this](events::Event&) { close(); });
    // Without a table the form is left unfilled; the button and the close event still close it.
    if (!model_ || !model_->tableNotNull()) {
        return;
    }
    view().setPlayerChips(ownChips());
    view().setOnTableChips(tableBalance());
    setMode();
    track(currencies_->addUpdateCurrencyListener([this](int) {
        view().setPlayerChips(ownChips());
        setMode();
    }));
    me_ = model_->mePokerPlayer();
    if (me_) {
        addViewListener(*me_, PokerPlayerEvent::UPDATE_SITTING.data(), [this](events::Event&) {
            if (!me_->isSitting()) {
                close();
            }
        });
        addViewListener(*me_, PokerPlayerEvent::UPDATE_BALANCE.data(), [this](events::Event&) {
            view().setOnTableChips(tableBalance());
            setMode();
        });
    }
}

double PopupRebuyViewMediator::tableBalance() const {
    // Counts as 0 while there is no own player; model_ must be set.
    return model_->mePokerPlayerNotNull() ? model_->mePokerPlayerBalance() : 0;
}

double PopupRebuyViewMediator::ownChips() const {
    return currencies_->getCurrencyAmountById(IOwnCurrencies::CHIPS);
}

bool PopupRebuyViewMediator::enoughCurrency() const {
    // The slider holds the balance wanted, not the chips to add, so the current balance counts
    // too: 300 owned and 200 on the table cover 500.
    return ownChips() + tableBalance() >= view().sliderValue();
}

void PopupRebuyViewMediator::setMode() {
    const double balance = tableBalance();
    // At the maximum exactly there is nothing left to buy. With limits of 200 to 1000, a balance
    // of 300 gives a range of 300 to 1000, and one of 1000 disallows the rebuy. Each run also puts
    // the slider back to the lower end, dropping the amount chosen.
    allowed_ = model_->maxDeposit() > balance;
    if (allowed_) {
        view().allow();
        view().setDeposits(std::max(balance, model_->minDeposit()), model_->maxDeposit());
    } else {
        view().disallow();
        view().setDeposits(model_->minDeposit(), model_->maxDeposit());
    }
    setButtonMode();
}

void PopupRebuyViewMediator::setButtonMode() {
    // Tested first, so a lack of chips shows the buy button whatever allowed_ says.
    if (!enoughCurrency()) {
        view().setContinueButtonBuyMode();
    } else if (allowed_) {
        view().setContinueButtonPlayMode();
    } else {
        view().setContinueButtonOkMode();
    }
}

void PopupRebuyViewMediator::onSliderChange() {
    const double value = view().sliderValue();
    view().setDeposit(value);
    if (model_) {
        // With 300 on the table, a slider at 800 shows an increase of 500.
        view().setIncreaseChips(value - tableBalance());
        setButtonMode();
    }
}

void PopupRebuyViewMediator::onContinue() {
    if (!model_ || !model_->tableNotNull()) {
        close();
        return;
    }
    // The balance reaches the table's maximum already: nothing to buy.
    if (!allowed_) {
        close();
        return;
    }
    // Local copies, because close() may end this mediator while the model and the command map are
    // still needed below.
    const auto model = model_;
    const auto direct = injector().getInstance<inject::DirectCommandMap>();
    if (enoughCurrency()) {
        const double amount = view().sliderValue();
        model->setAutoReBuyAmount(amount);
        model->setDelayReBuyAmount(amount);
        close();
    } else {
        market_->show(IMarketView::CHIPS_PAGE);
    }
    // A player not yet in a hand gets the chips at once; the others at the hand's end.
    if (model->mePokerPlayerIsSitting() && model->mePokerPlayerStatus() == PokerPlayerStatus::NEW &&
        !model->isTourney()) {
        direct->map<ReBuyCommand>()
            .withPayload<PokerGameModel>(model)
            .withGuard(ReBuyCommand::ownPlayerSitsAtRegularTable)
            .execute();
    }
}

void PopupRebuyViewMediator::close() {
    popups_->closePopup(&view());
}

}  // namespace qx::table
