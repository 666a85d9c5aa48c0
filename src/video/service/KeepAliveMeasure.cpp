/*
 * Wraps the keep-alive service in a function that asks it anew at each call.
 */
#include "video/service/KeepAliveMeasure.h"

#include <limits>

#include "server/session/KeepAliveService.h"

namespace qx::video {

namespace {
constexpr int kRoundTrips = 3;
}  // namespace

StreamsBehaviourService::RoundTripMeasure keepAliveMeasure(
    std::shared_ptr<server::IKeepAliveService> keepAlive) {
    // The function shares ownership of the service, which therefore lives at least as long as the
    // function.
    return [keepAlive = std::move(keepAlive)] {
        return keepAlive ? keepAlive->getLastAverageData(kRoundTrips)
                         : std::numeric_limits<double>::quiet_NaN();
    };
}

}  // namespace qx::video
