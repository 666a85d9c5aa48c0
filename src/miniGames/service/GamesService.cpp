/*
 * Builds each play's provider call as one chain of responder, result class where one is set, and
 * time limit, which execute() ends. Without a provider the responder gets its error inside the
 * call itself, before the method returns. The play flags stand apart: no request here reads or
 * sets them, so the caller has to take the flag before sending and give it back when the play
 * ends.
 */
#include "miniGames/service/GamesService.h"

#include "miniGames/model/cards/CardsPlay.h"
#include "server/OperationError.h"
#include "server/providers/IGameProvider.h"

namespace qx::miniGames {

namespace {

// True means the request is over and the caller must return, since provider_ is null past that
// point. A null responder is allowed and hears nothing.
bool notConnected(const std::shared_ptr<server::IGameProvider>& provider,
                  const std::shared_ptr<server::IResponder>& responder) {
    if (provider) {
        return false;
    }
    if (responder) {
        responder->errorHandler(server::OperationError(server::OperationError::NOT_CONNECTED,
                                                       server::OperationError::SERVICE_NOT_CONNECTED));
    }
    return true;
}

}  // namespace

GamesService::GamesService(std::shared_ptr<server::IGameProvider> provider)
    : provider_(std::move(provider)) {}

void GamesService::getColorOfCard(std::int32_t betAmount, std::int32_t currencyType, std::int32_t color,
                                  std::shared_ptr<server::IResponder> responder, double seconds) {
    if (notConnected(provider_, responder)) {
        return;
    }
    provider_->getColorOfCard(betAmount, currencyType, color)
        .addResponder(std::move(responder))
        .setResultClassType<GuessSuiteContract>()
        .timeOut(seconds)
        .execute();
}

void GamesService::getSlotCombination(std::int32_t betAmount, std::int32_t currencyType,
                                      std::shared_ptr<server::IResponder> responder, double seconds) {
    if (notConnected(provider_, responder)) {
        return;
    }
    provider_->getCombination(betAmount, currencyType, false)
        .addResponder(std::move(responder))
        .setResultClassType<SlotAutomateContract>()
        .timeOut(seconds)
        .execute();
}

void GamesService::miniWheelSpin(std::int32_t betAmount, std::int32_t currencyType,
                                 std::shared_ptr<server::IResponder> responder, double seconds) {
    if (notConnected(provider_, responder)) {
        return;
    }
    provider_->getWheelCombination(betAmount, currencyType)
        .addResponder(std::move(responder))
        .timeOut(seconds)
        .execute();
}

// Test and set in one step: the first call takes the flag, a second before endPlay changes nothing
// and gets false. The enum's value is the index, so a fourth game needs a longer array.
bool GamesService::beginPlay(Game game) {
    auto& flag = playing_[static_cast<int>(game)];
    if (flag) {
        return false;
    }
    flag = true;
    return true;
}

// Clears without asking who set it, so a caller refused by beginPlay must not call this, or it
// would free the play still out.
void GamesService::endPlay(Game game) {
    playing_[static_cast<int>(game)] = false;
}

bool GamesService::isPlaying(Game game) const {
    return playing_[static_cast<int>(game)];
}

}  // namespace qx::miniGames
