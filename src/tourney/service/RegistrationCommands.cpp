/*
 * Carries a tourney registration through its life: registering, deregistering, validating what the
 * server holds, restoring its table, taking the place and dropping the local table. The register
 * and deregister commands copy their data through eventData and take their own mapping out while
 * they run. The validation sequence passes one holder from step to step, and its complete callback
 * reads the outcome from that holder. Server requests go out through the services with a time-out,
 * whereas the logout step waits for events on the bus.
 */
#include "tourney/service/RegistrationCommands.h"

#include "core/events/EventDataOf.h"
#include "core/events/IQXEventDispatcher.h"
#include "platform/inject/CommandMap.h"
#include "server/IResponder.h"
#include "table/model/game/PokerGameModel.h"
#include "table/session/table/TableFactory.h"
#include "table/session/table/TableService.h"
#include "tourney/model/TourneyVocabulary.h"
#include "tourney/service/RequestReplies.h"
#include "tourney/service/SnGTourneyGameService.h"
#include "tourney/service/TourneyService.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::tourney {

namespace {

// Copies the payload of the injected event, so the command does not depend on the event's
// lifetime. With no event, or with a payload that is not a T, it returns a default T{}; a register
// command left without a tableModel then fails at once.
template <class T>
T eventData(inject::Injector& injector) {
    const auto event = injector.tryGetInstance<events::Event>();
    const T* data = event ? dataOf<T>(*event) : nullptr;
    return data ? *data : T{};
}

}  // namespace

RegisterSnGCommand::RegisterSnGCommand(inject::Injector& injector)
    : service_(injector.getInstance<TourneyService>()),
      commands_(injector.getInstance<inject::CommandMap>()),
      logger_(injector.getInstance<logging::ILogger>()),
      data_(eventData<RegisterSnGData>(injector)) {
    setLimit(LIMIT);
    if (auto me = injector.tryGetInstance<UserApplicationModel>()) {
        globalUserId_ = me->globalUserId();
    }
    // finish is where the mapping comes back, so it hangs on the outcome and not on a particular
    // reply path.
    registerCompleteCallback([this](const inject::CommandOutcome& outcome) { finish(outcome.success); });
}

void RegisterSnGCommand::execute() {
    // The mapping goes out before the tableModel check, since finish maps the command again on
    // that path too.
    commands_->unmap(TourneyEvent::ON_SNG_REGISTER).fromCommand<RegisterSnGCommand>();
    if (!data_.tableModel) {
        dispatchComplete(false);
        return;
    }
    ExecuteLimitCommand::execute();
}

// Sends one attempt. An OK status settles the command, an unreadable reply costs an attempt, and a
// time-out is remembered in timedOut_ for the attempt that follows. A refusal fails the command,
// except that an already-registered one after a time-out leaves the outcome to validateRepeat.
void RegisterSnGCommand::executeInternal() {
    const int tableId = data_.tableModel->id();
    auto responder = retryingResponder(
        [this](const server::Result& data) {
            const auto* record = data.get<RegisterTourneyContract>();
            if (!record || !record->status) {
                logger_->error("register result error, tableId: {0}", data_.tableModel->id());
                dispatchFail();
                return;
            }
            if (*record->status == TourneyRegisterStatus::OK_STATUS) {
                if (auto listener = data_.listener.lock()) {
                    listener->onCompleteTourneyRegisterHandler(*data_.tableModel->clone());
                }
                dispatchComplete(true);
                return;
            }
            logger_->warn("register refused: {0}", *record->status);
            refusal_ = record->status;
            // An attempt that timed out may have registered the player: the server then
            // refuses the repeat, and only a validation tells which table holds the seat.
            if (*record->status == TourneyRegisterStatus::ERROR_ALREADY_REGISTER && timedOut_) {
                validateRepeat();
                return;
            }
            dispatchComplete(false);
        },
        [this](const server::OperationError& error) {
            logger_->error("register error: {0}", error.errorID());
        },
        [this] {
            logger_->error("register time out, tableId: {0}", data_.tableModel->id());
            timedOut_ = true;
        },
        // Whatever the error, it costs one attempt.
        {.connectionEndsAtOnce = false});
    request_ = service_->registerSnG(tableId, std::move(responder), TIME_OUT);
}

// Asks the server which table holds the player's registration, with no further register attempt.
// For table 42, a reply with a guid and gameTableId 42 completes with success; another id, no
// guid, an error or a time-out completes as failed, with refusal_ still holding the status for the
// listener.
void RegisterSnGCommand::validateRepeat() {
    const int tableId = data_.tableModel->id();
    const auto refuse = [this] { dispatchComplete(false); };
    auto responder = server::Responder::make(
        guarded([this, tableId](const server::Result& data) {
            const auto* record = data.get<TourneyValidateContract>();
            if (record && record->guid && record->gameTableId == tableId) {
                logger_->info("registration held at {0}: accepted", tableId);
                refusal_.reset();
                if (auto listener = data_.listener.lock()) {
                    listener->onCompleteTourneyRegisterHandler(*data_.tableModel->clone());
                }
                dispatchComplete(true);
                return;
            }
            dispatchComplete(false);
        }),
        guarded([refuse](const server::OperationError&) { refuse(); }), guarded([refuse] { refuse(); }));
    request_ = service_->validateRegistrationSnG(globalUserId_, std::move(responder), TIME_OUT);
}

