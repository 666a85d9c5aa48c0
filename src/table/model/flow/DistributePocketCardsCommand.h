#pragma once

#include "table/model/flow/AsyncTableStep.h"

namespace qx::table {

// Deals each full hand of pocket cards with the table's schedule.
class DistributePocketCardsCommand final : public AsyncTableStep {
public:
    using AsyncTableStep::AsyncTableStep;
    void execute() override;
};

}  // namespace qx::table
