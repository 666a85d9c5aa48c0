#pragma once

#include "table/model/game/PokerGameModel.h"

namespace qx::table {

// The data of "on_take_place" and "on_restore_reserved_place".
struct TakePlaceData {
    int placeIndex = 0;
    PokerGameModelPtr pokerGameModel;
};

}  // namespace qx::table