// Tells the listener of a failure before the command is mapped again. Without a tableModel the
// listener is skipped, as its handler takes a reference to that model.
void RegisterSnGCommand::finish(bool success) {
    if (!success && data_.tableModel) {
        if (auto listener = data_.listener.lock()) {
            listener->onErrorTourneyRegisterHandler(*data_.tableModel, refusal_);
        }
    }
    commands_->map(TourneyEvent::ON_SNG_REGISTER).toCommand<RegisterSnGCommand>();
}

DeregisterSnGCommand::DeregisterSnGCommand(inject::Injector& injector)
    : service_(injector.getInstance<TourneyService>()),
      commands_(injector.getInstance<inject::CommandMap>()),
      logger_(injector.getInstance<logging::ILogger>()),
      data_(eventData<DeregisterSnGData>(injector)) {
    setLimit(LIMIT);
    registerCompleteCallback([this](const inject::CommandOutcome& outcome) { finish(outcome.success); });
}

void DeregisterSnGCommand::execute() {
    commands_->unmap(TourneyEvent::ON_SNG_DEREGISTER).fromCommand<DeregisterSnGCommand>();
    ExecuteLimitCommand::execute();
}

void DeregisterSnGCommand::executeInternal() {
    auto responder = requestReplies(*this, logger_, "deregister, tableId: " + std::to_string(data_.tableId),
                                    FailedReply::Retried, [this](const server::Result&) {
                                        // The listener is held weakly: if it is gone, the command
                                        // still completes with success.
                                        if (auto listener = data_.listener.lock()) {
                                            listener->onCompleteTourneyDeregisterHandler(data_.tableId);
                                        }
                                        dispatchComplete(true);
                                    });
    request_ = service_->deregisterSnG(data_.tableId, std::move(responder), TIME_OUT);
}

// Maps the command back before it tells the listener, so a listener that dispatches the event
// again from its handler finds the mapping in place. Success is not reported here; the reply
// handler has already done so.
void DeregisterSnGCommand::finish(bool success) {
    commands_->map(TourneyEvent::ON_SNG_DEREGISTER).toCommand<DeregisterSnGCommand>();
    if (!success) {
        if (auto listener = data_.listener.lock()) {
            listener->onErrorTourneyDeregisterHandler();
        }
    }
}

// Runs two steps over one shared holder_: the first stores the contract, the second turns it into
// a table model. The guard skips the second step when the contract has no guid, and
// StopAtFirstFailure ends the sequence when the first step fails; in both cases no step fills
// tourneyTableModel and the callback reports no tourney.
ValidateRegisterSnGCommand::ValidateRegisterSnGCommand(inject::Injector& injector)
    : SequenceCommand(injector, Mode::StopAtFirstFailure),
      tourneys_(injector.getInstance<SnGTourneyGameService>()) {
    addStep<ValidateRegisterSnGByRoomCommand>().withPayload(holder_);
    // The guard owns a share of the holder and does not touch this; it reads the contract the
    // first step has stored by then.
    addStep<RestoreSnGTableCommand>().withPayload(holder_).withGuard([holder = holder_](inject::Injector&) {
        return holder->tourneyContract && holder->tourneyContract->guid.has_value();
    });
    // First, so the registration is settled before whoever waits for this command.
    registerCompleteCallback([holder = holder_, tourneys = tourneys_](const inject::CommandOutcome&) {
        if (holder->tourneyTableModel) {
            // The service drops its present tourney model before it is given the validated one.
            tourneys->destroyTourneyModel();
            tourneys->validateCompleteWithTourney(*holder);
        } else {
            tourneys->validateCompleteWithOutTourney();
        }
    });
}

void ValidateRegisterSnGCommand::execute() {
    SequenceCommand::execute();
}

ValidateRegisterSnGByRoomCommand::ValidateRegisterSnGByRoomCommand(inject::Injector& injector)
    : service_(injector.getInstance<TourneyService>()),
      holder_(injector.getInstance<ValidateSnGTourneyModel>()),
      logger_(injector.getInstance<logging::ILogger>()) {
    setLimit(LIMIT);
    if (auto me = injector.tryGetInstance<UserApplicationModel>()) {
        globalUserId_ = me->globalUserId();
    }
}

