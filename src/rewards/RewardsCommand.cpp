/*
 * Runs one rewards request: the caller's function turns the provider into a request builder, the
 * responder is attached if there is one, and the request is executed.
 */
#include "rewards/RewardsCommand.h"

#include "server/OperationError.h"

namespace qx::rewards {

void sendRequest(const std::shared_ptr<server::IPokerUserProvider>& provider,
                 const std::shared_ptr<server::IResponder>& responder,
                 const std::function<server::RequestBuilder(server::IPokerUserProvider&)>& build) {
    // Here build is never called, and the responder is answered before sendRequest returns, so a
    // caller must be ready for a synchronous failure.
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

}  // namespace qx::rewards
