/*
 * Registers the player at a tourney table and reports the result to the listener that came with
 * the event. execute takes the command's own mapping out, executeInternal sends an attempt, and
 * finish, run as the complete callback, reports a failure and maps the command back. The handlers
 * share refusal_, the status the server refused with, and timedOut_, which decides whether an
 * already-registered refusal is final or goes on to validateRepeat.
 */
#include "tourney/service/RegisterSnGCommand.h"

#include "platform/inject/CommandMap.h"
#include "server/IResponder.h"
#include "table/model/game/PokerGameModel.h"
#include "table/session/table/TableService.h"
#include "tourney/model/RegistrationRecords.h"
#include "tourney/model/TourneyVocabulary.h"
#include "tourney/service/RequestReplies.h"
#include "tourney/service/SnGTourneyGameService.h"
#include "tourney/service/TourneyService.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::tourney {

RegisterSnGCommand::RegisterSnGCommand(inject::Injector& injector)
    : service_(injector.getInstance<TourneyService>()),
      commands_(injector.getInstance<inject::CommandMap>()),
      logger_(injector.getInstance<logging::ILogger>()),
      data_(eventData<RegisterSnGData>(injector)) {
    setLimit(LIMIT);
    if (auto me = injector.tryGetInstance<UserApplicationModel>()) {
        globalUserId_ = me->globalUserId();
    }
    // Registered before anything can complete, so even the early exit in execute for a missing
    // table puts the mapping back.
    registerCompleteCallback([this](const inject::CommandOutcome& outcome) { finish(outcome.success); });
}

void RegisterSnGCommand::execute() {
    commands_->unmap(TourneyEvent::ON_SNG_REGISTER).fromCommand<RegisterSnGCommand>();
    if (!data_.tableModel) {
        dispatchComplete(false);
        return;
    }
    ExecuteLimitCommand::execute();
}

void RegisterSnGCommand::executeInternal() {
    const int tableId = data_.tableModel->id();
    auto responder = retryingResponder(
        [this](const server::Result& data) {
            const auto* record = data.get<RegisterTourneyContract>();
            if (!record || !record->status) {
                logger_->error("register result error, tableId: {0}", data_.tableModel->id());
                // An unreadable reply does not tell whether the seat was given, so it costs an
                // attempt instead of ending the command.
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
            // Kept for finish, which hands it to the listener as the reason.
            refusal_ = record->status;
            // An attempt that timed out may have registered the player: the server
            // then refuses the repeat, and only a validation tells which table
            // holds the seat.
            if (*record->status == TourneyRegisterStatus::ERROR_ALREADY_REGISTER && timedOut_) {
                // Reached when, say, attempt 1 times out and attempt 2 is refused as registered;
                // the same refusal on attempt 1 fails at once.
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

void RegisterSnGCommand::validateRepeat() {
    const int tableId = data_.tableModel->id();
    const auto refuse = [this] { dispatchComplete(false); };
    auto responder = server::Responder::make(
        guarded([this, tableId](const server::Result& data) {
            const auto* record = data.get<TourneyValidateContract>();
            // A registration held at table 7 does not vouch for table 9: a guid and a matching
            // gameTableId are both needed to turn the refusal into success.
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

void RegisterSnGCommand::finish(bool success) {
    if (!success && data_.tableModel) {
        // refusal_ is empty here when the failure was an error, a time-out or an unreadable reply.
        if (auto listener = data_.listener.lock()) {
            listener->onErrorTourneyRegisterHandler(*data_.tableModel, refusal_);
        }
    }
    commands_->map(TourneyEvent::ON_SNG_REGISTER).toCommand<RegisterSnGCommand>();
}

}  // namespace qx::tourney
