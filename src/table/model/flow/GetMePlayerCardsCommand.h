#pragma once

#include "base/RetryingCommand.h"
#include "table/model/flow/TableStep.h"

namespace qx::table {

// Fetches the own pocket cards; up to three requests.
class GetMePlayerCardsCommand final : public RetryingCommand, TableStep {
public:
    explicit GetMePlayerCardsCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    std::shared_ptr<IPlayerActionService> service_;
    std::shared_ptr<IPokerUserService> users_;
};

}  // namespace qx::table
