#pragma once

#include "table/model/flow/AsyncTableStep.h"

namespace qx::table {

// Builds the awards of the pots and plays them through the award queue. Ends
// when the queue has played every award, or when the table is cleared after the
// hand meanwhile (the awards are gone then).
class RewardPlayersCommand final : public AsyncTableStep {
public:
    using AsyncTableStep::AsyncTableStep;
    void execute() override;
    void cancel() override;

private:
    void stopListening();
    events::ListenerId cleared_ = 0;
};

}  // namespace qx::table
