#pragma once

#include <memory>
#include <vector>

#include "core/utils/Random.h"
#include "table/session/table/TableModel.h"

namespace qx::table {

// A room's list after a load: shuffled, occupied tables first in that order, then the
// empty ones the player can afford (minDeposit up to the balance), highest first, then
// the rest, lowest first. Equal deposits keep the shuffled order.
void orderRoomTables(std::vector<std::unique_ptr<TableModel>>& tables, double balance, Random& random);

}  // namespace qx::table
