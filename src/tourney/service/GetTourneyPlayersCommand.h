#pragma once

#include <memory>

#include "core/logging/ILogger.h"
#include "platform/inject/Injector.h"
#include "server/RetryingRequestCommand.h"
#include "server/operations/IRequest.h"

namespace qx::tourney {

class TourneyService;
class TourneyTableModel;

// The players of a tourney into its model: 3 attempts of 5 s, every failure
// counted.
class GetTourneyPlayersCommand final : public server::RetryingRequestCommand {
public:
    static constexpr int LIMIT = 3;
    static constexpr double TIME_OUT = 5;

    explicit GetTourneyPlayersCommand(inject::Injector& injector);
    void executeInternal() override;

private:
    std::shared_ptr<TourneyService> service_;
    std::shared_ptr<TourneyTableModel> model_;
    logging::LoggerPtr logger_;
    std::shared_ptr<server::IRequest> request_;
};

}  // namespace qx::tourney
