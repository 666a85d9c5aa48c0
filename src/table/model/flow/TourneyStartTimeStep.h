/*
 * Declares the step that requests a tourney's start time through IHandFlowServices and ends with
 * its answer.
 */
#pragma once

#include "table/model/flow/AsyncTableStep.h"

namespace qx::table {

class TourneyStartTimeStep final : public AsyncTableStep {
public:
    explicit TourneyStartTimeStep(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<IHandFlowServices> services_;
};

}  // namespace qx::table
