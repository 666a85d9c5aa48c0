#pragma once

#include <string>

#include "app/standin/SessionListeners.h"
#include "core/logging/ILogger.h"
#include "platform/inject/Injector.h"

namespace qx::app {

// Stand-ins of the video-ban services: they say so when started.
template <class I>
class StandInStarter : public I {
public:
    StandInStarter(inject::Injector& injector, std::string name)
        : name_(std::move(name)), logger_(injector.getInstance<logging::ILogger>()) {}
    void start() override { logger_->warn("stand-in: {0}", name_); }

private:
    std::string name_;
    logging::LoggerPtr logger_;
};

class VideoBanService final : public StandInStarter<IVideoBanService> {
public:
    explicit VideoBanService(inject::Injector& injector) : StandInStarter(injector, "VideoBanService") {}
};
class WarningVideoService final : public StandInStarter<IWarningVideoBanService> {
public:
    explicit WarningVideoService(inject::Injector& injector)
        : StandInStarter(injector, "WarningVideoService") {}
};

}  // namespace qx::app
