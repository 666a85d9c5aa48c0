/*
 * Fetches the start time of the tourney played at the current table and writes it into that
 * table's game model. The constructor notes the table id and keeps a weak reference to the game;
 * each attempt sends the id through the service, and the reply handler parses the date and sets
 * it. A reply without a usable date still completes with success, while a time-out ends the
 * command as failed.
 */
#include "tourney/service/GetTimeStartTourneyCommand.h"

#include <cmath>

#include "core/time/CurrentDateTimeUtil.h"
#include "core/time/TimeUtil.h"
#include "server/IResponder.h"
#include "table/model/game/PokerGameModel.h"
#include "tourney/model/ExtendedTimer.h"
#include "tourney/model/TourneyTableRecords.h"
#include "tourney/service/RequestReplies.h"
#include "tourney/service/SnGTourneyGameService.h"
#include "tourney/service/TourneyService.h"

namespace qx::tourney {

GetTimeStartTourneyCommand::GetTimeStartTourneyCommand(inject::Injector& injector)
    : service_(injector.getInstance<TourneyService>()),
      clock_(injector.getInstance<CurrentDateTimeUtil>()),
      logger_(injector.getInstance<logging::ILogger>()) {
    setLimit(LIMIT);
    const auto game = injector.tryGetInstance<table::PokerGameModel>();
    // Held weakly, so a pending request does not keep a closed table alive; the id is kept apart
    // for the requests and the log.
    game_ = game;
    tableId_ = tableIdOf(game);
}

void GetTimeStartTourneyCommand::executeInternal() {
    auto responder = server::Responder::make(
        guarded([this](const server::Result& data) {
            const auto game = game_.lock();
            if (!game || isCancelled()) {
                logger_->warn("canceled: {0}", tableId_);
                return;
            }
            const auto* record = data.get<TourneyStartDateContract>();
            if (record && record->startDate && !record->startDate->empty()) {
                try {
                    const double start = static_cast<double>(
                        toMilliseconds(TimeUtil::parseDateFromISO8601(*record->startDate)));
                    try {
                        game->setTourneyStartDateTime(start);
                    } catch (const TimeError& e) {
                        logger_->error("start time refused: {0}", e.what());
                        // A start the model refuses becomes server time minus 5000 ms: at
                        // 1,000,000 ms the start is set to 995,000. A std::exception from this
                        // second call lands in the outer catch.
                        game->setTourneyStartDateTime(clock_->getServerDateTime() - REFUSED_START_ELAPSED_MS);
                    }
                } catch (const std::exception& e) {
                    logger_->error("start time unreadable: {0}", e.what());
                }
            }
            dispatchComplete(true);
        }),
        retryOnError<server::OperationError>([this](const server::OperationError& error) {
            logger_->error("error: {0}, tableId: {1}", error.errorID(), tableId_);
        }),
        guarded([this] {
            logger_->error("time out, tableId: {0}", tableId_);
            dispatchComplete(false);
        }));
    request_ = service_->getTimeStartTourney(tableId_, std::move(responder), TIME_OUT);
}

}  // namespace qx::tourney
