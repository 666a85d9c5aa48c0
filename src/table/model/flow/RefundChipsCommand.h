#pragma once

#include "table/model/flow/TableStep.h"

namespace qx::table {

// Sends the refunded chips back to an occupied seat; payload: the refund record.
class RefundChipsCommand final : public inject::ICommand, TableStep {
public:
    explicit RefundChipsCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<PotContract> refund_;
};

}  // namespace qx::table
