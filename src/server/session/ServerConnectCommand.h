#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/logging/ILogger.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/ListenerGroup.h"
#include "platform/inject/Command.h"
#include "platform/inject/InjectFwd.h"

namespace qx::server {

class RemoteService;

// Connects through the remote service: one attempt; an error or time-out fails
// with ServerError 1, as does a connect that throws.
class ServerConnectCommand final : public inject::AsyncCommand {
public:
    explicit ServerConnectCommand(inject::Injector& injector);
    ~ServerConnectCommand() override;

    void execute() override;
    void cancel() override;

private:
    void finish(bool success);

    std::shared_ptr<RemoteService> remote_;
    logging::LoggerPtr log_;
    events::ListenerGroup listeners_;
};

}  // namespace qx::server
