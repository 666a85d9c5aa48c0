/*
 * Builds the steps that close a betting round from the pots and refund of the triggering event.
 * The constructor only stores them; addSteps() decides what is added and which guard decides
 * whether a step runs.
 */
#include "table/model/flow/RoundCompleteCommand.h"

#include "core/events/EventDataOf.h"
#include "table/model/flow/CollectBetsCommand.h"
#include "table/model/flow/PutGeneralPotsCommand.h"
#include "table/model/flow/RefundChipsCommand.h"

namespace qx::table {

RoundCompleteCommand::RoundCompleteCommand(inject::Injector& injector)
    : HandSequence(injector, modelOfHandEvent(injector)) {
    // With other event data both fields stay empty, so the pot guard refuses and no refund step is
    // added.
    if (const auto* data = dataOf<RoundCompleteData>(*injector.getInstance<events::Event>())) {
        pots_ = data->pots;
        refund_ = data->refund;
    }
}

void RoundCompleteCommand::addSteps() {
    log_->debug("execute, " + ids());
    addTableStep<CollectBetsCommand>().withGuard(modelGuard([](PokerGameModel& m) {
        for (const auto& p : m.pokerPlayers()) {
            if (p->bet() > 0) {
                return true;
            }
        }
        return false;
    }));
    // The guard passes when at least one pot is new to the table or needs an update; a null or
    // empty list leaves nothing to place.
    addTableStep<PutGeneralPotsCommand>()
        .withPayload<bool>(true, "animate")
        .withGuard([model = model_, pots = pots_](inject::Injector&) {
            if (!pots) {
                return false;
            }
            for (const auto& pot : *pots) {
                if (!model->potsModel().hasPotById(pot.id) || model->potsModel().updateNeeded(pot)) {
                    return true;
                }
            }
            return false;
        });
    if (refund_) {
        addTableStep<RefundChipsCommand>().withPayload<PotContract>(*refund_, "refund");
    }
}

}  // namespace qx::table
