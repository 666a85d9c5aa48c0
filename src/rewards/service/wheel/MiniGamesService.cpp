/*
 * Turns the two wheel requests into provider calls, each naming the record class for its result
 * and its time limit; the answer goes to the caller's responder.
 */
#include "rewards/service/wheel/MiniGamesService.h"

#include "rewards/RewardsCommand.h"
#include "rewards/model/bonus/BonusRecords.h"
#include "rewards/model/wheel/WheelRecords.h"

namespace qx::rewards {

void MiniGamesService::getWheelOfFortunePrizes(const std::string& type,
                                               std::shared_ptr<server::IResponder> responder,
                                               double timeOut) {
    // The lambda holds type and timeOut by reference, so it has to run before this method returns.
    sendRequest(provider_, responder, [&](server::IPokerUserProvider& p) {
        return p.getWheelOfFortunePrizes(type).setResultClassType<PrizeContractWrapper>().timeOut(timeOut);
    });
}

void MiniGamesService::wheelSpin(const std::string& type, std::shared_ptr<server::IResponder> responder,
                                 double timeOut) {
    sendRequest(provider_, responder, [&](server::IPokerUserProvider& p) {
        return p.wheelSpin(type).setResultClassType<WheelSpinContract>().timeOut(timeOut);
    });
}

}  // namespace qx::rewards
