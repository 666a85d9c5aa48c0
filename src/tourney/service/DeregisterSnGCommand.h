/*
 * Sends one deregistration request on behalf of the event that started it and reports to the
 * listener in data_, with its own event mapping taken out until finish puts it back.
 */
#pragma once

#include <memory>

#include "core/logging/ILogger.h"
#include "platform/inject/InjectFwd.h"
#include "platform/inject/Injector.h"
#include "server/RetryingRequestCommand.h"
#include "server/operations/IRequest.h"
#include "tourney/model/TourneyEvent.h"

namespace qx::tourney {

class TourneyService;

// "on_sng_deregister": "deregisterSitNGo", 3 attempts of 5 s; any reply
// succeeds.
class DeregisterSnGCommand final : public server::RetryingRequestCommand {
public:
    static constexpr int LIMIT = 3;
    static constexpr double TIME_OUT = 5;

    explicit DeregisterSnGCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    // Runs from the complete callback on either outcome; without it the event would stay unmapped.
    void finish(bool success);

    std::shared_ptr<TourneyService> service_;
    std::shared_ptr<inject::CommandMap> commands_;
    logging::LoggerPtr logger_;
    DeregisterSnGData data_;
    std::shared_ptr<server::IRequest> request_;
};

}  // namespace qx::tourney
