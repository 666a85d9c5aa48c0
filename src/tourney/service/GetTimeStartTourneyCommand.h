#pragma once

#include <memory>

#include "core/logging/ILogger.h"
#include "platform/inject/Injector.h"
#include "server/RetryingRequestCommand.h"
#include "server/operations/IRequest.h"

namespace qx {
class CurrentDateTimeUtil;
}
namespace qx::table {
class PokerGameModel;
}

namespace qx::tourney {

class TourneyService;

// The start of play of the entered tourney table, into its clock: 3 attempts of
// 3 s; a connection error or a time-out fails at once.
class GetTimeStartTourneyCommand final : public server::RetryingRequestCommand {
public:
    static constexpr int LIMIT = 3;
    static constexpr double TIME_OUT = 3;
    // How long a start the clock refuses counts as elapsed.
    static constexpr double REFUSED_START_ELAPSED_MS = 5000;

    explicit GetTimeStartTourneyCommand(inject::Injector& injector);
    void executeInternal() override;

private:
    std::shared_ptr<TourneyService> service_;
    std::shared_ptr<CurrentDateTimeUtil> clock_;
    std::weak_ptr<table::PokerGameModel> game_;
    int tableId_ = 0;
    logging::LoggerPtr logger_;
    std::shared_ptr<server::IRequest> request_;
};

}  // namespace qx::tourney
