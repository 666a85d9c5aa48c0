#pragma once

#include <memory>
#include <vector>

#include "server/IResponder.h"
#include "server/operations/IRequest.h"
#include "table/session/blinds/BlindModel.h"
#include "table/session/blinds/StakeLevels.h"

namespace qx::table {

// The blinds of the run and the stake levels made from them.
class IGameInfoService {
public:
    virtual ~IGameInfoService() = default;
    // Asks the server's small blinds; the reply is a BlindsContract.
    virtual std::shared_ptr<server::IRequest> getTableBlinds(
        std::shared_ptr<server::IResponder> responder) = 0;
    virtual void setBlindsConfigModel(const std::vector<BlindModel>& blinds) = 0;
    virtual bool blindsAvailable() const = 0;
    virtual const StakeLevels& stakeLevels() const = 0;
    virtual const std::vector<BlindModel>& blinds() const = 0;
};

}  // namespace qx::table
