#pragma once

#include <memory>
#include <utility>

#include "core/time/CurrentDateTimeUtil.h"
#include "server/IServerClock.h"

namespace qx::server {

// The server's time once the clock is synchronised with it; the device's UTC before.
class ServerClock final : public IServerClock {
public:
    explicit ServerClock(std::shared_ptr<CurrentDateTimeUtil> clock) : clock_(std::move(clock)) {}
    double serverNow() const override {
        return clock_->isSynchronized() ? clock_->getServerDateTime() : clock_->getClientUTCDateTime();
    }

private:
    std::shared_ptr<CurrentDateTimeUtil> clock_;
};

}  // namespace qx::server
