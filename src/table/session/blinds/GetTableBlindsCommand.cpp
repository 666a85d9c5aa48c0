/*
 * Requests the small blinds, validates the reply and stores the result in the game info service,
 * which the guard below then reads to tell whether loading is still needed. An unusable reply
 * fails the command, while errors and time outs go through the retrying responder.
 */
#include "table/session/blinds/GetTableBlindsCommand.h"

#include "base/StartupErrors.h"
#include "server/IResponder.h"
#include "table/session/blinds/IGameInfoService.h"

namespace qx::table {

namespace {
async::Error configError() {
    return std::make_exception_ptr(ServerError(ServerError::GET_CONFIG));
}
}  // namespace

GetTableBlindsCommand::GetTableBlindsCommand(inject::Injector& injector)
    : RetryingRequestCommand(injector),
      service_(injector.getInstance<IGameInfoService>()),
      logger_(injector.getInstance<logging::ILogger>()) {
    setLimit(ATTEMPTS);
}

void GetTableBlindsCommand::executeInternal() {
    // The callbacks are guarded: an answer after the command has gone is dropped.
    auto responder = retryingResponder(
        [this](const server::Result& data) {
            const auto* contract = data.get<BlindsContract>();
            // A reply of another type and one without a usable blind end alike: models is empty,
            // and the command fails at once with the configuration error instead of asking again.
            auto models = contract ? blindModelsFromContract(*contract) : std::nullopt;
            if (!models) {
                logger_->error("contract is not valid: {0}", data.toString());
                dispatchFail(configError());
                return;
            }
            service_->setBlindsConfigModel(*models);
            dispatchComplete(true);
        },
        [this](const server::OperationError& error) {
            logger_->error("error: can't get table blinds: {0}", error.toString());
        },
        [this] { logger_->error("time out: can't get table blinds"); }, {.error = configError()});
    // Each attempt replaces the request kept from the one before.
    request_ = service_->getTableBlinds(std::move(responder));
}

TableBlindsMissingGuard::TableBlindsMissingGuard(inject::Injector& injector)
    : service_(injector.getInstance<IGameInfoService>()) {}

bool TableBlindsMissingGuard::approve() {
    return !service_->blindsAvailable();
}

}  // namespace qx::table
