#pragma once

// Stand-ins of what the lobby calls in features not built yet: the first offer popups
// (market), the mini-games popup and the sit-and-go popups.
// Each call says it is a stand-in; a step completes at once.

#include "app/standin/SessionListenerStandIns.h"
#include "lobby/LobbyNeighbours.h"

namespace qx::app {

class ShowPopupBenefitOfferWallCommand final
    : public StandInNeighbour<lobby::IShowPopupBenefitOfferWallCommand> {
public:
    explicit ShowPopupBenefitOfferWallCommand(inject::Injector& injector)
        : StandInNeighbour(injector, "ShowPopupBenefitOfferWallCommand") {}
    void showPopupBenefitOfferWall(lobby::StepDone done) override {
        said();
        done(true);
    }
};

class ShowPopupBenefitCommand final : public StandInNeighbour<lobby::IShowPopupBenefitCommand> {
public:
    explicit ShowPopupBenefitCommand(inject::Injector& injector)
        : StandInNeighbour(injector, "ShowPopupBenefitCommand") {}
    void showPopupBenefit(lobby::StepDone done) override {
        said();
        done(true);
    }
};

class TourneyPopups final : public StandInNeighbour<lobby::ITourneyPopups> {
public:
    explicit TourneyPopups(inject::Injector& injector)
        : StandInNeighbour(injector, "PopupQuickTourneyView") {}
    void showPopupSnGGameView() override { said(); }
    void showPopupQuickTourneyView() override { said(); }
    void showPopupTourneyInfo(int) override { said(); }
};

}  // namespace qx::app
