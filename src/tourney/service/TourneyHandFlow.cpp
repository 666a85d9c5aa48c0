/*
 * Runs the hand flow's blinds and start-time steps as commands. Both methods take the same path:
 * fetch the command map from the injector, map the command, attach the game model as payload,
 * execute, and report the outcome through done.
 */
#include "tourney/service/TourneyHandFlow.h"

#include <cmath>

#include "platform/inject/DirectCommandMap.h"
#include "table/model/game/PokerGameModel.h"
#include "tourney/service/GetTimeStartTourneyCommand.h"
#include "tourney/service/GetTourneyBlindsCommand.h"
#include "tourney/service/TourneyService.h"

namespace qx::tourney {

TourneyHandFlow::TourneyHandFlow(inject::Injector& injector, std::shared_ptr<table::IHandFlowServices> next)
    : injector_(injector), next_(std::move(next)) {}

// done receives the command's success flag, so a failed command also reports back, with false. The
// callback holds its own copy of done and nothing of this object.
void TourneyHandFlow::getTourneyBlinds(const std::shared_ptr<table::PokerGameModel>& model, Done done) {
    injector_.getInstance<inject::DirectCommandMap>()
        ->map<GetTourneyBlindsCommand>()
        .withPayload<table::PokerGameModel>(model)
        .withCompleteCallback([done](const inject::CommandOutcome& outcome) { done(outcome.success); })
        .execute();
}

void TourneyHandFlow::getTimeStartTourney(const std::shared_ptr<table::PokerGameModel>& model, Done done) {
    injector_.getInstance<inject::DirectCommandMap>()
        ->map<GetTimeStartTourneyCommand>()
        .withPayload<table::PokerGameModel>(model)
        .withCompleteCallback([done](const inject::CommandOutcome& outcome) { done(outcome.success); })
        .execute();
}

}  // namespace qx::tourney
