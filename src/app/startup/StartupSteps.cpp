/*
 * Fills the injector with the services of the server session and with the command factories that
 * start-up steps look up by name. No step command is created here: a factory builds its command
 * when the step runs, using the injector it is given then. Two of the steps also pass through a
 * guard inside their factory. The names come from the step constants, and a step whose name has no
 * mapping throws when run.
 */
#include "app/startup/StartupSteps.h"

#include "app/startup/ApplicationService.h"
#include "app/startup/CheckAppVersionCommand.h"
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
    // Stands in when the guard refuses, so the caller gets a command it can execute like any other
    // instead of a null pointer.
    struct Nothing final : inject::ICommand {
        void execute() override {}
    };
    injector.remap<inject::CommandFactory>(name).toValue(std::make_shared<inject::CommandFactory>(
        [](inject::Injector& i) -> std::unique_ptr<inject::ICommand> {
            // The guard is built and asked inside the factory, not while mapping, so its answer
            // reflects the state at the step's turn. For example, if IsServerConnectedGuard
            // refuses, SERVER_DISCONNECT yields Nothing, and no ServerDisconnectCommand is even
            // constructed.
            if (Guard(i).approve()) {
                return std::make_unique<C>(i);
            }
            return std::make_unique<Nothing>();
        }));
}

}  // namespace

void mapSessionSteps(inject::Injector& injector) {
    // As singletons these are shared by everyone who asks this injector, so state kept in them
    // carries over from one step to the next and into a repeated run.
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
    // The command map is optional: without it the steps are still mapped, but neither the
    // session-destroy command nor the reconnect's retry is set up. It is looked up only here, so
    // it has to be in the injector before this call.
    if (auto commands = injector.tryGetInstance<inject::CommandMap>()) {
        // With once() the mapping goes after its first use, so a repeated event does not run the
        // command again unless it is mapped anew.
        commands->map(server::ServerEvent::DESTROY_SESSION).toCommand<server::DestroySessionCommand>().once();
        server::ServerReconnectCommand::armRetry(*commands);
    }
    // The order of these mappings does not decide the order of the steps; the sequence that queues
    // them does.
    mapStepCommand<server::NetworkConnectedListenerCommand>(injector, step::NETWORK_CONNECTED_LISTENER);
    mapStepCommand<server::PrepareRemoteServiceCommand>(injector, step::PREPARE_REMOTE_SERVICE);
    mapStepCommand<server::ServerConnectCommand>(injector, step::SERVER_CONNECT);
    mapStepCommand<server::ServerAuthCommand>(injector, step::SERVER_AUTH);
    mapStepCommand<server::BootstrapCreateNewUserSequenceCommand>(injector, step::CREATE_NEW_USER);
    mapStepCommand<server::ServerRegisterCommand>(injector, step::SERVER_REGISTER);
    mapStepCommand<CheckAppVersionCommand>(injector, step::CHECK_APP_VERSION);
    mapStepCommand<server::StartSendKeepAliveCommand>(injector, step::START_SEND_KEEP_ALIVE);
    // A start-up can fail before it ever connects, so the tidying may run this step with nothing
    // to disconnect; the guard then makes it a no-op.
    mapGuardedStep<server::IsServerConnectedGuard, server::ServerDisconnectCommand>(injector,
                                                                                    step::SERVER_DISCONNECT);
    mapGuardedStep<table::TableBlindsMissingGuard, table::GetTableBlindsCommand>(injector,
                                                                                 step::GET_TABLE_BLINDS);
}

}  // namespace qx::app
