/*
 * Fills the run's injector, command map and mediator map in stages, one configure() for each. Most
 * of the rows are delegated to the wiring functions of the separate features; what stays here is
 * mainly the order in which they are called. The command and mediator maps are themselves taken
 * from the injector, as is the runtime, so these must be mapped before the stage that fetches
 * them. View mappings come in the last stage, because some of them wrap what was mapped before.
 */
#include "app/wiring/Configs.h"

#include "app/root/HideManager.h"
#include "app/root/SceneMediators.h"
#include "app/startup/InitApplicationWrapperCommand.h"
#include "app/wiring/ChatWiring.h"
#include "app/wiring/CoreWiring.h"
#include "app/wiring/GameScreenWiring.h"
#include "app/wiring/LobbyWiring.h"
#include "app/wiring/ManagersWiring.h"
#include "app/wiring/MarketWiring.h"
#include "app/wiring/MiniGamesWiring.h"
#include "app/wiring/NotificationsWiring.h"
#include "app/wiring/ProfileWiring.h"
#include "app/wiring/RewardsWiring.h"
#include "app/wiring/SimulatorWiring.h"
#include "app/wiring/SocialWiring.h"
#include "app/wiring/TableSessionWiring.h"
#include "app/wiring/TopRatingsWiring.h"
#include "app/wiring/UiWiring.h"
#include "app/wiring/VideoWiring.h"
#include "base/ApplicationEvent.h"
#include "base/ApplicationProperties.h"
#include "base/Model.h"
#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "lobby/LobbyFeature.h"
#include "notifications/NotificationsFeature.h"
#include "platform/inject/CommandMap.h"
#include "platform/inject/MediatorMap.h"
#include "theme/notices/NoticeMediators.h"
#include "tourney/TourneyFeature.h"

namespace qx::app {

void ApplicationConfig::configure() {
    // Both rows are filled from the one stage. Code that asks without a name, such as the chat's
    // smiley layer and the game screen's metrics, uses the second.
    injector_.map<scene::Stage>("nativeStage").toValue(stage_);
    injector_.map<scene::Stage>().toValue(stage_);
}

void CommandsConfig::configure() {
    // Maps events to commands before the services of those commands are mapped. That works because
    // a command's needs have to be met when its event is dispatched, not at this point.
    auto commands = injector_.getInstance<inject::CommandMap>();
    commands->map<ApplicationEvent>(ApplicationEvent::INIT_APPLICATION)
        .toCommand<InitApplicationWrapperCommand>();
    mapCoreCommands(*commands);
}

void ModelsConfig::configure() {
    injector_.map<ApplicationModel>().toEagerSingleton();
    mapUiModels(injector_);
    injector_.map<HideManager>().toSingleton();
    // ApplicationProperties: mapped by the context, which owns the run's one store.
}

void ServiceConfig::configure() {
    // ILocaleUtil, LocaleLogManager and IDeviceService: values the context made before the configurations.
    injector_.map<PriorityKeyDownEventDispatcher>().toValue(
        std::make_shared<PriorityKeyDownEventDispatcher>(injector_.getInstance<runtime::IRuntime>().get()));
    // The dispatcher above is built at once from the runtime's bare pointer, so the runtime must
    // already be mapped here and must outlive the dispatcher.
    mapUiServices(injector_);
    mapCoreServices(injector_);
    // The server's steps: ApplicationContext::Options::server (mapServerWiring).
    mapSocialWiring(injector_);
    mapUiSteps(injector_);
    mapSimulatorWiring(injector_);
    mapTableSessionWiring(injector_);
    mapVideoWiring(injector_);
    // The chat comes before the notifications although it removes their notices: its remover looks
    // for the queue at each use, so this order holds.
    mapChatWiring(injector_);
    mapRewardsWiring(injector_);
    mapLobbyWiring(injector_);
    mapMarketWiring(injector_);
    // Only the tourney's services; its views are mapped from within mapGameScreenWiring.
    tourney::mapFeature(injector_);
    mapNotificationsWiring(injector_);
}

void ManagersConfig::configure() {
    mapManagers(injector_);
}

void MediatorsConfig::configure() {
    auto mediators = injector_.getInstance<inject::MediatorMap>();
    mediators->map<SceneRoot>().toMediator<SceneRootMediator>();
    mediators->map<MainViewContainer>().toMediator<MainViewContainerMediator>();
    mediators->map<PreloaderView>().toMediator<PreloaderViewMediator>();
    mediators->map<PreloaderProgressView>().toMediator<PreloaderProgressViewMediator>();
    theme::mapNoticeMediators(*mediators);
    // Must stay ahead of the notifications' and the lobby's view mappings at the end of this
    // method: they wrap the game screen's popups and would find nothing to wrap if they ran first.
    mapGameScreenWiring(injector_, *mediators);
    mapTopRatingsWiring(injector_, *mediators);
    mapProfileWiring(injector_);
    mapMarketViewsWiring(injector_);
    // Last: the mini-games' plays and their popup.
    mapMiniGamesWiring(injector_, *mediators);
    // Each wraps the game screen's popups mapped before it: the informer, then help.
    notifications::mapFeatureViews(injector_);
    lobby::mapFeatureViews(injector_);
}

}  // namespace qx::app
