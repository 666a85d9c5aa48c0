/*
 * Builds the version request on the poker user provider and hands back the running request,
 * keeping no request state here.
 */
#include "app/startup/ApplicationService.h"

#include <utility>

#include "core/errors/ArgumentError.h"
#include "server/records/AppVersionContract.h"

namespace qx::app {

ApplicationService::ApplicationService(std::shared_ptr<IPokerUserProvider> provider)
    : provider_(std::move(provider)) {
    // Tests the member, since the parameter has been moved from. The injector constructor
    // delegates here, so this check covers both ways of construction.
    if (!provider_) {
        throw ArgumentError("ApplicationService needs a poker user provider");
    }
}

ApplicationService::ApplicationService(inject::Injector& injector)
    : ApplicationService(injector.getInstance<IPokerUserProvider>()) {}

std::shared_ptr<IRequest> ApplicationService::getMobileVersion(std::shared_ptr<IResponder> responder,
                                                               double timeOut) {
    return provider_->getMobileVersion()
        .addResponder(std::move(responder))
        .setResultClassType<server::AppVersionContract>()
        .timeOut(timeOut)
        .execute();
}

}  // namespace qx::app
