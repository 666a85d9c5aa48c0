/*
 * Asks the hand flow services for the tourney blinds and passes their success flag on as the
 * result of the step.
 */
#include "table/model/flow/TourneyBlindsStep.h"

#include "table/model/flow/TableServices.h"

namespace qx::table {

TourneyBlindsStep::TourneyBlindsStep(inject::Injector& injector)
    : AsyncTableStep(injector), services_(injector.getInstance<IHandFlowServices>()) {}

void TourneyBlindsStep::execute() {
    services_->getTourneyBlinds(model_, guarded([this](bool success) { dispatchComplete(success); }));
}

}  // namespace qx::table
