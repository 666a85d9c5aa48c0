#include "app/startup/StartupSteps.h"

#include "app/standin/StandInStep.h"
#include "app/startup/ApplicationService.h"
#include "app/startup/GetApplicationConfigCommand.h"
#include "app/startup/InitUserCommand.h"
#include "platform/inject/CommandMap.h"
#include "server/session/AuthService.h"
#include "server/session/CreateNewUserCommands.h"
#include "server/session/KeepAliveService.h"
#include "server/session/NetworkConnectedListenerCommand.h"
#include "server/session/PrepareRemoteServiceCommand.h"
#include "server/session/RemoteService.h"
#include "server/session/ServerAuthCommand.h"
#include "server/session/ServerAuthModel.h"
#include "server/session/ServerConnectCommand.h"
#include "server/session/ServerEvent.h"
#include "server/session/ServerReconnectCommand.h"
#include "server/session/SessionCommands.h"
#include "server/session/SessionListeners.h"
#include "table/session/blinds/GetTableBlindsCommand.h"

namespace qx::app {

namespace {

// Runs C when Guard approves at the step's turn, else nothing.
template <class Guard, class C>
void mapGuardedStep(inject::Injector& injector, const char* name) {
    struct Nothing final : inject::ICommand {
        void execute() override {}
    };
    injector.remap<inject::CommandFactory>(name).toValue(std::make_shared<inject::CommandFactory>(
        [](inject::Injector& i) -> std::unique_ptr<inject::ICommand> {
            if (Guard(i).approve()) {
                return std::make_unique<C>(i);
            }
            return std::make_unique<Nothing>();
        }));
}

}  // namespace

void mapSessionSteps(inject::Injector& injector) {
    injector.map<server::ServerAuthModel>().toSingleton<server::ServerAuthModel>();
    injector.map<server::RemoteService>().toSingleton<server::RemoteService>();
    injector.map<server::AuthService>().toSingleton<server::AuthService>();
    injector.map<server::IKeepAliveService>().toSingleton<server::KeepAliveService>();
    injector.map<server::ILogoutService>().toSingleton<server::LogoutService>();
    injector.map<server::ReconnectAttempts>().toSingleton<server::ReconnectAttempts>();
    injector.map<server::IDestroySessionListener>().toSingleton<server::DestroySessionListener>();
    injector.map<server::IGameBanListener>().toSingleton<server::GameBanListener>();
    injector.map<server::ITechnicalWorksListener>().toSingleton<server::TechnicalWorksListener>();
    // The version check asks through the user provider, there once connected.
    injector.map<ApplicationService>().toSingleton<ApplicationService>();
    // The development desktop signs in as the "dev" stage.
    injector.map<std::string>("releaseStage").toValue(std::make_shared<std::string>("dev"));
    if (auto commands = injector.tryGetInstance<inject::CommandMap>()) {
        commands->map(server::ServerEvent::DESTROY_SESSION).toCommand<server::DestroySessionCommand>().once();
        server::ServerReconnectCommand::armRetry(*commands);
    }
    mapStepCommand<server::NetworkConnectedListenerCommand>(injector, step::NETWORK_CONNECTED_LISTENER);
    mapStepCommand<server::PrepareRemoteServiceCommand>(injector, step::PREPARE_REMOTE_SERVICE);
    mapStepCommand<server::ServerConnectCommand>(injector, step::SERVER_CONNECT);
    mapStepCommand<server::ServerAuthCommand>(injector, step::SERVER_AUTH);
    mapStepCommand<server::BootstrapCreateNewUserSequenceCommand>(injector, step::CREATE_NEW_USER);
    mapStepCommand<server::ServerRegisterCommand>(injector, step::SERVER_REGISTER);
    mapStepCommand<server::StartSendKeepAliveCommand>(injector, step::START_SEND_KEEP_ALIVE);
    mapGuardedStep<server::IsServerConnectedGuard, server::ServerDisconnectCommand>(injector,
                                                                                    step::SERVER_DISCONNECT);
    mapGuardedStep<table::TableBlindsMissingGuard, table::GetTableBlindsCommand>(injector,
                                                                                 step::GET_TABLE_BLINDS);
}

void mapStandInSteps(inject::Injector& injector) {
    std::vector<const char*> names(std::begin(SESSION_STEPS), std::end(SESSION_STEPS));
    names.push_back(step::PREPARE_RESOURCES);
    names.push_back(step::GET_TABLE_BLINDS);
    for (const char* name :
         {GetApplicationConfigCommand::GET_GIFTS_CONFIG, GetApplicationConfigCommand::GET_COLLECTIONS_CONFIG,
          GetApplicationConfigCommand::GET_ACHIEVEMENTS_CONFIG,
          GetApplicationConfigCommand::GET_LEVELS_CONFIG, GetApplicationConfigCommand::GET_RESPECTS_CONFIG,
          GetApplicationConfigCommand::INIT_WHEEL_OF_FORTUNE}) {
        names.push_back(name);
    }
    names.push_back(step::GET_VIP_CONFIG);
    names.push_back(step::GET_MY_USER_INFO);
    names.push_back(step::CLEAR_POPUPS);
    names.push_back(step::INIT_USER);
    names.push_back(step::RESTORE_GAME);
    names.push_back(step::VALIDATE_REGISTER_SNG);
    // The user initialisation's steps of features not built yet.
    names.push_back(InitUserCommand::GET_CHAT_USER);
    names.push_back(InitUserCommand::GET_USER_BLACK_LIST);
    names.push_back(InitUserCommand::INIT_BONUSES);
    names.push_back(step::PREPARE_FRIENDS);
    names.push_back(step::GET_BAN_REASONS);
    names.push_back(step::GET_PRIVATE_CHAT_USERS);
    for (const char* name : {step::SERVER_DISCONNECT, step::DISPOSE_USER_APPLICATION}) {
        injector.remap<inject::CommandFactory>(name).toValue(std::make_shared<inject::CommandFactory>(
            [name](inject::Injector& i) -> std::unique_ptr<inject::ICommand> {
                return std::make_unique<StandInCommand>(i, name);
            }));
    }
    for (const char* name : names) {
        injector.remap<inject::CommandFactory>(name).toValue(std::make_shared<inject::CommandFactory>(
            [name](inject::Injector& i) -> std::unique_ptr<inject::ICommand> {
                return std::make_unique<StandInStep>(i, name);
            }));
    }
}

}  // namespace qx::app
