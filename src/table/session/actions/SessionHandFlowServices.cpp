/*
 * Splits the hand flow's calls in two: rebuy, statistics and the background timer are handled
 * through the injector, while tourney and video calls pass unchanged to others_. The injector is
 * held by reference and must outlive this object.
 */
#include "table/session/actions/SessionHandFlowServices.h"

#include "platform/inject/DirectCommandMap.h"
#include "table/session/away/ReBuyCommand.h"
#include "table/session/leave/DeactivateGameListener.h"
#include "users/profile/LoadCommands.h"

namespace qx::table {

SessionHandFlowServices::SessionHandFlowServices(inject::Injector& injector,
                                                 std::shared_ptr<IHandFlowServices> others)
    : injector_(injector), others_(std::move(others)) {}

void SessionHandFlowServices::reBuy(const std::shared_ptr<PokerGameModel>& model) {
    // The model travels as the command's payload, and the guard decides whether the command runs
    // at all, so callers may ask for a rebuy without checking the seat first.
    injector_.getInstance<inject::DirectCommandMap>()
        ->map<ReBuyCommand>()
        .withPayload<PokerGameModel>(model)
        .withGuard(ReBuyCommand::ownPlayerSitsAtRegularTable)
        .execute();
}

void SessionHandFlowServices::getUserStatistics() {
    injector_.getInstance<inject::DirectCommandMap>()->map<GetUserStatisticsCommand>().execute();
}

void SessionHandFlowServices::getTourneyBlinds(const std::shared_ptr<PokerGameModel>& model, Done done) {
    // The callback is handed over with the call; from here on others_ alone decides when it runs.
    others_->getTourneyBlinds(model, std::move(done));
}

void SessionHandFlowServices::getTimeStartTourney(const std::shared_ptr<PokerGameModel>& model, Done done) {
    others_->getTimeStartTourney(model, std::move(done));
}

void SessionHandFlowServices::prepareVideoService(const std::shared_ptr<PokerGameModel>& model) {
    others_->prepareVideoService(model);
}

void SessionHandFlowServices::checkConnectionStatusOnVideoGame(const std::shared_ptr<PokerGameModel>& model) {
    others_->checkConnectionStatusOnVideoGame(model);
}

void SessionHandFlowServices::startDeactivateWatch(double minutes) {
    injector_.getInstance<IDeactivateGameListener>()->start(minutes);
}

}  // namespace qx::table
