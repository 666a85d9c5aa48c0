/*
 * Holds the blinds and stake levels in memory, empty until setBlindsConfigModel stores the first
 * set.
 */
#pragma once

#include "platform/inject/Injector.h"
#include "table/session/blinds/IGameInfoService.h"

namespace qx::server {
class IGameProvider;
}

namespace qx::table {

class GameInfoService final : public IGameInfoService {
public:
    static constexpr double TIME_OUT_SECONDS = 5;

    explicit GameInfoService(std::shared_ptr<server::IGameProvider> provider);
    explicit GameInfoService(inject::Injector& injector);

    std::shared_ptr<server::IRequest> getTableBlinds(std::shared_ptr<server::IResponder> responder) override;
    void setBlindsConfigModel(const std::vector<BlindModel>& blinds) override;
    bool blindsAvailable() const override { return available_; }
    // Both this and blinds() return references to members, so a later setBlindsConfigModel changes
    // what a holder sees; copy what has to stay stable.
    const StakeLevels& stakeLevels() const override { return levels_; }
    const std::vector<BlindModel>& blinds() const override { return kept_; }

private:
    std::shared_ptr<server::IGameProvider> provider_;
    StakeLevels levels_;
    // Only the blinds fill kept, so it can be shorter than the list passed in.
    std::vector<BlindModel> kept_;
    bool available_ = false;
};

}  // namespace qx::table
