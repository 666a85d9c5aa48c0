#pragma once

#include "table/model/flow/HandSequence.h"

namespace qx::table {

// "round_complete": bets into the pots, refunded chips back to their owner.
class RoundCompleteCommand final : public HandSequence {
public:
    explicit RoundCompleteCommand(inject::Injector& injector);

protected:
    void addSteps() override;

private:
    PotContractListPtr pots_;
    std::optional<PotContract> refund_;
};

}  // namespace qx::table
