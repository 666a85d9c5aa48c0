/*
 * Runs the wheel's server requests as commands. The init sequence queues one prize load per wheel
 * type, and each load puts its converted list into the shared wheel model. A spin first writes its
 * outcome to that model and then announces it on the event bus. In both commands execute sets the
 * limit and calls executeInternal, which sends the request and reports through dispatchComplete or
 * dispatchFail.
 */
#include "rewards/service/wheel/WheelCommands.h"

#include "core/events/IQXEventDispatcher.h"
#include "device/Analytics.h"
#include "rewards/model/bonus/BonusEvent.h"
#include "rewards/model/wheel/WheelRecords.h"
#include "rewards/service/wheel/MiniGamesService.h"
#include "users/currency/ICurrencyService.h"

namespace qx::rewards {

InitWheelOfFortuneCommand::InitWheelOfFortuneCommand(inject::Injector& injector)
    : SequenceCommand(injector, Mode::RunEveryStep) {
    for (const char* type :
         {WheelOfFortuneType::FREE_TYPE, WheelOfFortuneType::PAY_TYPE, WheelOfFortuneType::VIP_TYPE}) {
        // The payload goes in under WHEEL_TYPE, the same name GetWheelOfFortunePrizesCommand asks
        // the injector for in its constructor; if the names differed, its type would stay empty.
        addStep<GetWheelOfFortunePrizesCommand>().withPayload<std::string>(std::string(type), WHEEL_TYPE);
    }
}

GetWheelOfFortunePrizesCommand::GetWheelOfFortunePrizesCommand(inject::Injector& injector)
    : UserCommand(injector),
      service_(injector.getInstance<MiniGamesService>()),
      currencies_(injector.tryGetInstance<ICurrencyService>()) {
    if (auto type = injector.tryGetInstance<std::string>(InitWheelOfFortuneCommand::WHEEL_TYPE)) {
        type_ = *type;
    }
}

void GetWheelOfFortunePrizesCommand::execute() {
    log_->debug("get wheel config: {0}", type_);
    setLimit(3);
    executeInternal();
}

void GetWheelOfFortunePrizesCommand::executeInternal() {
    service_->getWheelOfFortunePrizes(
        type_,
        retryingResponder(
            [this](const server::Result& r) {
                const auto* record = r.get<PrizeContractWrapper>();
                auto prizes = service_->wheelOfFortuneModel()->getWheelBonusesByType(type_);
                // The record, its list or the model's entry for this type may be missing. Each
                // case counts as a configuration error, and the model keeps the list it had.
                if (record == nullptr || !record->prizes || !prizes) {
                    log_->error("invalid contract. type: {0}, data: {1}", type_, r.toString());
                    dispatchFail(configError());
                    return;
                }
                log_->debug("complete, type: {0}", type_);
                // Without a currency service the contracts cannot be turned into bonuses, so this
                // type gets an empty list and the load still counts as complete.
                prizes->setPrizeList(currencies_ ? getBonusesByContracts(*record->prizes, *currencies_)
                                                 : BonusList{});
                dispatchComplete(true);
            },
            [this](const server::OperationError& e) {
                log_->error("get wheel error. type: {0}, error: {1}", type_, e.what());
            },
            [this] { log_->error("get wheel time out. type: {0}, error: {1}", type_); },
            {.error = configError()}),
        TIME_OUT);
}

WheelSpinCommand::WheelSpinCommand(inject::Injector& injector)
    : UserCommand(injector),
      service_(injector.getInstance<MiniGamesService>()),
      analytics_(injector.tryGetInstance<device::IAnalyticsTracker>()),
      bus_(injector.getInstance<IQXEventDispatcher>()) {
    if (const auto* data = eventData<WheelSpinData>()) {
        type_ = data->wheelType;
    }
}

void WheelSpinCommand::execute() {
    setLimit(3);
    log_->debug("wheel spin: {0}", type_);
    // Registered before the request goes out, so that no outcome is missed. It also covers the
    // paths that complete with false, such as a time-out.
    registerCompleteCallback([this](const inject::CommandOutcome& outcome) {
        if (!outcome.success) {
            bus_->dispatchEventClassWith<BonusEvent>(BonusEvent::ON_WHEEL_SPIN_ERROR, WheelSpinData{type_});
        }
    });
    executeInternal();
}

void WheelSpinCommand::executeInternal() {
    service_->wheelSpin(
        type_,
        guardedResponder(
            [this](const server::Result& r) {
                const auto* record = r.get<WheelSpinContract>();
                if (record == nullptr) {
                    log_->error("invalid contract. type: {0}, data: {1}", type_, r.toString());
                    // The server may have taken this spin: asking again could pay twice.
                    dispatchComplete(false);
                    return;
                }
                const auto& model = service_->wheelOfFortuneModel();
                // The model is updated before the event goes out, so a listener that reads it
                // finds the free spin gone and the new pending amount in place.
                model->disableFreeSpin();
                // A win of 0 is stored; -1 or less, or a bonus without money, leaves the pending
                // amount as it was.
                if (record->bonus && record->bonus->money && record->bonus->money->amount > -1) {
                    model->setPendingWinAmount(record->bonus->money->amount);
                }
                bus_->dispatchEventClassWith<BonusEvent>(
                    BonusEvent::ON_WHEEL_SPIN_RESULT, WheelSpinResultData{record->sectorId, record->bonus});
                if (analytics_) {
                    analytics_->logEventWith("play_spin_game_" + type_);
                }
                dispatchComplete(true);
            },
            [this](const server::OperationError& e) {
                log_->error("error. type: {0}, error: {1}", type_, e.what());
                // Only the server's refusal is sure to have taken no spin.
                if (e.errorID() == server::OperationError::ERROR_STATUS) {
                    // dispatchFail is for the case that may be tried again; the other paths
                    // complete with false, so that no second spin is asked for.
                    dispatchFail();
                } else {
                    dispatchComplete(false);
                }
            },
            [this] {
                log_->error("time out. type: {0}", type_);
                dispatchComplete(false);
            }),
        TIME_OUT);
}

}  // namespace qx::rewards
