#pragma once

#include "table/model/flow/HandSequence.h"

namespace qx::table {

// "game_start": clear, dealer, own cards, deal, own best hand, tourney facts.
class GameStartCommand final : public HandSequence {
public:
    explicit GameStartCommand(inject::Injector& injector);

protected:
    void addSteps() override;
};

}  // namespace qx::table
