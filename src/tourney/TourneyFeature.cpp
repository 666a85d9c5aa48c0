/*
 * Wires the sit-and-go feature into the injector, the command map and the mediator map. Popups,
 * registration and tourney logic each live in one class, and the interfaces that other folders
 * know are mapped onto those classes. mapFeature does the popups and interfaces itself and calls
 * mapFeatureServices and mapFeatureMediators for the rest; mapFeatureViews is a separate, later
 * step. At run time, tourney events start the commands, which find their services through the same
 * injector.
 */
#include "tourney/TourneyFeature.h"

#include <memory>
#include <optional>

#include "core/logging/ILogger.h"
#include "lobby/LobbyNeighbours.h"
#include "platform/inject/CommandMap.h"
#include "platform/inject/Injector.h"
#include "platform/inject/MadeOnce.h"
#include "platform/inject/MediatorMap.h"
#include "server/providers/IGameProvider.h"
#include "server/providers/IPokerUserProvider.h"
#include "server/session/Neighbours.h"
#include "social/commands/LogoutNeighbours.h"
#include "table/scene/panel/IGameSidePanelActions.h"
#include "table/session/actions/SessionNeighbours.h"
#include "table/session/friends/FriendTableTourney.h"
#include "table/session/game/SessionNeighbours.h"
#include "table/session/leave/LeaveNeighbours.h"
#include "tourney/TourneyNeighbours.h"
#include "tourney/model/TourneyEvent.h"
#include "tourney/service/AddKnockOutPlayerNotificationCommand.h"
#include "tourney/service/DeregisterSnGCommand.h"
#include "tourney/service/RegisterSnGCommand.h"
#include "tourney/service/SnGTourneyGameService.h"
#include "tourney/service/TakePlaceIsTourneyComingGuard.h"
#include "tourney/service/TourneyOpeners.h"
#include "tourney/service/TourneyPopups.h"
#include "tourney/service/TourneyScreens.h"
#include "tourney/service/TourneyService.h"
#include "tourney/view/exitTourney/PopupExitTourneyView.h"
#include "tourney/view/exitTourney/PopupExitTourneyViewMediator.h"
#include "tourney/view/finishSnG/PopupFinishSnGView.h"
#include "tourney/view/finishSnG/PopupFinishSnGViewMediator.h"
#include "tourney/view/gameTables/PopupTourneyGameTablesView.h"
#include "tourney/view/gameTables/PopupTourneyGameTablesViewMediator.h"
#include "tourney/view/quickTourney/PopupQuickTourneyView.h"
#include "tourney/view/quickTourney/PopupQuickTourneyViewMediator.h"
#include "tourney/view/sngGame/PopupSnGGameView.h"
#include "tourney/view/sngGame/PopupSnGGameViewMediator.h"
#include "tourney/view/tourneyComing/PopupTourneyComingView.h"
#include "tourney/view/tourneyComing/PopupTourneyComingViewMediator.h"
#include "tourney/view/tourneyInfo/PopupTourneyInfo.h"
#include "tourney/view/tourneyInfo/PopupTourneyInfoMediator.h"
#include "tourney/view/tourneyInfo/TourneyInfoView.h"
#include "tourney/view/tourneyInfo/TourneyInfoViewMediator.h"
#include "tourney/view/tourneyInfo/TourneyPlayersView.h"
#include "tourney/view/tourneyInfo/TourneyPlayersViewMediator.h"
#include "tourney/view/tourneyInfo/TourneyPrizesView.h"
#include "tourney/view/tourneyInfo/TourneyPrizesViewMediator.h"
#include "tourney/view/tourneyInfo/TourneyTablesView.h"
#include "tourney/view/tourneyInfo/TourneyTablesViewMediator.h"
#include "tourney/view/tourneyPanel/PanelTourneyInfoView.h"
#include "tourney/view/tourneyPanel/PanelTourneyInfoViewMediator.h"

