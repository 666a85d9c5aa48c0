#include "users/currency/CurrencyCommands.h"

#include "users/currency/ICurrencyService.h"
#include "users/profile/UserApplicationModel.h"

namespace qx {

GetUserCurrenciesCommand::GetUserCurrenciesCommand(inject::Injector& injector)
    : UserCommand(injector), currencies_(injector.getInstance<ICurrencyService>()) {
    if (const auto* data = eventData<UserRequestData<IGetUserCurrencyListener>>()) {
        user_ = data->user;
        listener_ = data->listener;
    }
}

void GetUserCurrenciesCommand::execute() {
    setLimit(3);
    registerCompleteCallback([this](const inject::CommandOutcome& outcome) {
        if (!outcome.success && listener_) {
            listener_->onGetUserCurrencyError(Error("Fail to get user currencies"));
        }
        listener_.reset();
        user_.reset();
    });
    executeInternal();
}

void GetUserCurrenciesCommand::executeInternal() {
    const std::string id = user_ ? user_->globalUserId() : std::string();
    currencies_->getUserCurrencies(
        id, 5,
        responder(
            [this](const server::Result& r) {
                const auto* list = r.get<std::vector<Currency>>();
                if (list == nullptr) {
                    log_->error("invalid currencies");
                    dispatchFail();
                    return;
                }
                if (listener_) {
                    listener_->onGetUserCurrencyComplete(list);
                }
                dispatchComplete(true);
            },
            [this, id](const server::OperationError& e) {
                log_->error("error. guid: {0}, error: {1}", id, e.what());
            },
            [this, id] { log_->error("time out: {0}", id); }, false));
}

GetUserRespectsCommand::GetUserRespectsCommand(inject::Injector& injector)
    : UserCommand(injector),
      provider_(injector.getInstance<server::IPokerUserProvider>()),
      me_(injector.getInstance<UserApplicationModel>()) {
    if (const auto* data = eventData<UserRequestData<IGetUserRespectsListener>>()) {
        user_ = data->user;
        listener_ = data->listener;
    }
}

void GetUserRespectsCommand::execute() {
    executeForListener(1, listener_, &IGetUserRespectsListener::onGetUserRespectsError,
                       "Fail to get respects");
}

void GetUserRespectsCommand::executeInternal() {
    provider_->getUserRespects(me_->globalUserId(), user_ ? user_->globalUserId() : std::string())
        .addResponder(responder(
            onRecord<UserRespectsContract>([this](const UserRespectsContract& record) {
                if (listener_) {
                    listener_->onGetUserRespectsComplete(record.amount);
                }
            }),
            [](const server::OperationError&) {}, [] {}, false))
        .setResultClassType<UserRespectsContract>()
        .timeOut(5)
        .execute();
}

GetUserAvailableRespectsCommand::GetUserAvailableRespectsCommand(inject::Injector& injector)
    : UserCommand(injector),
      provider_(injector.getInstance<server::IPokerUserProvider>()),
      me_(injector.getInstance<UserApplicationModel>()) {
    if (const auto* data = eventData<UserRequestData<IGetUserAvailableRespectsListener>>()) {
        listener_ = data->listener;
    }
}

void GetUserAvailableRespectsCommand::execute() {
    executeForListener(3, listener_, &IGetUserAvailableRespectsListener::onGetUserAvailableRespectsError,
                       "Fail to get user available respects");
}

void GetUserAvailableRespectsCommand::executeInternal() {
    provider_->getAvailableRespects(me_->globalUserId())
        .addResponder(responder(
            onRecord<UserRespectsContract>([this](const UserRespectsContract& record) {
                if (listener_) {
                    listener_->onGetUserAvailableRespectsComplete(record.amount);
                }
            }),
            [](const server::OperationError&) {}, [] {}, false))
        .setResultClassType<UserRespectsContract>()
        .timeOut(10)
        .execute();
}

}  // namespace qx
