#pragma once

#include "table/model/flow/HandSequence.h"

namespace qx::table {

// "end_game": the table cleared, then the low-chips notice, rebuy and statistics.
class EndGameCommand final : public HandSequence {
public:
    explicit EndGameCommand(inject::Injector& injector);

protected:
    void addSteps() override;
    void completed(const inject::CommandOutcome& outcome) override;

private:
    std::shared_ptr<class ICurrencyService> currency_;
    std::shared_ptr<class IHandFlowServices> services_;
};

}  // namespace qx::table
