#pragma once

#include "table/model/flow/AsyncTableStep.h"

namespace qx::table {

// Lays the new board cards; with "animate" waits for "on_put_board_cards_complete".
class PutBoardCardsCommand final : public AsyncTableStep {
public:
    explicit PutBoardCardsCommand(inject::Injector& injector);
    void execute() override;
    void cancel() override;

private:
    bool animate_;
    events::ListenerId answer_ = 0;
};

}  // namespace qx::table
