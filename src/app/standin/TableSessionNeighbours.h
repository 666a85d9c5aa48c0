#pragma once

// Stand-ins of the later features the table session calls: the hand flow's calls
// that no feature answers yet. Each call says
// it is a stand-in; questions get the answer of a run where the feature has nothing to say.

#include <cmath>
#include <memory>
#include <string>

#include "app/standin/SessionListenerStandIns.h"
#include "table/model/flow/TableServices.h"
#include "table/session/actions/SessionNeighbours.h"
#include "table/session/game/SessionNeighbours.h"
#include "table/session/leave/LeaveNeighbours.h"
#include "table/session/table/TableModel.h"

namespace qx::app {

// The hand flow's calls (the tourney calls go to the tourneys first, the video calls to the
// video services).
class HandFlowNeighbours final : public StandInNeighbour<table::IHandFlowServices> {
public:
    explicit HandFlowNeighbours(inject::Injector& injector) : StandInNeighbour(injector, "TourneyService") {}
    void reBuy(const std::shared_ptr<table::PokerGameModel>&) override { said(); }
    void getUserStatistics() override { said(); }
    void getTourneyBlinds(const std::shared_ptr<table::PokerGameModel>&, Done done) override {
        said();
        done(true);
    }
    void getTimeStartTourney(const std::shared_ptr<table::PokerGameModel>&, Done done) override {
        said();
        done(true);
    }
    void prepareVideoService(const std::shared_ptr<table::PokerGameModel>&) override { said(); }
    void checkConnectionStatusOnVideoGame(const std::shared_ptr<table::PokerGameModel>&) override { said(); }
    void startDeactivateWatch(double) override { said(); }
};

}  // namespace qx::app
