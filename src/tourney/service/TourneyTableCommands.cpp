/*
 * Fetches a tourney's start time, blinds, players and tables from the server into the client's
 * models, and ties the tourney to table play. The four request commands share one pattern: the
 * constructor takes services and a retry limit, executeInternal builds a responder and passes it
 * to a service, and a good reply writes the model before the result is dispatched. TourneyHandFlow
 * runs two of them for a hand and passes their success on to its caller. The remaining code turns
 * a knockout event into a notification and asks the tourney service whether a seat may be taken.
 */
#include "tourney/service/TourneyTableCommands.h"

#include <cmath>

#include "core/events/EventDataOf.h"
#include "core/time/CurrentDateTimeUtil.h"
#include "core/time/TimeUtil.h"
#include "platform/inject/DirectCommandMap.h"
#include "server/IResponder.h"
#include "table/model/game/PokerGameModel.h"
#include "table/session/table/TableFactory.h"
#include "tourney/TourneyNeighbours.h"
#include "tourney/model/ExtendedTimer.h"
#include "tourney/model/TourneyTableModel.h"
#include "tourney/service/RequestReplies.h"
#include "tourney/service/SnGTourneyGameService.h"
#include "tourney/service/TourneyService.h"
#include "users/profile/UserService.h"

namespace qx::tourney {

namespace {

// Gives 0 for no game, so the constructors below can store an id without a check of their own.
int tableIdOf(const std::shared_ptr<table::PokerGameModel>& game) {
    return game ? game->tableId() : 0;
}

}  // namespace

GetTimeStartTourneyCommand::GetTimeStartTourneyCommand(inject::Injector& injector)
    : service_(injector.getInstance<TourneyService>()),
      clock_(injector.getInstance<CurrentDateTimeUtil>()),
      logger_(injector.getInstance<logging::ILogger>()) {
    setLimit(LIMIT);
    // The game is optional and held weakly, so a pending request does not keep a closed table
    // alive. The id is copied now because the logs still need it once the game is gone.
    const auto game = injector.tryGetInstance<table::PokerGameModel>();
    game_ = game;
    tableId_ = tableIdOf(game);
}

void GetTimeStartTourneyCommand::executeInternal() {
    auto responder = server::Responder::make(
        guarded([this](const server::Result& data) {
            const auto game = game_.lock();
            // The game can disappear between request and reply, so it is locked again here. This
            // path writes nothing and dispatches no result.
            if (!game || isCancelled()) {
                logger_->warn("canceled: {0}", tableId_);
                return;
            }
            const auto* record = data.get<TourneyStartDateContract>();
            // A reply without a start date leaves the game's clock as it was and still completes
            // with success.
            if (record && record->startDate && !record->startDate->empty()) {
                try {
                    // Parsing sits outside the inner try, so an unreadable date goes to the outer
                    // handler and does not get the fallback start time.
                    const double start = static_cast<double>(
                        toMilliseconds(TimeUtil::parseDateFromISO8601(*record->startDate)));
                    try {
                        game->setTourneyStartDateTime(start);
                    } catch (const TimeError& e) {
                        logger_->error("start time refused: {0}", e.what());
                        // Uses a start shortly before the server's present time: at server time
                        // 1,000,000 ms the game gets 995,000. Still inside the outer try, so a
                        // standard exception thrown here is logged too and the command completes.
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
            // Completes with failure instead of going through the retry path, so a time-out uses
            // up no further attempts.
            dispatchComplete(false);
        }));
    request_ = service_->getTimeStartTourney(tableId_, std::move(responder), TIME_OUT);
}

GetTourneyBlindsCommand::GetTourneyBlindsCommand(inject::Injector& injector)
    : service_(injector.getInstance<TourneyService>()), logger_(injector.getInstance<logging::ILogger>()) {
    setLimit(LIMIT);
    const auto game = injector.tryGetInstance<table::PokerGameModel>();
    game_ = game;
    tableId_ = tableIdOf(game);
}

void GetTourneyBlindsCommand::executeInternal() {
    logger_->debug("execute");
    auto responder =
        requestReplies(*this, logger_, "blinds, tableId: " + std::to_string(tableId_), FailedReply::ByKind,
                       [this](const server::Result& data) {
                           const auto game = game_.lock();
                           if (!game || isCancelled()) {
                               logger_->warn("canceled: {0}", tableId_);
                               return;
                           }
                           const auto* record = data.get<TourneyBlindsContract>();
                           // NaN stands in for a missing record, so the log line can be written
                           // before the record is checked.
                           logger_->debug("complete: {0}", record ? record->minBlind : std::nan(""));
                           // NaN marks a blind that was not supplied. The game then keeps its
                           // present blind, and the command still succeeds.
                           if (record && !std::isnan(record->minBlind)) {
                               try {
                                   // The cast drops any fraction, so 25.9 becomes 25. A refusal by
                                   // the game is logged and does not turn the reply into a
                                   // failure.
                                   game->setMinBlind(static_cast<int>(record->minBlind));
                               } catch (const std::exception& e) {
                                   logger_->error("blinds refused: {0}", e.what());
                               }
                           }
                           dispatchComplete(true);
                       });
    request_ = service_->getTourneyBlinds(tableId_, std::move(responder), TIME_OUT);
}

GetTourneyPlayersCommand::GetTourneyPlayersCommand(inject::Injector& injector)
    : service_(injector.getInstance<TourneyService>()),
      model_(injector.getInstance<TourneyTableModel>()),
      logger_(injector.getInstance<logging::ILogger>()) {
    setLimit(LIMIT);
}

void GetTourneyPlayersCommand::executeInternal() {
    auto responder =
        requestReplies(*this, logger_, "players", FailedReply::Retried, [this](const server::Result& data) {
            const auto* record = data.get<PlayersTourneyContract>();
            // A record without a player list counts as a failed attempt, while an empty list is a
            // valid answer and is passed to the model.
            if (!record || !record->players) {
                logger_->error("result error: {0}", data.toString());
                dispatchFail();
                return;
            }
            // A model its holder destroyed meanwhile is filled
            // harmlessly.
            model_->initPlayers(*record->players);
            dispatchComplete(true);
        });
    request_ = service_->getSnGTourneyPlayers(model_->id(), std::move(responder), TIME_OUT);
}

GetTourneyTablesModelCommand::GetTourneyTablesModelCommand(inject::Injector& injector)
    : service_(injector.getInstance<TourneyService>()),
      factory_(injector.getInstance<table::ITableFactory>()),
      model_(injector.getInstance<TourneyTableModel>()),
      logger_(injector.getInstance<logging::ILogger>()) {
    setLimit(LIMIT);
}

void GetTourneyTablesModelCommand::executeInternal() {
    auto responder =
        requestReplies(*this, logger_, "tables", FailedReply::Retried, [this](const server::Result& data) {
            const auto* record = data.get<table::TablesContract>();
            if (!record) {
                logger_->error("result error: {0}", data.toString());
                dispatchFail();
                return;
            }
            // Collected in a local list first: if the factory throws halfway, the tables made so
            // far are dropped and the model keeps what it had.
            TourneyTableModel::Tables tables;
            try {
                for (auto& model : factory_->getTablesByContract(record->tables)) {
                    std::shared_ptr<table::TableModel> shared = std::move(model);
                    // The second pointer shares ownership with the first but presents the table
                    // through its interface, so both rest on one reference count.
                    tables.push_back(std::shared_ptr<table::ITableModel>(shared, shared.get()));
                }
            } catch (const std::exception& e) {
                logger_->error("result error: {0}", e.what());
                dispatchFail();
                return;
            }
            model_->initTablesData(std::move(tables));
            dispatchComplete(true);
        });
    request_ = service_->getSnGTourneyTables(model_->id(), std::move(responder), TIME_OUT);
}

AddKnockOutPlayerNotificationCommand::AddKnockOutPlayerNotificationCommand(inject::Injector& injector)
    : injector_(injector), logger_(injector.getInstance<logging::ILogger>()) {}

// Looks up its services at execution and quietly does nothing when the event data, the
// notifications or the user service is absent. An unresolved loser is logged, and no notification
// is added.
void AddKnockOutPlayerNotificationCommand::execute() {
    const auto event = injector_.tryGetInstance<events::Event>();
    const auto* record = event ? dataOf<KnockoutUserContract>(*event) : nullptr;
    auto notifications = injector_.tryGetInstance<ITourneyNotifications>();
    auto users = injector_.tryGetInstance<UserService>();
    if (!record || !notifications || !users) {
        return;
    }
    auto loser = users->getOrCreateUserBaseModel(record->guidLoser.value_or(""));
    if (!loser) {
        logger_->warn("no user for the knocked-out guid: {0}", record->guidLoser.value_or(""));
        return;
    }
    notifications->addKnockOutPlayer(loser, record->knockoutBonus);
}

TakePlaceIsTourneyComingGuard::TakePlaceIsTourneyComingGuard(inject::Injector& injector)
    : tourneys_(injector.getInstance<SnGTourneyGameService>()) {}

// Adds no condition of its own: the service's answer is the guard's answer.
bool TakePlaceIsTourneyComingGuard::approve() {
    return tourneys_->approveTourneyIsComing();
}

// Wraps another implementation: the two tourney steps are handled here and the other calls go to
// next_ without a null check, so next must be set. The injector is kept by reference and must
// outlive this object.
TourneyHandFlow::TourneyHandFlow(inject::Injector& injector, std::shared_ptr<table::IHandFlowServices> next)
    : injector_(injector), next_(std::move(next)) {}

// The payload has the type that the command's constructor asks the injector for, which is how the
// command finds its game. The callback holds its own copy of done, since the reply can come after
// this method has returned.
void TourneyHandFlow::getTourneyBlinds(const std::shared_ptr<table::PokerGameModel>& model, Done done) {
    injector_.getInstance<inject::DirectCommandMap>()
        ->map<GetTourneyBlindsCommand>()
        .withPayload<table::PokerGameModel>(model)
        .withCompleteCallback([done](const inject::CommandOutcome& outcome) { done(outcome.success); })
        .execute();
}

// Works like getTourneyBlinds, with the command that sets the start time.
void TourneyHandFlow::getTimeStartTourney(const std::shared_ptr<table::PokerGameModel>& model, Done done) {
    injector_.getInstance<inject::DirectCommandMap>()
        ->map<GetTimeStartTourneyCommand>()
        .withPayload<table::PokerGameModel>(model)
        .withCompleteCallback([done](const inject::CommandOutcome& outcome) { done(outcome.success); })
        .execute();
}

}  // namespace qx::tourney
