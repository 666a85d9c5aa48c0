#pragma once

#include "table/model/flow/AsyncTableStep.h"

namespace qx::table {

// The tourney steps of the hand start, through the tourney feature.
class TourneyBlindsStep final : public AsyncTableStep {
public:
    explicit TourneyBlindsStep(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<IHandFlowServices> services_;
};

}  // namespace qx::table
