#pragma once

#include <string>

#include "app/standin/SessionListeners.h"
#include "core/logging/ILogger.h"
#include "platform/inject/Injector.h"

namespace qx::app {

// Stand-ins of the neighbours the session calls: each call says it is a stand-in.
template <class I>
class StandInNeighbour : public I {
public:
    StandInNeighbour(inject::Injector& injector, std::string name)
        : name_(std::move(name)), logger_(injector.getInstance<logging::ILogger>()) {}

protected:
    void said() const { logger_->warn("stand-in: {0}", name_); }

private:
    std::string name_;
    logging::LoggerPtr logger_;
};

}  // namespace qx::app
