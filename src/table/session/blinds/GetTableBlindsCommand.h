#pragma once

#include <memory>

#include "core/logging/ILogger.h"
#include "platform/inject/Injector.h"
#include "server/RetryingRequestCommand.h"
#include "server/operations/IRequest.h"

namespace qx::table {

class IGameInfoService;

// A configuration step of start-up: loads the blinds once per run, three attempts.
class GetTableBlindsCommand final : public server::RetryingRequestCommand {
public:
    static constexpr int ATTEMPTS = 3;

    explicit GetTableBlindsCommand(inject::Injector& injector);

    void executeInternal() override;

private:
    std::shared_ptr<IGameInfoService> service_;
    logging::LoggerPtr logger_;
    std::shared_ptr<server::IRequest> request_;
};

// Approves while the blinds of the run are still to be loaded.
class TableBlindsMissingGuard final : public inject::IGuard {
public:
    explicit TableBlindsMissingGuard(inject::Injector& injector);
    bool approve() override;

private:
    std::shared_ptr<IGameInfoService> service_;
};

}  // namespace qx::table
