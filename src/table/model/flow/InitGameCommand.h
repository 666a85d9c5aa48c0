#pragma once

#include "table/model/flow/HandSequence.h"

namespace qx::table {

// The first drawing of an entered table: seats, dealer, pots, board, own best
// hand and the video checks; on success the awards of a showdown under way and
// the background-leave watch. Payload: the table game model.
class InitGameCommand final : public HandSequence {
public:
    explicit InitGameCommand(inject::Injector& injector);
    void execute() override;

protected:
    void addSteps() override;
    void completed(const inject::CommandOutcome& outcome) override;

private:
    std::shared_ptr<class IHandFlowServices> services_;
};

}  // namespace qx::table
