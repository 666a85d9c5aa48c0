#pragma once

#include "table/model/flow/HandSequence.h"

namespace qx::table {

// "round_start": the new board cards, then the own best hand.
class RoundStartCommand final : public HandSequence {
public:
    explicit RoundStartCommand(inject::Injector& injector);

protected:
    void addSteps() override;
    void completed(const inject::CommandOutcome& outcome) override;
};

}  // namespace qx::table
