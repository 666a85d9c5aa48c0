/*
 * Passes the request for the small blinds to the game provider and turns the accepted blinds into
 * stake levels for later look-ups.
 */
#include "table/session/blinds/GameInfoService.h"

#include "server/providers/IGameProvider.h"

namespace qx::table {

GameInfoService::GameInfoService(std::shared_ptr<server::IGameProvider> provider)
    : provider_(std::move(provider)) {}

GameInfoService::GameInfoService(inject::Injector& injector)
    : GameInfoService(injector.getInstance<server::IGameProvider>()) {}

std::shared_ptr<server::IRequest> GameInfoService::getTableBlinds(
    std::shared_ptr<server::IResponder> responder) {
    return provider_->getTableBlinds()
        .addResponder(std::move(responder))
        .setResultClassType<BlindsContract>()
        .timeOut(TIME_OUT_SECONDS)
        .execute();
}

// The flag is set whatever fill keeps, so callers must pass at least one blind that reaches
// ROOM_MIN_BLIND; GetTableBlindsCommand checks this through blindModelsFromContract.
void GameInfoService::setBlindsConfigModel(const std::vector<BlindModel>& blinds) {
    kept_ = levels_.fill(blinds);
    available_ = true;
}

}  // namespace qx::table
