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

class VideoBanService final : public StandInNeighbour<IVideoBanService> {
public:
    explicit VideoBanService(inject::Injector& injector) : StandInNeighbour(injector, "VideoBanService") {}
    void start() override { said(); }
    void bannedForGame() override { said(); }
};
class WarningVideoService final : public StandInNeighbour<IWarningVideoBanService> {
public:
    explicit WarningVideoService(inject::Injector& injector)
        : StandInNeighbour(injector, "WarningVideoService") {}
    void start() override { said(); }
};

}  // namespace qx::app
