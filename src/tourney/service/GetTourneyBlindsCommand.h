#pragma once

#include <memory>

#include "core/logging/ILogger.h"
#include "platform/inject/Injector.h"
#include "server/RetryingRequestCommand.h"
#include "server/operations/IRequest.h"

namespace qx::table {
class PokerGameModel;
}

namespace qx::tourney {

class TourneyService;

// The current blinds of the entered tourney table: 3 attempts of 5 s; a
// connection error fails at once.
class GetTourneyBlindsCommand final : public server::RetryingRequestCommand {
public:
    static constexpr int LIMIT = 3;
    static constexpr double TIME_OUT = 5;

    explicit GetTourneyBlindsCommand(inject::Injector& injector);
    void executeInternal() override;

private:
    std::shared_ptr<TourneyService> service_;
    std::weak_ptr<table::PokerGameModel> game_;
    int tableId_ = 0;
    logging::LoggerPtr logger_;
    std::shared_ptr<server::IRequest> request_;
};

}  // namespace qx::tourney
