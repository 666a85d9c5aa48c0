/*
 * Puts a player back at a table, at start-up or after a reconnect, by running sequences of steps
 * over one fresh game model. The loading step fills that model and the join step runs only if it
 * then holds a table, so the steps share state through the payload rather than through results.
 * The two outer sequences take the enter-game mapping away in their constructors and give it back
 * in dispatchComplete, before they report completion. The inner rebuild tells its parent about
 * failure through a shared bool, which decides whether the old table is destroyed and the lobby
 * created.
 */
#include "table/session/restore/RestoreCommands.h"

#include "base/ApplicationEvent.h"
#include "core/events/EventDataOf.h"
#include "core/events/IQXEventDispatcher.h"
#include "platform/inject/CommandMap.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/inject/RelaxedEventMap.h"
#include "table/model/flow/PokerGameModelWrapper.h"
#include "table/session/entry/EntryCommands.h"
#include "table/session/game/SessionNeighbours.h"
#include "table/session/join/CreateGameCommand.h"
#include "table/session/join/SessionGuards.h"
#include "table/session/table/TableFactory.h"
#include "table/session/table/TableService.h"
#include "table/session/teardown/TeardownCommands.h"

namespace qx::table {
namespace {

// The logger is asked for with T as the injection target, since these constructors fetch it on
// behalf of their own class.
template <class T>
logging::LoggerPtr loggerOf(inject::Injector& injector) {
    return injector.getInstanceFor<logging::ILogger>(inject::InjectionTarget(typeid(T)));
}

// Needs a matching mapEnterGame in the caller's dispatchComplete. It runs from constructors, so
// the event loses its command as soon as a sequence is built, not when it starts.
void unmapEnterGame(inject::Injector& injector) {
    injector.getInstance<inject::CommandMap>()
        ->unmap(EnterGameEvent::ENTER_GAME)
        .fromCommand<EnterGameCommand>();
}

// Returns a check that reads the model when it is called. The model is still new when the steps
// are added, so testing it there would miss the table that an earlier step loads. The captured
// shared pointer also keeps the model alive for the guard.
inject::GuardCheck hasTable(const PokerGameModelPtr& model) {
    return [model](inject::Injector&) { return model->tableNotNull(); };
}

}  // namespace

RestoreGameCommand::RestoreGameCommand(inject::Injector& injector)
    : SequenceCommand(injector, Mode::StopAtFirstFailure),
      model_(newPokerGameModel(injector)),
      logger_(loggerOf<RestoreGameCommand>(injector)) {
    unmapEnterGame(injector);
    // Both payloads are the same object: this step fills the model and CreateGameCommand joins
    // with it.
    addStep<TakeCurrentTableCommand>().withPayload<PokerGameModel>(model_);
    addStep<CreateGameCommand>().withPayload<PokerGameModel>(model_).withGuard(hasTable(model_));
    addStep<DisposeLobbyAssetsStep>().withGuard(hasTable(model_));
}

void RestoreGameCommand::dispatchComplete(bool success, std::any data, async::Error error) {
    // A completion that arrives when the command is not running is dropped, so it neither discards
    // the model nor maps the event a second time.
    if (!isRunning()) {
        return;
    }
    logger_->info("complete, success: {0}", success);
    if (!success) {
        discardFailedJoin(injector(), model_);
    }
    // Mapped back before the base class reports completion, so that code reacting to the result
    // can already enter a game.
    mapEnterGame(*injector().getInstance<inject::CommandMap>());
    SequenceCommand::dispatchComplete(success, std::move(data), std::move(error));
    checkSngTable(injector());
}

RestoreGameAfterReconnectCommand::RestoreGameAfterReconnectCommand(inject::Injector& injector)
    : SequenceCommand(injector, Mode::RunEveryStep),
      logger_(loggerOf<RestoreGameAfterReconnectCommand>(injector)) {
    unmapEnterGame(injector);
    addStep<ValidateRegisterSnGStep>();
    // The bool is shared with the child sequence, which writes its outcome there. It stays false
    // if the guard skips the rebuild.
    addStep<RestoreCurrentGameCommand>().withGuards<NeedCurrentPokerGameGuard>().withPayload<bool>(
        rebuildFailed_, RestoreCurrentGameCommand::FAILED);
}

void RestoreGameAfterReconnectCommand::dispatchComplete(bool success, std::any data, async::Error error) {
    if (!isRunning()) {
        return;
    }
    logger_->info("complete, success: {0}", success);
    inject::Injector& in = injector();
    // Sent on success and on failure alike, so the network error view does not outlive the
    // attempt.
    in.getInstance<IQXEventDispatcher>()->dispatchEventClassWith<ApplicationEvent>(
        ApplicationEvent::HIDE_NETWORK_ERROR_VIEW);
    mapEnterGame(*in.getInstance<inject::CommandMap>());
    if (!success) {
        const auto wrapper = in.getInstance<PokerGameModelWrapper>();
        // The overall result is not enough here: if only the registration step failed,
        // rebuildFailed_ is still false and the current table is kept.
        if (wrapper->pokerGameModel() && *rebuildFailed_) {
            // A table that could not be rebuilt is stale: it goes, and the server keeps the seat.
            in.getInstance<inject::DirectCommandMap>()
                ->map<DestroyCurrentPokerGameCommand>()
                .withPayload<bool>(true, DestroyCurrentPokerGameCommand::IGNORE_LEAVE_PLACE)
                .execute();
        }
        // Asked again because the block above may have removed the model. The lobby service is
        // optional, and without it no lobby is created.
        if (!wrapper->pokerGameModel()) {
            if (auto lobby = in.tryGetInstance<ILobbyService>()) {
                lobby->createLobby();
            }
        }
    }
    SequenceCommand::dispatchComplete(success, std::move(data), std::move(error));
    checkSngTable(in);
}

RestoreCurrentGameCommand::RestoreCurrentGameCommand(inject::Injector& injector)
    : SequenceCommand(injector, Mode::StopAtFirstFailure),
      model_(newPokerGameModel(injector)),
      failed_(injector.tryGetInstance<bool>(FAILED)),
      logger_(loggerOf<RestoreCurrentGameCommand>(injector)) {
    PokerGameModelPtr old;
    auto relaxed = injector.getInstance<inject::RelaxedEventMap>();
    // The listener is unmapped right after mapping, so old can be filled only while
    // mapRelaxedListener itself runs. It captures a local by reference and must not stay mapped
    // beyond this constructor.
    const auto id = relaxed->mapRelaxedListener(ApplicationEvent::CREATE_GAME, [&old](events::Event& e) {
        if (const auto* joined = dataOf<PokerGameModelPtr>(e)) {
            old = *joined;
        }
    });
    relaxed->unmapRelaxedListener(ApplicationEvent::CREATE_GAME, id);
    // The new model would otherwise lose the player's rebuy amounts, as nothing else here carries
    // them over from the old one.
    if (old) {
        model_->setAutoReBuyAmount(old->autoReBuyAmount());
        model_->setDelayReBuyAmount(old->delayReBuyAmount());
    }
    const auto& current = injector.getInstance<PokerGameModelWrapper>()->pokerGameModel();
    // Read now, before the destroy step can remove the current model. The id is 0 when there is no
    // current game or it has no table.
    const std::int32_t tableId = current && current->tableNotNull() ? current->tableId() : 0;
    addStep<RestoreCurrentTableCommand>().withPayload<PokerGameModel>(model_).withPayload<std::int32_t>(
        tableId, "tableId");
    // Placed after the load and before the join: if loading fails, the sequence stops and the old
    // table is still there for the parent to deal with.
    addStep<DestroyCurrentPokerGameCommand>()
        .withPayload<bool>(true, DestroyCurrentPokerGameCommand::IGNORE_LEAVE_PLACE)
        .withGuards<NeedCurrentPokerGameGuard>();
    // The guard also records in joining_ whether the join was reached with a table, which
    // dispatchComplete needs for its cleanup.
    addStep<CreateGameCommand>().withPayload<PokerGameModel>(model_).withGuard(
        [this](inject::Injector&) { return joining_ = model_->tableNotNull(); });
}

void RestoreCurrentGameCommand::dispatchComplete(bool success, std::any data, async::Error error) {
    if (!isRunning()) {
        return;
    }
    logger_->debug("complete, success: {0}", success);
    // Set before the base class reports completion, because the parent sequence reads it in its
    // own dispatchComplete. The pointer is null when no payload was given.
    if (failed_) {
        *failed_ = !success;
    }
    // A load that failed earlier leaves joining_ false, and then there is no join to discard.
    if (!success && joining_) {
        discardFailedJoin(injector(), model_);
    }
    SequenceCommand::dispatchComplete(success, std::move(data), std::move(error));
}

RestoreCurrentTableCommand::RestoreCurrentTableCommand(inject::Injector& injector)
    : model_(injector.getInstance<PokerGameModel>()),
      tableId_(*injector.getInstance<std::int32_t>("tableId")),
      tables_(injector.getInstance<ITableService>()),
      factory_(injector.getInstance<ITableFactory>()),
      user_(injector.getInstance<ISessionUser>()),
      logger_(loggerOf<RestoreCurrentTableCommand>(injector)) {
    setLimit(ATTEMPTS);
}

void RestoreCurrentTableCommand::executeInternal() {
    auto responder = retryingResponder(
        [this](const server::Result& data) {
            const auto* wrapper = data.get<TableContractWrapper>();
            // A result without a table goes through dispatchFail and counts as a failed attempt,
            // unlike the refusal further down, which ends the command.
            if (!wrapper || !wrapper->table) {
                logger_->error("result with error: {0}", data.toString());
                dispatchFail();
                return;
            }
            const TableContract& record = *wrapper->table;
            // A REGULAR table passes whatever its tourney status; a record of another type passes
            // only with TOURNEY_STARTED.
            const bool accepted = record.gameType == "REGULAR" || record.tourneyStatus == "TOURNEY_STARTED";
            try {
                if (accepted) {
                    model_->initGame(factory_->getTableByContract(record), user_->isVIP());
                }
            } catch (const std::exception& e) {
                logger_->error("refused table: {0}", e.what());
            }
            // Catches both a record that was not accepted and one whose creation threw, since
            // either leaves the model without a table. It completes with false directly, as the
            // record itself was refused.
            if (!model_->tableNotNull()) {
                logger_->error("complete, invalid table model {0}", tableId_);
                dispatchComplete(false);
                return;
            }
            logger_->debug("complete, tableId {0}", tableId_);
            dispatchComplete(true);
        },
        [this](const server::OperationError& e) {
            // Only logs, as does the time-out handler; neither completes the command here.
            logger_->error("error: {0}, tableId: {1}", e.toString(), tableId_);
        },
        [this] { logger_->error("time out"); });
    tables_->getTableById(tableId_, std::move(responder), TIME_OUT_SECONDS);
}

ValidateRegisterSnGStep::ValidateRegisterSnGStep(inject::Injector& injector)
    : tourneys_(injector.getInstance<ISnGTourneyGameService>()) {}

void ValidateRegisterSnGStep::execute() {
    // The service's answer becomes the step's result unchanged.
    tourneys_->validateRegisterSnG(guarded([this](bool success) { dispatchComplete(success); }));
}

}  // namespace qx::table
