/*
 * Asks the server for the seat at the registered table and turns the reply into the command's
 * outcome. The table id is read from the tourney service when the command runs, and success, error
 * and time-out each end in one dispatchComplete.
 */
#include "tourney/service/TakeSngPlaceCommand.h"

#include "server/IResponder.h"
#include "table/model/game/PokerGameModel.h"
#include "table/session/table/TableService.h"
#include "tourney/service/SnGTourneyGameService.h"
#include "tourney/service/TourneyService.h"

namespace qx::tourney {

TakeSngPlaceCommand::TakeSngPlaceCommand(inject::Injector& injector)
    : service_(injector.getInstance<TourneyService>()),
      tourneys_(injector.getInstance<SnGTourneyGameService>()),
      logger_(injector.getInstance<logging::ILogger>()) {}

void TakeSngPlaceCommand::execute() {
    // Asked first because tableId() throws without a registration; this way the caller gets a
    // plain failure.
    if (!tourneys_->isTourneyAvailable()) {
        logger_->error("take place: no registration");
        dispatchComplete(false);
        return;
    }
    const auto tableId = static_cast<std::uint32_t>(tourneys_->tableId());
    // The content of a good reply is not read: its arrival alone means success.
    auto responder =
        server::Responder::make(guarded([this](const server::Result&) { dispatchComplete(true); }),
                                guarded([this](const server::OperationError& error) {
                                    logger_->error("take place error: {0}", error.errorID());
                                    dispatchComplete(false);
                                }),
                                guarded([this] {
                                    logger_->error("take place time out");
                                    dispatchComplete(false);
                                }));
    request_ = service_->takePlaceSitNGo(tableId, std::move(responder), TIME_OUT);
}

}  // namespace qx::tourney
