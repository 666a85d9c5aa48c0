/*
 * Passes the step's model to the hand flow services and ends at once, without waiting for any
 * result.
 */
#include "table/model/flow/PrepareVideoServiceStep.h"

#include "table/model/flow/TableServices.h"

namespace qx::table {

PrepareVideoServiceStep::PrepareVideoServiceStep(inject::Injector& injector)
    : TableStep(injector), services_(injector.getInstance<IHandFlowServices>()) {}

void PrepareVideoServiceStep::execute() {
    services_->prepareVideoService(model_);
}

}  // namespace qx::table
