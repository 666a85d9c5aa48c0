#pragma once

#include <limits>

#include "server/records/Record.h"
#include "table/model/records/TourneyContracts.h"

// What the sit-and-go feature's wire records share. An absent real stays NaN, an absent
// int 0, an absent text none, unless a record says otherwise.
namespace qx::tourney {

namespace records = server::records;

using table::FinishTourneyContract;
using table::KnockoutUserContract;
using table::TourneyPlayersCountContract;
using table::TourneyStatusContract;

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace qx::tourney
