/*
 * Passes the table model to the hand flow service for its connection check and ends without
 * reading a result.
 */
#include "table/model/flow/CheckConnectionStatusStep.h"

#include "table/model/flow/TableServices.h"

namespace qx::table {

CheckConnectionStatusStep::CheckConnectionStatusStep(inject::Injector& injector)
    : TableStep(injector), services_(injector.getInstance<IHandFlowServices>()) {}

void CheckConnectionStatusStep::execute() {
    services_->checkConnectionStatusOnVideoGame(model_);
}

}  // namespace qx::table
