#pragma once

#include <functional>
#include <memory>

#include "core/logging/ILogger.h"
#include "core/time/IDelayedCall.h"

namespace qx::video {

class IStreamsBehaviourListener {
public:
    virtual ~IStreamsBehaviourListener() = default;
    // The connection is good.
    virtual void onStatus() = 0;
    // The connection is slow.
    virtual void onWarning() = 0;
};

// The connection-quality policy: judges the connection to the game server every
// 5 seconds by the mean keep-alive round trip (above 1000 ms is slow) and tells its
// listener. Without a measurement it judges nothing.
class StreamsBehaviourService {
public:
    static constexpr double MIN_KEEP_ALIVE_DATA = 1000;
    static constexpr double CHECK_INTERVAL_SECONDS = 5;
    // The mean of the last three keep-alive round trips in milliseconds; NaN before
    // the first one (the keep-alive service's getLastAverageData(3)).
    using RoundTripMeasure = std::function<double()>;

    StreamsBehaviourService(IStreamsBehaviourListener* listener, RoundTripMeasure measure,
                            IDelayedCall& delayedCalls, logging::LoggerPtr logger);
    ~StreamsBehaviourService();
    StreamsBehaviourService(const StreamsBehaviourService&) = delete;
    StreamsBehaviourService& operator=(const StreamsBehaviourService&) = delete;

    // Checks at once (and so schedules the next), cancelling a pending check.
    void start();
    void stop();
    void destroy();
    bool connected() const { return connected_; }

    // Whether the measure says slow; false without one. Also the one-time check at
    // the start of a cash table.
    static bool isSlow(double meanMs) { return meanMs > MIN_KEEP_ALIVE_DATA; }

private:
    void check();

    IStreamsBehaviourListener* listener_;
    RoundTripMeasure measure_;
    IDelayedCall& delayedCalls_;
    logging::LoggerPtr log_;
    bool connected_ = true;
    IDelayedCall::CallId pending_ = 0;
};

}  // namespace qx::video
