#include "table/session/blinds/GameInfoService.h"

namespace qx::table {

void GameInfoService::setBlindsConfigModel(const std::vector<BlindModel>& blinds) {
    kept_ = levels_.fill(blinds);
    available_ = true;
}

}  // namespace qx::table
