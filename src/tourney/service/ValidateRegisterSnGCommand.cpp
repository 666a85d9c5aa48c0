/*
 * Checks with the server whether the user still holds a sit-and-go registration, and restores its
 * table if so. The sequence runs two requests that share one holder: the first stores the
 * registration record, and the second reads the table id from it and stores the rebuilt model.
 * When the sequence ends, the presence of that model decides which validation result the tourney
 * service receives.
 */
#include "tourney/service/ValidateRegisterSnGCommand.h"

#include "platform/inject/CommandMap.h"
#include "table/model/game/PokerGameModel.h"
#include "table/session/table/TableFactory.h"
#include "table/session/table/TableService.h"
#include "tourney/model/RegistrationRecords.h"
#include "tourney/service/RequestReplies.h"
#include "tourney/service/SnGTourneyGameService.h"
#include "tourney/service/TourneyService.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::tourney {

// Both steps get the same holder as payload, so the second sees what the first wrote. A failure in
// the first step stops the sequence before any table is requested.
ValidateRegisterSnGCommand::ValidateRegisterSnGCommand(inject::Injector& injector)
    : SequenceCommand(injector, Mode::StopAtFirstFailure),
      tourneys_(injector.getInstance<SnGTourneyGameService>()) {
    addStep<ValidateRegisterSnGByRoomCommand>().withPayload(holder_);
    // The holder is still empty while the sequence is being built, so the guard reads it through
    // the captured pointer when it is called. A record without a guid means there is no table to
    // restore.
    addStep<RestoreSnGTableCommand>().withPayload(holder_).withGuard([holder = holder_](inject::Injector&) {
        return holder->tourneyContract && holder->tourneyContract->guid.has_value();
    });
    // First, so the registration is settled before whoever waits for this
    // command.
    registerCompleteCallback([holder = holder_, tourneys = tourneys_](const inject::CommandOutcome&) {
        // Looks at the holder and not at the outcome, so a failed request, a skipped restore and a
        // table of another kind all end as "without tourney".
        if (holder->tourneyTableModel) {
            // Must come before the hand-over; in the reverse order it would run after the service
            // had been given the restored tourney.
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

void ValidateRegisterSnGByRoomCommand::executeInternal() {
    auto responder =
        requestReplies(*this, logger_, "validate", FailedReply::ByKind, [this](const server::Result& data) {
            const auto* record = data.get<TourneyValidateContract>();
            if (!record) {
                logger_->error("validate result error");
                dispatchFail();
                return;
            }
            // Copied into the shared holder, because the restore step reads the record after this
            // reply has been handled.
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

void RestoreSnGTableCommand::executeInternal() {
    // Read at execution, since the first step has to fill the holder beforehand. The 0 covers a
    // run without a record, which the sequence's guard rules out.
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
                // The cast gives null for a table that is not a tourney table, which the sequence
                // then treats as no registration.
                holder_->tourneyTableModel = std::dynamic_pointer_cast<TourneyTableModel>(model);
            } catch (const std::exception& e) {
                // A record no model comes out of holds no registration either.
                logger_->error("restore table: {0}", e.what());
                holder_->tourneyTableModel.reset();
            }
            // Succeeds even without a model: the server did answer, so no further attempt is made.
            dispatchComplete(true);
        });
    request_ = tables_->getTableById(tableId, std::move(responder), TIME_OUT);
}

}  // namespace qx::tourney
