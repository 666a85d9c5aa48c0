/*
 * Ends a step after a delay instead of at once: completeAfter registers a call under this object's
 * address, and both cancel and the destructor use that key to drop it, so a pending completion
 * dies with the step.
 */
#include "table/model/flow/AsyncTableStep.h"

namespace qx::table {

AsyncTableStep::AsyncTableStep(inject::Injector& injector)
    : TableStep(injector), delayedCall_(injector.getInstance<IDelayedCall>()) {}

AsyncTableStep::~AsyncTableStep() {
    delayedCall_->killDelayedCalls(this);
}

void AsyncTableStep::cancel() {
    delayedCall_->killDelayedCalls(this);
    AsyncCommand::cancel();
}

void AsyncTableStep::completeAfter(double seconds) {
    delayedCall_->delayedCall(seconds, guarded([this] {
                                  log_->debug("complete");
                                  dispatchComplete(true);
                              }),
                              this);
}

}  // namespace qx::table
