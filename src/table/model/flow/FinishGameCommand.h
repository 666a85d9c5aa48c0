#pragma once

#include "table/model/flow/HandSequence.h"

namespace qx::table {

// "finish_game": the awards, pots without winners to the croupier, cards back.
class FinishGameCommand final : public HandSequence {
public:
    explicit FinishGameCommand(inject::Injector& injector);

protected:
    void addSteps() override;
};

}  // namespace qx::table
