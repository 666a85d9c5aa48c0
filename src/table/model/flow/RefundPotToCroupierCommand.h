/*
 * Declares the step that sends pots without player indexes to the croupier.
 */
#pragma once

#include "table/model/flow/AsyncTableStep.h"

namespace qx::table {

class RefundPotToCroupierCommand final : public AsyncTableStep {
public:
    using AsyncTableStep::AsyncTableStep;
    void execute() override;
};

}  // namespace qx::table
