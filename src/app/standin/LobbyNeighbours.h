#pragma once

// Stand-ins of what the lobby calls in features not built yet: the daily bonus and the
// first offer popups (rewards, market), the mini-games popup and the sit-and-go popups.
// Each call says it is a stand-in; a step completes at once.

#include "app/standin/SessionListenerStandIns.h"
#include "lobby/LobbyNeighbours.h"

namespace qx::app {

// No daily bonus is ever due, so its popup is not asked for.
class BonusService final : public StandInNeighbour<lobby::IBonusService> {
public:
    explicit BonusService(inject::Injector& injector) : StandInNeighbour(injector, "BonusService") {}
    bool isDailyBonusAvailable() const override {
        said();
        return false;
    }
};

class ShowDailyBonusCommand final : public StandInNeighbour<lobby::IShowDailyBonusCommand> {
public:
    explicit ShowDailyBonusCommand(inject::Injector& injector)
        : StandInNeighbour(injector, "ShowDailyBonusCommand") {}
    void showDailyBonus(lobby::StepDone done) override {
        said();
        done(true);
    }
};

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

class GamePopup final : public StandInNeighbour<lobby::IGamePopup> {
public:
    explicit GamePopup(inject::Injector& injector) : StandInNeighbour(injector, "GamePopup") {}
    void showGamePopup() override { said(); }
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
