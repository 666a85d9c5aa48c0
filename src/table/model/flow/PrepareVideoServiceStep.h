/*
 * Declares a synchronous step that keeps the hand flow services from construction until execute
 * uses them.
 */
#pragma once

#include "table/model/flow/TableStep.h"

namespace qx::table {

class PrepareVideoServiceStep final : public inject::ICommand, TableStep {
public:
    explicit PrepareVideoServiceStep(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<IHandFlowServices> services_;
};

}  // namespace qx::table
