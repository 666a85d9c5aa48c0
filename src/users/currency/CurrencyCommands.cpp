/*
 * Runs one load of a user's balances, from the request event to the listener's callback. The
 * constructor copies the request out of the event, execute() sets the limit and the closing
 * callback, and executeInternal() does a single attempt. A good list goes straight to the
 * listener, while a failure reaches it through the closing callback, which also lets go of the
 * listener and the user.
 */
#include "users/currency/CurrencyCommands.h"

#include "users/UserEvent.h"
#include "users/currency/ICurrencyService.h"

namespace qx {

GetUserCurrenciesCommand::GetUserCurrenciesCommand(inject::Injector& injector)
    : UserCommand(injector), currencies_(injector.getInstance<ICurrencyService>()) {
    // With event data of another type the members stay empty, which is why the listener is tested
    // before each use.
    if (const auto* data = eventData<UserRequestData<IGetUserCurrencyListener>>()) {
        user_ = data->user;
        globalUserId_ = data->globalUserId;
        listener_ = data->listener;
    }
}

void GetUserCurrenciesCommand::execute() {
    setLimit(3);
    // Registered before the first attempt, so that it is in place however soon the load ends. Only
    // failure is reported here, as a success has already given the listener its list. The resets
    // come last because the error call still needs the listener.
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
    // Copied into the handlers below, so their log lines name the user without reading the member.
    const std::string id = globalUserId_;
    currencies_->getUserCurrencies(id, 5,
                                   responder(
                                       [this](const server::Result& r) {
                                           // Points into the result being handled, so the list is
                                           // good only during this call; UserCurrenciesModel
                                           // copies the balances for that reason.
                                           const auto* list = r.get<std::vector<Currency>>();
                                           if (list == nullptr) {
                                               log_->error("invalid currencies");
                                               dispatchFail();
                                               return;
                                           }
                                           if (listener_) {
                                               // Must come before dispatchComplete: the closing
                                               // callback resets listener_, and in the other order
                                               // the list would reach nobody.
                                               listener_->onGetUserCurrencyComplete(list);
                                           }
                                           dispatchComplete(true);
                                       },
                                       [this, id](const server::OperationError& e) {
                                           log_->error("error. guid: {0}, error: {1}", id, e.what());
                                       },
                                       [this, id] { log_->error("time out: {0}", id); }, false));
}

}  // namespace qx
