#include "rewards/RewardsCommand.h"

#include "server/OperationError.h"

namespace qx {

void sendRequest(const std::shared_ptr<server::IPokerUserProvider>& provider,
                 const std::shared_ptr<server::IResponder>& responder,
                 const std::function<server::RequestBuilder(server::IPokerUserProvider&)>& build) {
    if (!provider) {
        if (responder) {
            responder->errorHandler(server::OperationError(server::OperationError::NOT_CONNECTED,
                                                           server::OperationError::SERVICE_NOT_CONNECTED));
        }
        return;
    }
    auto builder = build(*provider);
    if (responder) {
        builder.addResponder(responder);
    }
    builder.execute();
}

RewardsCommand::RewardsCommand(inject::Injector& injector)
    : log_(injector.getInstance<logging::ILogger>()), event_(injector.tryGetInstance<events::Event>()) {}

std::shared_ptr<server::IResponder> RewardsCommand::responder(
    std::function<void(const server::Result&)> onResult,
    std::function<void(const server::OperationError&)> onError, std::function<void()> onTimeOut) {
    return server::Responder::make(guarded([onResult](const server::Result& r) { onResult(r); }),
                                   guarded([onError](const server::OperationError& e) { onError(e); }),
                                   guarded([onTimeOut] { onTimeOut(); }));
}

}  // namespace qx
