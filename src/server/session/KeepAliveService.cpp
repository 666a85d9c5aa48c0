#include "server/session/KeepAliveService.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "base/ApplicationProperties.h"
#include "core/events/IQXEventDispatcher.h"
#include "platform/inject/Injector.h"
#include "server/connection/IConnectionService.h"
#include "server/providers/AuthProvider.h"
#include "server/session/Neighbours.h"
#include "server/session/ServerEvent.h"

namespace qx::server {

namespace {

double secondsProperty(inject::Injector& injector, const char* key, double fallback) {
    auto properties = injector.tryGetInstance<ApplicationProperties>();
    if (!properties || !properties->hasProperty(key)) {
        return fallback;
    }
    try {
        return std::stod(properties->getProperty(key));
    } catch (const std::exception&) {
        return fallback;
    }
}

// Passes the request's answers on while the service lives; the service destroys the
// request before it goes, so none arrives later.
class Forward final : public IResponder {
public:
    explicit Forward(IResponder& target) : target_(target) {}
    void resultHandler(const Result& data) override { target_.resultHandler(data); }
    void errorHandler(const OperationError& error) override { target_.errorHandler(error); }
    void timeOutHandler() override { target_.timeOutHandler(); }

private:
    IResponder& target_;
};

}  // namespace

KeepAliveService::KeepAliveService(inject::Injector& injector)
    : connection_(injector.getInstance<IConnectionService>()),
      user_(injector.getInstance<IUserApplicationModel>()),
      dispatcher_(injector.getInstance<IQXEventDispatcher>()),
      log_(injector.getInstance<logging::ILogger>()),
      timeOutSeconds_(secondsProperty(injector, "keepAliveTimeOutSeconds", 15)),
      delaySeconds_(secondsProperty(injector, "keepAliveDelaySeconds", 10)) {}

KeepAliveService::~KeepAliveService() {
    stop();
}

void KeepAliveService::start() {
    roundTripCount_ = 0;
    roundTripNext_ = 0;
    timeOutCount_ = 0;
    errorResends_ = 0;
    if (request_) {
        return;
    }
    auto provider = connection_->getProviderAs<IAuthProvider>(AuthProvider::NAME);
    if (!provider) {
        throw std::logic_error("AuthProvider is not registered");
    }
    if (!responder_) {
        responder_ = std::make_shared<Forward>(*this);
    }
    request_ = provider->keepAlive(user_->globalUserId())
                   .addResponder(responder_)
                   .timeOut(timeOutSeconds_)
                   .isDisposable(false)
                   .execute();
}

void KeepAliveService::stop() {
    timeOutCount_ = 0;
    errorResends_ = 0;
    if (auto request = std::move(request_)) {
        request->destroy();
    }
}

double KeepAliveService::getLastAverageData(int max) const {
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(max, 0)), roundTripCount_);
    if (n == 0) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    double sum = 0;
    for (std::size_t i = 1; i <= n; ++i) {
        sum += roundTrips_[(roundTripNext_ + MAX_ROUND_TRIPS - i) % MAX_ROUND_TRIPS];
    }
    return sum / static_cast<double>(n);
}

void KeepAliveService::resultHandler(const Result&) {
    timeOutCount_ = 0;
    errorResends_ = 0;
    log_->info("on keep alive");
    next(delaySeconds_);
    if (request_) {
        dispatcher_->dispatchEventClassWith<ServerEvent>(ServerEvent::KEEP_ALIVE_RESPONSE);
    }
}

void KeepAliveService::errorHandler(const OperationError& error) {
    timeOutCount_ = 0;
    dispatcher_->dispatchEventClassWith<ServerEvent>(ServerEvent::KEEP_ALIVE_ERROR);
    const int id = error.errorID();
    if (id == OperationError::INVALID_SESSION || id == OperationError::NOT_CONNECTED ||
        id == OperationError::ERROR_STATUS) {
        log_->warn("error (invalid session), error: {0}", error.toString());
        invalidSession();
        return;
    }
    log_->warn("error (send), error: {0}", error.toString());
    // A server that answers every keep-alive with an error must not get one per round trip.
    if (errorResends_ < IMMEDIATE_ERROR_RESEND_LIMIT) {
        ++errorResends_;
        next(0);
    } else {
        errorResends_ = 0;
        next(delaySeconds_);
    }
}

void KeepAliveService::timeOutHandler() {
    ++timeOutCount_;
    if (timeOutCount_ <= KEEP_ALIVE_TIME_OUT_COUNT_LIMIT) {
        log_->warn("time out (send)");
        next(0);
    } else {
        log_->warn("time out (invalid session)");
        invalidSession();
    }
    dispatcher_->dispatchEventClassWith<ServerEvent>(ServerEvent::KEEP_ALIVE_TIME_OUT);
}

void KeepAliveService::next(double delaySeconds) {
    if (!request_) {
        return;
    }
    if (request_->totalTime() > 0) {
        record(request_->totalTime());
        log_->debug("ping {0}", request_->totalTime());
    }
    if (connection_->isConnected()) {
        if (!request_->isExecuting()) {
            log_->debug("send");
            request_->delay(delaySeconds);
            request_->execute();
        }
    } else {
        invalidSession();
    }
}

void KeepAliveService::record(std::int64_t ms) {
    roundTrips_[roundTripNext_] = static_cast<double>(ms);
    roundTripNext_ = (roundTripNext_ + 1) % MAX_ROUND_TRIPS;
    roundTripCount_ = std::min(roundTripCount_ + 1, MAX_ROUND_TRIPS);
}

void KeepAliveService::invalidSession() {
    stop();
    dispatcher_->dispatchEventClassWith<ServerEvent>(ServerEvent::INVALID_SESSION);
}

}  // namespace qx::server
