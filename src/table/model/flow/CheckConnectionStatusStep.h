/*
 * Declares a step that takes its service at construction, so execute needs no lookup and no
 * arguments.
 */
#pragma once

#include "table/model/flow/TableStep.h"

namespace qx::table {

class CheckConnectionStatusStep final : public inject::ICommand, TableStep {
public:
    explicit CheckConnectionStatusStep(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<IHandFlowServices> services_;
};

}  // namespace qx::table
