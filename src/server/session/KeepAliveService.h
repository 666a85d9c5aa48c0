#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/logging/ILogger.h"
#include "platform/inject/InjectFwd.h"
#include "server/IResponder.h"

namespace qx {
class IQXEventDispatcher;
}

namespace qx::server {

class IConnectionService;
class IRequest;
class IUserApplicationModel;

class IKeepAliveService {
public:
    virtual ~IKeepAliveService() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
    // The mean of the last max round trips in milliseconds; NaN with none.
    virtual double getLastAverageData(int max) const = 0;
};

// Proves the session alive: one "keepAlive" request, sent again after each reply
// (after "keepAliveDelaySeconds") or at once after a time-out or a passing error, for
// as long as the connection lasts. Raises "keep_alive_response", "keep_alive_error",
// "keep_alive_time_out" and "invalid_session" on the application dispatcher.
class KeepAliveService final : public IKeepAliveService, public IResponder {
public:
    static constexpr int KEEP_ALIVE_TIME_OUT_COUNT_LIMIT = 3;
    // Error answers in a row that resend at once; the next one waits the normal delay.
    static constexpr int IMMEDIATE_ERROR_RESEND_LIMIT = 3;
    // Round trips kept: more than any reader asks for.
    static constexpr std::size_t MAX_ROUND_TRIPS = 16;

    explicit KeepAliveService(inject::Injector& injector);
    ~KeepAliveService() override;

    void start() override;
    void stop() override;
    double getLastAverageData(int max) const override;

    void resultHandler(const Result& data) override;
    void errorHandler(const OperationError& error) override;
    void timeOutHandler() override;

    bool running() const { return request_ != nullptr; }
    std::size_t roundTripCount() const { return roundTripCount_; }

private:
    void next(double delaySeconds);
    void record(std::int64_t ms);
    void invalidSession();

    std::shared_ptr<IConnectionService> connection_;
    std::shared_ptr<IUserApplicationModel> user_;
    std::shared_ptr<IQXEventDispatcher> dispatcher_;
    logging::LoggerPtr log_;
    double timeOutSeconds_;
    double delaySeconds_;

    std::shared_ptr<IRequest> request_;
    std::shared_ptr<IResponder> responder_;
    int timeOutCount_ = 0;
    int errorResends_ = 0;
    // A ring of the latest round trips: no allocation per keep-alive.
    std::array<double, MAX_ROUND_TRIPS> roundTrips_{};
    std::size_t roundTripCount_ = 0;
    std::size_t roundTripNext_ = 0;
};

}  // namespace qx::server
