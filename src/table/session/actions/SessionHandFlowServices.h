#pragma once

#include <memory>

#include "platform/inject/Injector.h"
#include "table/model/flow/TableServices.h"

namespace qx::table {

// The hand flow's calls into the table session: the rebuy at a hand's end, the
// statistics refresh and the background-leave watch; the tourney and video calls go to
// the features that own them.
class SessionHandFlowServices final : public IHandFlowServices {
public:
    SessionHandFlowServices(inject::Injector& injector, std::shared_ptr<IHandFlowServices> others);

    // ReBuyCommand with the model, when the own player sits at a regular table.
    void reBuy(const std::shared_ptr<PokerGameModel>& model) override;
    // GetUserStatisticsCommand.
    void getUserStatistics() override;
    void getTourneyBlinds(const std::shared_ptr<PokerGameModel>& model, Done done) override;
    void getTimeStartTourney(const std::shared_ptr<PokerGameModel>& model, Done done) override;
    void prepareVideoService(const std::shared_ptr<PokerGameModel>& model) override;
    void checkConnectionStatusOnVideoGame(const std::shared_ptr<PokerGameModel>& model) override;
    // start(minutes) of the background-leave timer.
    void startDeactivateWatch(double minutes) override;

private:
    inject::Injector& injector_;
    std::shared_ptr<IHandFlowServices> others_;
};

}  // namespace qx::table
