#include "app/wiring/TourneyWiring.h"

#include "app/startup/StartupSteps.h"
#include "app/wiring/MadeOnce.h"
#include "core/time/CurrentDateTimeUtil.h"
#include "platform/inject/CommandMap.h"
#include "platform/inject/MediatorMap.h"
#include "platform/runtime/IRuntime.h"
#include "social/commands/LogoutCommand.h"
#include "table/scene/panel/GameSidePanelActions.h"
#include "tourney/TourneyFeature.h"
#include "tourney/model/TourneyTableModel.h"
#include "tourney/service/RegistrationCommands.h"
#include "tourney/service/SnGTourneyGameService.h"
#include "tourney/service/TourneyOpeners.h"
#include "tourney/service/TourneyScreens.h"
#include "tourney/service/TourneyService.h"
#include "tourney/service/TourneyTableCommands.h"

namespace qx::app {

using inject::Injector;

namespace {

// The user data's subscription of the finish push (InitUserCommand names it).
constexpr const char* kTourneyEnd = "SnGTourneyGameService.addTourneyEndListener";

class AddUserFinishTourneyListenerCommand final : public inject::ICommand {
public:
    explicit AddUserFinishTourneyListenerCommand(Injector& injector)
        : service_(injector.getInstance<tourney::TourneyService>()) {}
    void execute() override { service_->addUserFinishTourneyListener(); }

private:
    std::shared_ptr<tourney::TourneyService> service_;
};

// The drawer's exit at a tourney table opens the exit prompt; the rest as before.
class TourneySidePanelActions final : public table::scene::IGameSidePanelActions {
public:
    explicit TourneySidePanelActions(Injector& injector)
        : others_(injector.instantiate<table::scene::GameSidePanelActions>()),
          screens_(injector.getInstance<tourney::TourneyScreens>()) {}
    void movePlayerAway(const table::PokerGameModelPtr& game) override { others_->movePlayerAway(game); }
    void logEvent(const std::string& name) override { others_->logEvent(name); }
    void showMarket(const std::string& page) override { others_->showMarket(page); }
    void showPopup(const std::string& popupClass) override {
        if (popupClass == POPUP_EXIT_TOURNEY) {
            screens_->showExitTourney(nullptr);
            return;
        }
        others_->showPopup(popupClass);
    }

private:
    std::unique_ptr<table::scene::GameSidePanelActions> others_;
    std::shared_ptr<tourney::TourneyScreens> screens_;
};

}  // namespace

void mapTourneySidePanel(Injector& injector) {
    injector.remap<table::scene::IGameSidePanelActions>().toSingleton<TourneySidePanelActions>();
}

void mapTourneyWiring(Injector& injector) {
    injector.map<tourney::TourneyScreens>().toSingleton();
    mapAs<tourney::ITourneyPopups, tourney::TourneyScreens>(injector);
    injector.map<table::IFriendTableTourney>().toSingleton<tourney::FriendTableTourney>();
    injector.map<lobby::ITourneyPopups>().toSingleton<tourney::LobbyTourneyPopups>();
    tourney::mapTourney(injector, *injector.getInstance<inject::CommandMap>());
    tourney::mapTourneyMediators(*injector.getInstance<inject::MediatorMap>());
    using tourney::SnGTourneyGameService;
    injector.remap<server::ISnGTourneyGameService>().toFactory(
        [](Injector& i) -> std::shared_ptr<server::ISnGTourneyGameService> {
            return i.getInstance<SnGTourneyGameService>();
        });
    injector.remap<table::ISnGTourneyGameService>().toFactory(
        [](Injector& i) -> std::shared_ptr<table::ISnGTourneyGameService> {
            return i.getInstance<SnGTourneyGameService>();
        });
    injector.remap<table::ISnGLeaving>().toFactory([](Injector& i) -> std::shared_ptr<table::ISnGLeaving> {
        return i.getInstance<SnGTourneyGameService>();
    });
    injector.remap<social::ISnGTourneyGameService>().toFactory(
        [](Injector& i) -> std::shared_ptr<social::ISnGTourneyGameService> {
            return i.getInstance<SnGTourneyGameService>();
        });
    injector.remap<table::ITourneyService>().toFactory(
        [](Injector& i) -> std::shared_ptr<table::ITourneyService> {
            return i.getInstance<tourney::TourneyService>();
        });
    injector.remap<table::ITakePlaceIsTourneyComingGuard>()
        .toSingleton<tourney::TakePlaceIsTourneyComingGuard>();
}

void mapTourneyServerSteps(Injector& injector) {
    mapStepCommand<tourney::ValidateRegisterSnGCommand>(injector, step::VALIDATE_REGISTER_SNG);
    mapStepCommand<AddUserFinishTourneyListenerCommand>(injector, kTourneyEnd);
    mapStepCommand<tourney::DeregisterTourneyAfterLogoutCommand>(
        injector, social::DeregisterTourneyAfterLogoutStep::name);
}

table::TableFactory::TourneyModelMaker tourneyTableMaker(Injector& injector) {
    auto runtime = injector.getInstance<runtime::IRuntime>();
    auto clock = injector.getInstance<CurrentDateTimeUtil>();
    return [runtime, clock] {
        return std::make_unique<tourney::TourneyTableModel>(
            tourney::TourneyClockSource{runtime.get(), [clock] { return clock->getServerDateTime(); }});
    };
}

std::shared_ptr<table::IHandFlowServices> tourneyHandFlow(Injector& injector,
                                                          std::shared_ptr<table::IHandFlowServices> next) {
    return std::make_shared<tourney::TourneyHandFlow>(injector, std::move(next));
}

}  // namespace qx::app
