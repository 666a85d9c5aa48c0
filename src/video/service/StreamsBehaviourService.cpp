/*
 * Runs a repeating check that reads the mean round trip, books the next check and reports good or
 * slow to the listener. start and stop control the single pending call, whose id is kept in
 * pending_.
 */
#include "video/service/StreamsBehaviourService.h"

#include <cmath>

#include "core/logging/NullLogger.h"

namespace qx::video {

StreamsBehaviourService::StreamsBehaviourService(IStreamsBehaviourListener* listener,
                                                 RoundTripMeasure measure, IDelayedCall& delayedCalls,
                                                 logging::LoggerPtr logger)
    : listener_(listener),
      measure_(std::move(measure)),
      delayedCalls_(delayedCalls),
      log_(logger ? std::move(logger) : logging::NullLogger::shared()) {}

StreamsBehaviourService::~StreamsBehaviourService() {
    stop();
}

void StreamsBehaviourService::start() {
    stop();
    check();
}

void StreamsBehaviourService::stop() {
    if (pending_ != 0) {
        delayedCalls_.killDelayedCall(pending_);
        pending_ = 0;
    }
}

void StreamsBehaviourService::destroy() {
    stop();
    listener_ = nullptr;
}

void StreamsBehaviourService::check() {
    // The call that led here has already fired, so its id must not be killed by a later stop().
    pending_ = 0;
    const double mean = measure_ ? measure_() : std::nan("");
    log_->debug("keep alive average: {0}", mean);
    // Schedule first: a listener may stop or destroy the policy.
    pending_ = delayedCalls_.delayedCall(
        CHECK_INTERVAL_SECONDS, [this] { check(); }, this);
    if (std::isnan(mean) || !listener_) {
        return;
    }
    // The limit itself is still good: 1000 passes, 1001 is slow. connected_ changes before the
    // callback, because the listener may read connected() from inside it.
    if (isSlow(mean)) {
        connected_ = false;
        listener_->onWarning();
    } else {
        connected_ = true;
        listener_->onStatus();
    }
}

}  // namespace qx::video
