#pragma once

#include <memory>

#include "video/service/StreamsBehaviourService.h"

namespace qx::server {
class IKeepAliveService;
}

namespace qx::video {

// The quality policy's measure read from the session's keep-alive: the mean of its
// last three round trips, NaN before the first (and without a keep-alive service).
StreamsBehaviourService::RoundTripMeasure keepAliveMeasure(
    std::shared_ptr<server::IKeepAliveService> keepAlive);

}  // namespace qx::video
