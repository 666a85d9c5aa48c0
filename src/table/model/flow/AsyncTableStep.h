#pragma once

#include <memory>

#include "core/time/IDelayedCall.h"
#include "platform/inject/Command.h"
#include "table/model/flow/TableStep.h"

namespace qx::table {

// A step that ends later; a pending delayed call is dropped on cancel.
class AsyncTableStep : public inject::AsyncCommand, protected TableStep {
public:
    explicit AsyncTableStep(inject::Injector& injector);
    ~AsyncTableStep() override;
    void cancel() override;

protected:
    // Completes with success after the delay (logging "complete").
    void completeAfter(double seconds);

    std::shared_ptr<IDelayedCall> delayedCall_;
};

}  // namespace qx::table
