#pragma once

#include <vector>

#include "table/session/blinds/BlindModel.h"
#include "table/session/blinds/StakeLevels.h"

namespace qx::table {

// The blinds of the run and the stake levels made from them.
class IGameInfoService {
public:
    virtual ~IGameInfoService() = default;
    virtual void setBlindsConfigModel(const std::vector<BlindModel>& blinds) = 0;
    virtual bool blindsAvailable() const = 0;
    virtual const StakeLevels& stakeLevels() const = 0;
    virtual const std::vector<BlindModel>& blinds() const = 0;
};

}  // namespace qx::table
