/*
 * Offers the mobile version query as a service call, turning the provider's request builder into
 * one method with a responder and a timeout.
 */
#include "server/app/ApplicationService.h"

#include <utility>

#include "core/errors/ArgumentError.h"
#include "server/records/AppVersionContract.h"

namespace qx::server {

ApplicationService::ApplicationService(std::shared_ptr<IPokerUserProvider> provider)
    : provider_(std::move(provider)) {
    // Tests the member because the parameter has already been moved from and is null by now.
    if (!provider_) {
        throw ArgumentError("ApplicationService needs a poker user provider");
    }
}

// Delegates, so an injected provider goes through the same null check.
ApplicationService::ApplicationService(inject::Injector& injector)
    : ApplicationService(injector.getInstance<IPokerUserProvider>()) {}

std::shared_ptr<IRequest> ApplicationService::getMobileVersion(std::shared_ptr<IResponder> responder,
                                                               double timeOut) {
    // The responder, the result type and the timeout are set before execute(), which ends the
    // chain and yields the request handed to the caller.
    return provider_->getMobileVersion()
        .addResponder(std::move(responder))
        .setResultClassType<AppVersionContract>()
        .timeOut(timeOut)
        .execute();
}

}  // namespace qx::server
