/*
 * Decides on each attempt how many chips the own stack needs and asks the player action service to
 * add them. executeInternal picks the source: a pending amount, the automatic setting or the
 * player's answer in the popup. All three hand a positive amount to addChips, which caps it by the
 * chips owned and wires the reply to completion or retry. Where nothing has to be sent, the
 * command completes with true.
 */
#include "table/session/away/ReBuyCommand.h"

#include <algorithm>

#include "core/events/IQXEventDispatcher.h"
#include "table/model/events/TableEvents.h"
#include "table/model/flow/TableServices.h"
#include "table/session/actions/SessionNeighbours.h"
#include "table/session/popups/BuyInAnswer.h"
#include "table/session/popups/BuyInData.h"
#include "table/session/popups/PopupRebuyView.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"

namespace qx::table {

ReBuyCommand::ReBuyCommand(inject::Injector& injector)
    : model_(injector.tryGetInstance<PokerGameModel>()),
      actions_(injector.getInstance<IPlayerActionService>()),
      currencies_(injector.getInstance<IOwnCurrencies>()),
      market_(injector.getInstance<IMarketView>()),
      popups_(injector.getInstance<theme::PopupManager>()),
      bus_(injector.getInstance<IQXEventDispatcher>()),
      answer_(std::make_unique<BuyInAnswer>(bus_, popups_)),
      log_(injector.getInstance<logging::ILogger>()) {}

ReBuyCommand::~ReBuyCommand() = default;

bool ReBuyCommand::ownPlayerSitsAtRegularTable(inject::Injector& injector) {
    // The model is looked up with tryGetInstance, so it may be absent; the null test must stay
    // first in the chain.
    const auto model = injector.tryGetInstance<PokerGameModel>();
    return model && model->tableNotNull() && model->mePokerPlayerIsSitting() && !model->isTourney();
}

void ReBuyCommand::execute() {
    setLimit(LIMIT);
    ExecuteLimitCommand::execute();
}

void ReBuyCommand::cancel() {
    answer_->stop();
    ExecuteLimitCommand::cancel();
}

double ReBuyCommand::ownChips() const {
    return currencies_->getCurrencyAmountById(IOwnCurrencies::CHIPS);
}

void ReBuyCommand::executeInternal() {
    if (!model_ || !model_->tableNotNull()) {
        dispatchComplete(false);
        return;
    }
    // A rebuy popup still showing is closed before a new choice is made, so a repeated attempt
    // doesn't leave the old one open.
    const auto& rebuyPopup = theme::PopupClass::of<PopupRebuyView>();
    if (popups_->isPopupShowing(rebuyPopup)) {
        popups_->closeByClass(rebuyPopup);
    }
    // A pending amount goes first and doesn't require an empty stack; the other two sources are
    // considered only at a balance of exactly 0.
    if (model_->delayReBuyAmount() != 0) {
        delayedReBuy();
    } else if (model_->mePokerPlayerNotNull() && model_->mePokerPlayerBalance() == 0) {
        if (model_->isAutoReBuy()) {
            automaticReBuy();
        } else {
            manualReBuy();
        }
    } else {
        dispatchComplete(true);
    }
}

void ReBuyCommand::delayedReBuy() {
    const double current = model_->mePokerPlayerNotNull() ? model_->mePokerPlayerBalance() : 0;
    // The pending amount is a target for the stack, not an addition: 500 pending with 200 on the
    // table adds 300, and with 800 on the table adds nothing. It is cleared before sending so that
    // a later run doesn't apply it again.
    const double amount = std::max(0.0, model_->delayReBuyAmount() - current);
    model_->setDelayReBuyAmount(0);
    log_->info("delayed rebuy: {0}", amount);
    if (amount > 0) {
        addChips(amount);
    } else {
        dispatchComplete(true);
    }
}

void ReBuyCommand::automaticReBuy() {
    // With 1000 set, 300 owned and a minimum deposit of 400, the amount is 300, so nothing is sent
    // and the chips page opens instead.
    const double amount = std::min(model_->autoReBuyAmount(), ownChips());
    log_->info("automatic rebuy: {0}", amount);
    if (amount < model_->minDeposit()) {
        dispatchComplete(true);
        market_->show(IMarketView::CHIPS_PAGE);
        return;
    }
    addChips(amount);
}

void ReBuyCommand::manualReBuy() {
    answer_->ask(BuyInPopupData{true}, guarded([this](double amount) {
                     if (amount > 0) {
                         if (model_->mePokerPlayerNotNull()) {
                             model_->setMePokerPlayerBalance(amount);
                         }
                         addChips(amount);
                         return;
                     }
                     log_->info("manual rebuy declined: the seat is left");
                     // Bus and model are copied to locals so that the dispatch after cancel()
                     // reads no member of this command.
                     const auto bus = bus_;
                     const auto model = model_;
                     cancel();
                     bus->dispatchEventClassWith<GameEvent>(GameEvent::ON_LEAVE_PLACE, model);
                 }));
}

void ReBuyCommand::addChips(double amount) {
    amount = std::min(amount, ownChips());
    // The negated test also stops a NaN amount, which a plain "amount <= 0" would let through.
    if (!(amount > 0)) {
        log_->info("no chips to add");
        dispatchComplete(true);
        return;
    }
    ActionResponder responder;
    responder.resultHandler = guarded([this](const nlohmann::json&) { dispatchComplete(true); });
    responder.errorHandler = retryOnError<ActionError>([this](const ActionError& error) {
        log_->error("increasePlayerBalance error, {0}", error.toString());
    });
    responder.timeOutHandler = retryOnTimeOut([this] { log_->error("increasePlayerBalance time out"); });
    actions_->increasePlayerBalance(model_->tableId(), amount, std::move(responder));
}

}  // namespace qx::table
