#pragma once

#include "table/session/blinds/IGameInfoService.h"

namespace qx::table {

class GameInfoService final : public IGameInfoService {
public:
    void setBlindsConfigModel(const std::vector<BlindModel>& blinds) override;
    bool blindsAvailable() const override { return available_; }
    const StakeLevels& stakeLevels() const override { return levels_; }
    const std::vector<BlindModel>& blinds() const override { return kept_; }

private:
    StakeLevels levels_;
    std::vector<BlindModel> kept_;
    bool available_ = false;
};

}  // namespace qx::table