// Stores the contract in the holder, where the sequence's guard and the restore step read it. A
// reply with no contract costs an attempt; a contract without a guid is a valid answer and
// completes with success.
void ValidateRegisterSnGByRoomCommand::executeInternal() {
    auto responder =
        requestReplies(*this, logger_, "validate", FailedReply::ByKind, [this](const server::Result& data) {
            const auto* record = data.get<TourneyValidateContract>();
            if (!record) {
                logger_->error("validate result error");
                dispatchFail();
                return;
            }
            holder_->tourneyContract = *record;
            dispatchComplete(true);
        });
    request_ = service_->validateRegistrationSnG(globalUserId_, std::move(responder), TIME_OUT);
}

RestoreSnGTableCommand::RestoreSnGTableCommand(inject::Injector& injector)
    : tables_(injector.getInstance<table::ITableService>()),
      factory_(injector.getInstance<table::ITableFactory>()),
      holder_(injector.getInstance<ValidateSnGTourneyModel>()),
      logger_(injector.getInstance<logging::ILogger>()) {
    setLimit(LIMIT);
}

// Fetches the table named by the contract and leaves its model in the holder. Once a table record
// has arrived the step completes with success, even if no tourney model comes out of it; a reply
// without a table costs an attempt.
void RestoreSnGTableCommand::executeInternal() {
    const int tableId = holder_->tourneyContract ? holder_->tourneyContract->gameTableId : 0;
    auto responder = requestReplies(
        *this, logger_, "restore table", FailedReply::ByKind, [this](const server::Result& data) {
            const auto* wrapper = data.get<table::TableContractWrapper>();
            if (!wrapper || !wrapper->table) {
                logger_->error("restore table result error");
                dispatchFail();
                return;
            }
            try {
                std::shared_ptr<table::TableModel> model = factory_->getTableByContract(*wrapper->table);
                // The cast gives null for a table that is not a tourney table, which the
                // sequence's callback then treats as no registration.
                holder_->tourneyTableModel = std::dynamic_pointer_cast<TourneyTableModel>(model);
            } catch (const std::exception& e) {
                // A record no model comes out of holds no registration either.
                logger_->error("restore table: {0}", e.what());
                holder_->tourneyTableModel.reset();
            }
            dispatchComplete(true);
        });
    request_ = tables_->getTableById(tableId, std::move(responder), TIME_OUT);
}

DeregisterTourneyAfterLogoutCommand::DeregisterTourneyAfterLogoutCommand(inject::Injector& injector)
    : tourneys_(injector.getInstance<SnGTourneyGameService>()),
      bus_(injector.getInstance<IQXEventDispatcher>()) {}

// Both listeners go on before deregister is called, so an answer given within that call is not
// missed. The first event to come removes both, so the other cannot settle the command a second
// time.
void DeregisterTourneyAfterLogoutCommand::execute() {
    complete_ =
        bus_->addEventListener(TourneyEvent::ON_SNG_DEREGISTER_COMPLETE, guarded([this](events::Event&) {
                                   stopListening();
                                   dispatchComplete(true);
                               }));
    error_ = bus_->addEventListener(TourneyEvent::ON_SNG_DEREGISTER_ERROR, guarded([this](events::Event&) {
                                        stopListening();
                                        dispatchComplete(false);
                                    }));
    try {
        tourneys_->deregister();
    } catch (const std::exception& e) {
        // After a throw no answer is awaited, so the listeners come off before the exception is
        // passed on as the failure.
        stopListening();
        dispatchFailure(std::current_exception());
    }
}

void DeregisterTourneyAfterLogoutCommand::stopListening() {
    if (complete_ != 0) {
        bus_->removeEventListener(TourneyEvent::ON_SNG_DEREGISTER_COMPLETE, complete_);
        complete_ = 0;
    }
    if (error_ != 0) {
        bus_->removeEventListener(TourneyEvent::ON_SNG_DEREGISTER_ERROR, error_);
        error_ = 0;
    }
}

TakeSngPlaceCommand::TakeSngPlaceCommand(inject::Injector& injector)
    : service_(injector.getInstance<TourneyService>()),
      tourneys_(injector.getInstance<SnGTourneyGameService>()),
      logger_(injector.getInstance<logging::ILogger>()) {}

// Sends one request with no retry, and only when a registration is at hand. A result counts as
// success whatever it holds; an error or a time-out fails the command.
void TakeSngPlaceCommand::execute() {
    if (!tourneys_->isTourneyAvailable()) {
        logger_->error("take place: no registration");
        dispatchComplete(false);
        return;
    }
    const auto tableId = static_cast<std::uint32_t>(tourneys_->tableId());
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

DestroySngGameTableCommand::DestroySngGameTableCommand(inject::Injector& injector)
    : tourneys_(injector.getInstance<SnGTourneyGameService>()),
      game_(injector.tryGetInstance<table::PokerGameModel>()) {}

// game_ may be null, as tryGetInstance allows, and is passed on as it is; the empty callback
// discards the result.
void DestroySngGameTableCommand::execute() {
    tourneys_->destroySngGameTable(game_, [](bool) {});
}

}  // namespace qx::tourney