namespace qx::tourney {

using inject::Injector;

namespace {

// The registration service under an interface of a folder below.
template <class I>
void remapAsRegistration(Injector& injector) {
    // Asks for the class itself rather than mapping the interface to a singleton of its own. The
    // server, table and logout interfaces thus reach the same registration object and see the same
    // registered table; separate instances would each hold their own state.
    injector.remap<I>().toFactory(
        [](Injector& i) -> std::shared_ptr<I> { return i.getInstance<SnGTourneyGameService>(); });
}

}  // namespace

// CommandMap and MediatorMap are fetched from the injector right here, so both must be mapped
// before this runs.
void mapFeature(Injector& injector) {
    injector.map<TourneyScreens>().toSingleton();
    // Goes through the TourneyScreens mapping above, so code that asks for ITourneyPopups and code
    // that asks for TourneyScreens share one object.
    injector.map<ITourneyPopups>().toFactory(
        [](Injector& i) -> std::shared_ptr<ITourneyPopups> { return i.getInstance<TourneyScreens>(); });
    injector.map<table::IFriendTableTourney>().toSingleton<FriendTableTourney>();
    injector.map<lobby::ITourneyPopups>().toSingleton<LobbyTourneyPopups>();
    mapFeatureServices(injector, *injector.getInstance<inject::CommandMap>());
    mapFeatureMediators(*injector.getInstance<inject::MediatorMap>());
    remapAsRegistration<server::ISnGTourneyGameService>(injector);
    remapAsRegistration<table::ISnGTourneyGameService>(injector);
    remapAsRegistration<table::ISnGLeaving>(injector);
    remapAsRegistration<social::ISnGTourneyGameService>(injector);
    // Hands out the TourneyService mapped in mapFeatureServices, so the table works with the same
    // service as the rest of the feature.
    injector.remap<table::ITourneyService>().toFactory(
        [](Injector& i) -> std::shared_ptr<table::ITourneyService> {
            return i.getInstance<TourneyService>();
        });
    injector.remap<table::ITakePlaceIsTourneyComingGuard>().toSingleton<TakePlaceIsTourneyComingGuard>();
}

// This mapping takes the place of the one the table scene makes, which is why the order matters:
// run earlier, the scene's own mapping would come last.
void mapFeatureViews(Injector& injector) {
    injector.remap<table::scene::IGameSidePanelActions>().toSingleton<TourneySidePanelActions>();
}

void mapFeatureServices(Injector& injector, inject::CommandMap& commands) {
    injector.map<SnGTourneyGameService>().toSingleton();
    inject::mapMadeOnce<TourneyService>(injector, [&injector](Injector& i) {
        TourneyService::Dependencies d;
        // These four are looked up with tryGetInstance because a run may leave some of them
        // unmapped; the logger is required and is requested in the name of TourneyService.
        d.game = i.tryGetInstance<server::IGameProvider>();
        d.pokerUser = i.tryGetInstance<server::IPokerUserProvider>();
        d.notifications = i.tryGetInstance<ITourneyNotifications>();
        d.popups = i.tryGetInstance<ITourneyPopups>();
        d.logger = i.getInstanceFor<logging::ILogger>(inject::InjectionTarget(typeid(TourneyService)));
        // The registration service is looked up at each call, not while TourneyService is being
        // built, so the answer follows the current registration: with a tourney available at table
        // 42 it is 42, without one it is empty. The function keeps a reference to the injector,
        // which must therefore outlive the service.
        d.registeredTableId = [&injector]() -> std::optional<int> {
            const auto service = injector.getInstance<SnGTourneyGameService>();
            return service->isTourneyAvailable() ? std::optional<int>(service->tableId()) : std::nullopt;
        };
        return std::make_shared<TourneyService>(std::move(d));
    });
    // Each event type starts one command. A new tourney event that should trigger work needs its
    // own line here, since nothing else in this feature's wiring links events to commands.
    commands.map(TourneyEvent::ON_SNG_REGISTER).toCommand<RegisterSnGCommand>();
    commands.map(TourneyEvent::ON_SNG_DEREGISTER).toCommand<DeregisterSnGCommand>();
    commands.map(TourneyEvent::ON_KNOCKOUT_PLAYER).toCommand<AddKnockOutPlayerNotificationCommand>();
}

// Pairs each view class with the mediator that serves it. The tourney information popup has its
// own mediator, and so do the information, players, prizes and tables views; a new view of that
// kind needs its own pair here.
void mapFeatureMediators(inject::MediatorMap& mediators) {
    mediators.map<PopupTourneyComingView>().toMediator<PopupTourneyComingViewMediator>();
    mediators.map<PopupFinishSnGView>().toMediator<PopupFinishSnGViewMediator>();
    mediators.map<PanelTourneyInfoView>().toMediator<PanelTourneyInfoViewMediator>();
    mediators.map<PopupExitTourneyView>().toMediator<PopupExitTourneyViewMediator>();
    mediators.map<PopupQuickTourneyView>().toMediator<PopupQuickTourneyViewMediator>();
    mediators.map<PopupTourneyGameTablesView>().toMediator<PopupTourneyGameTablesViewMediator>();
    mediators.map<PopupSnGGameView>().toMediator<PopupSnGGameViewMediator>();
    mediators.map<PopupTourneyInfo>().toMediator<PopupTourneyInfoMediator>();
    mediators.map<TourneyInfoView>().toMediator<TourneyInfoViewMediator>();
    mediators.map<TourneyPlayersView>().toMediator<TourneyPlayersViewMediator>();
    mediators.map<TourneyPrizesView>().toMediator<TourneyPrizesViewMediator>();
    mediators.map<TourneyTablesView>().toMediator<TourneyTablesViewMediator>();
}

}  // namespace qx::tourney
