#pragma once

#include <memory>

#include "core/logging/ILogger.h"
#include "platform/events/ListenerGroup.h"
#include "platform/inject/Command.h"
#include "platform/inject/InjectFwd.h"

namespace qx {
class IQXEventDispatcher;
}

namespace qx::server {

class ICountryLookup;
class IMobileStatusService;

// Waits until the device has a network (never fails), then starts the country lookup.
class NetworkConnectedListenerCommand final : public inject::AsyncCommand {
public:
    explicit NetworkConnectedListenerCommand(inject::Injector& injector);
    ~NetworkConnectedListenerCommand() override;

    void execute() override;
    void cancel() override;

private:
    void connected();

    std::shared_ptr<IMobileStatusService> status_;
    std::shared_ptr<IQXEventDispatcher> dispatcher_;
    std::shared_ptr<ICountryLookup> lookup_;
    logging::LoggerPtr log_;
    events::ListenerGroup listeners_;
};

}  // namespace qx::server
