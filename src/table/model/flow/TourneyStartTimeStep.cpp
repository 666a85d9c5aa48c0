/*
 * Asks the hand flow services for the tourney's start time and passes their success flag on as the
 * step's result.
 */
#include "table/model/flow/TourneyStartTimeStep.h"

#include "table/model/flow/TableServices.h"

namespace qx::table {

TourneyStartTimeStep::TourneyStartTimeStep(inject::Injector& injector)
    : AsyncTableStep(injector), services_(injector.getInstance<IHandFlowServices>()) {}

void TourneyStartTimeStep::execute() {
    services_->getTimeStartTourney(model_, guarded([this](bool success) { dispatchComplete(success); }));
}

}  // namespace qx::table
