#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/logging/ILogger.h"
#include "platform/inject/InjectFwd.h"
#include "platform/inject/Injector.h"
#include "server/RetryingRequestCommand.h"
#include "server/operations/IRequest.h"
#include "tourney/model/TourneyEvent.h"

namespace qx::tourney {

class TourneyService;

// "on_sng_register": "registerSitNGo", 2 attempts of 5 s; a refusal ends it at
// once, but "ALREADY_REGISTER" after a timed-out attempt is checked with one
// validation first. While it runs, the event starts nothing (its mapping is
// out).
class RegisterSnGCommand final : public server::RetryingRequestCommand {
public:
    static constexpr int LIMIT = 2;
    static constexpr double TIME_OUT = 5;

    explicit RegisterSnGCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    void finish(bool success);
    // One "validateRegistrationSitNGo": naming this table, the registration
    // stands.
    void validateRepeat();

    std::shared_ptr<TourneyService> service_;
    std::shared_ptr<inject::CommandMap> commands_;
    logging::LoggerPtr logger_;
    RegisterSnGData data_;
    std::optional<std::string> refusal_;
    std::string globalUserId_;
    bool timedOut_ = false;
    std::shared_ptr<server::IRequest> request_;
};

}  // namespace qx::tourney
