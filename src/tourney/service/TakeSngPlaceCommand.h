/*
 * Declares an asynchronous command that takes the player's seat at the registered table and
 * reports success or failure once the server answers or the time runs out.
 */
#pragma once

#include <memory>

#include "core/logging/ILogger.h"
#include "platform/inject/Command.h"
#include "platform/inject/Injector.h"
#include "server/operations/IRequest.h"

namespace qx::tourney {

class TourneyService;
class SnGTourneyGameService;

// "takePlaceSitNGo" of the registered table; one attempt of 3 s.
class TakeSngPlaceCommand final : public inject::AsyncCommand {
public:
    // In seconds, passed along with the request.
    static constexpr double TIME_OUT = 3;

    explicit TakeSngPlaceCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<TourneyService> service_;
    std::shared_ptr<SnGTourneyGameService> tourneys_;
    logging::LoggerPtr logger_;
    // Set by execute once the request is sent; empty before that.
    std::shared_ptr<server::IRequest> request_;
};

}  // namespace qx::tourney
