/*
 * Builds a whole client session in one object and drives it step by step on the Qt loop. The
 * constructor fills an injector with the real connection, HTTP client and session services, next
 * to fakes for the social service, user model and network state. startUp then runs the session
 * commands in order through step, which turns each command's outcome into a number. Named steps
 * and dispatched events are recorded in two vectors, so a test can compare what a reconnect did
 * and in which order. operationsOf gives the server's view, reduced from the sandbox's log to one
 * client.
 */
#pragma once

// The session as the application wires it, for the end-to-end tests and the bench.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/ApplicationProperties.h"
#include "base/StartupErrors.h"
#include "core/events/QXEvent.h"
#include "core/events/QXEventDispatcher.h"
#include "core/logging/CapturingLogger.h"
#include "fixtures/TestServers.h"
#include "platform/inject/CommandKeeper.h"
#include "platform/inject/CommandMap.h"
#include "platform/inject/Injector.h"
#include "platform/net/QtHttpClient.h"
#include "platform/net/QtTcpSocket.h"
#include "platform/runtime/qt/QtRuntime.h"
#include "server/connection/AMQConnection.h"
#include "server/connection/ConnectionService.h"
#include "server/session/AuthService.h"
#include "server/session/CreateNewUserCommands.h"
#include "server/session/ExternalStepCommand.h"
#include "server/session/KeepAliveService.h"
#include "server/session/PrepareRemoteServiceCommand.h"
#include "server/session/RemoteService.h"
#include "server/session/ServerAuthCommand.h"
#include "server/session/ServerAuthModel.h"
#include "server/session/ServerConnectCommand.h"
#include "server/session/ServerEvent.h"
#include "server/session/ServerReconnectCommand.h"
#include "server/session/SessionCommands.h"
#include "server/session/SessionFakes.h"
#include "server/session/SessionListeners.h"
#include "support/TestProperties.h"

namespace qx::server::testing {

using namespace std::chrono_literals;

// The session as the application wires it, on the Qt loop: a real connection,
// scripted neighbours above the server layer.
class Client {
public:
    // A brokerPort of 0 selects the account's own port. A test passes a relay's port instead,
    // which puts the relay between client and broker while login, password and virtual host stay
    // the broker's.
    Client(const qx::testing::BrokerAccount& broker, const std::string& lookupUrl,
           std::uint16_t brokerPort = 0) {
        properties->prepareConfigs(
            qx::testing::SessionProperties{.host = broker.host,
                                           .port = brokerPort != 0 ? brokerPort : broker.port,
                                           .login = broker.login,
                                           .password = broker.password,
                                           .virtualHost = broker.virtualHost,
                                           .lookupUrl = lookupUrl,
                                           .keepAliveTimeOutSeconds = 1,
                                           .keepAliveDelaySeconds = 1}
                .text());
        // An id of its own for each client lets a test find its lookups in a log that several
        // clients share; operationsOf compares exactly this value.
        social->auth.socialId = qx::testing::uniqueName("session");
        injector.map<runtime::IRuntime>().toValue(runtime);
        injector.map<IQXEventDispatcher>().toValue(dispatcher);
        injector.map<logging::ILogger>().toValue(log);
        injector.map<ApplicationProperties>().toValue(properties);
        injector.map<IConnectionService>().toValue(connection);
        injector.map<ISocialService>().toValue(social);
        injector.map<IUserApplicationModel>().toValue(user);
        injector.map<IUserInfoService>().toValue(std::make_shared<UserInfoOnProvider>(*connection));
        injector.map<ISignInTracker>().toValue(tracker);
        injector.map<net::IHttpClient>().toValue(http);
        injector.map<IMobileStatusService>().toValue(network);
        injector.map<inject::CommandMap>().toValue(commandMap);
        // One instance per mapping matters from here on: the commands, startUp, the destructor and
        // the tests all ask the injector and must meet the same model, keep-alive service and
        // listeners.
        injector.map<ServerAuthModel>().toSingleton<ServerAuthModel>();
        injector.map<RemoteService>().toSingleton<RemoteService>();
        injector.map<AuthService>().toSingleton<AuthService>();
        injector.map<IKeepAliveService>().toSingleton<KeepAliveService>();
        injector.map<ILogoutService>().toSingleton<LogoutService>();
        injector.map<ReconnectAttempts>().toSingleton<ReconnectAttempts>();
        injector.map<IDestroySessionListener>().toSingleton<DestroySessionListener>();
        injector.map<IGameBanListener>().toSingleton<GameBanListener>();
        injector.map<ITechnicalWorksListener>().toSingleton<TechnicalWorksListener>();
        // The reconnect runs these steps by name. Each name gets a factory whose command only
        // appends that name to steps, so the vector shows which ones ran and in which order. The
        // factories and the listeners below hold this, so a Client has to stay where it was built.
        for (const char* name : {GetMyUserInfoStep::NAME, ClearPopupsStep::NAME, InitUserStep::NAME}) {
            injector.map<inject::CommandFactory>(name).toValue(std::make_shared<inject::CommandFactory>(
                [this, name](inject::Injector&) -> std::unique_ptr<inject::ICommand> {
                    struct Step final : inject::ICommand {
                        std::function<void()> run;
                        void execute() override { run(); }
                    };
                    auto step = std::make_unique<Step>();
                    step->run = [this, name] { steps.push_back(name); };
                    return step;
                }));
        }
        for (const char* type : {ApplicationEvent::SHOW_NETWORK_ERROR_VIEW, "restore_game_after_reconnect",
                                 ApplicationEvent::RECONNECT_COMPLETE, ServerEvent::INVALID_SESSION}) {
            dispatcher->addEventListener(type, [this](events::Event& e) {
                std::string entry = e.type();
                // The cast is unchecked, so these four types have to be dispatched as QXEvent. An
                // event carrying NetworkErrorViewData is recorded by its localeTag, because its
                // type alone would not tell waiting for the network from connecting or giving up.
                if (const auto* data = static_cast<QXEvent&>(e).data().get<NetworkErrorViewData>()) {
                    entry = data->localeTag;
                }
                events.push_back(entry);
            });
        }
    }
    ~Client() {
        // Keep-alive stops first, so it does not go on sending over a closed connection. This also
        // runs after a startUp that ended early or was never called.
        injector.getInstance<IKeepAliveService>()->stop();
        connection->disconnect();
    }

    // Runs one step to its end; the ServerError id it failed with, 0 on success,
    // -1 for a failure without one.
    template <class C>
    int step(std::chrono::milliseconds deadline = 30s) {
        // Shared with the callback, because after a missed deadline the command remains with the
        // keeper and may still complete once this frame is gone.
        auto outcome = std::make_shared<std::optional<inject::CommandOutcome>>();
        auto child = injector.createChild();
        auto command = child->instantiate<C>();
        // Registered before run, since a command may complete inside that call and its outcome
        // would be lost. The child injector moves to the keeper along with the command built from
        // it.
        command->registerCompleteCallback([outcome](const inject::CommandOutcome& o) { *outcome = o; });
        keeper.run(std::move(child), std::move(command));
        if (!qx::testing::runLoopUntil([&] { return outcome->has_value(); }, deadline)) {
            // The command did not finish within the deadline.
            return -2;
        }
        if ((*outcome)->success) {
            return 0;
        }
        // An exception_ptr can only be examined by rethrowing it. A null error or an exception
        // other than ServerError falls through to -1.
        try {
            if ((*outcome)->error) {
                std::rethrow_exception((*outcome)->error);
            }
        } catch (const ServerError& e) {
            return e.errorID();
        } catch (...) {
        }
        return -1;
    }

    // The start-up's session steps: lookup, connect (with the push listeners),
    // sign-in, user creation, registration, keep-alive. The first failure ends it.
    int startUp() {
        if (int r = step<PrepareRemoteServiceCommand>(); r != 0) {
            return r;
        }
        if (int r = step<ServerConnectCommand>(); r != 0) {
            return r;
        }
        // The listeners start once there is a connection but before sign-in, so a notice pushed
        // during the later steps already finds them.
        injector.getInstance<IDestroySessionListener>()->start();
        injector.getInstance<IGameBanListener>()->start();
        injector.getInstance<ITechnicalWorksListener>()->start();
        if (int r = step<ServerAuthCommand>(); r != 0) {
            return r;
        }
        if (int r = step<BootstrapCreateNewUserSequenceCommand>(); r != 0) {
            return r;
        }
        // Twice the usual deadline, because a single registration step may hold several attempts:
        // with a silent server SilentRegistrationIsTriedThreeTimes counts three before the error.
        if (int r = step<ServerRegisterCommand>(60s); r != 0) {
            return r;
        }
        if (int r = step<StartSendKeepAliveCommand>(); r != 0) {
            return r;
        }
        // Armed only after every step has succeeded. A failure during the start-up is therefore
        // returned as that step's number and does not set off a reconnect.
        network->subscribeOnNetworkState();
        ServerReconnectCommand::armTriggers(commandMap);
        ServerReconnectCommand::armRetry(commandMap);
        return 0;
    }

    // The sandbox logs this name as replyTo, and its push endpoint takes it as replyQueue.
    std::string queue() { return injector.getInstance<ServerAuthModel>()->replyQueue(); }
    // Searches everything recorded so far, so a test that waits for a repeated entry has to clear
    // events first.
    bool saw(const std::string& entry) const {
        return std::find(events.begin(), events.end(), entry) != events.end();
    }

    // The declaration order counts: keeper needs runtime, commandMap needs dispatcher, injector
    // and keeper, and connection needs runtime, sockets and injector. Destruction goes the other
    // way round, so these users go before what they refer to.
    runtime::QtRuntime runtime;
    net::QtTcpSocketFactory sockets;
    inject::Injector injector;
    inject::CommandKeeper keeper{runtime};
    std::shared_ptr<QXEventDispatcher> dispatcher = std::make_shared<QXEventDispatcher>();
    inject::CommandMap commandMap{*dispatcher, injector, keeper};
    std::shared_ptr<logging::CapturingLogger> log = std::make_shared<logging::CapturingLogger>();
    std::shared_ptr<ApplicationProperties> properties = std::make_shared<ApplicationProperties>();
    std::shared_ptr<ConnectionService> connection =
        std::make_shared<ConnectionService>(runtime, std::make_unique<AMQConnection>(runtime, sockets),
                                            std::make_unique<InjectionProviderManager>(injector));
    std::shared_ptr<FakeSocialService> social = std::make_shared<FakeSocialService>();
    std::shared_ptr<FakeUserModel> user = std::make_shared<FakeUserModel>();
    std::shared_ptr<RecordingTracker> tracker = std::make_shared<RecordingTracker>();
    std::shared_ptr<net::QtHttpClient> http = std::make_shared<net::QtHttpClient>(runtime);
    std::shared_ptr<ScriptedNetwork> network = std::make_shared<ScriptedNetwork>(*dispatcher);
    std::vector<std::string> steps;
    std::vector<std::string> events;
};

// The operations the sandbox logged for one client, in order (lookups too).
inline std::vector<std::string> operationsOf(const std::vector<nlohmann::json>& log,
                                             const std::string& socialId, const std::string& queue) {
    std::vector<std::string> out;
    for (const nlohmann::json& line : log) {
        // A missing key reads as an empty string instead of throwing, so lines of another shape
        // are passed over. Lookups are matched by social id, as they run before the connect step,
        // and requests by reply queue. A log of own lookup, own authUser, another client's
        // register and own register gives lookup, authUser, register.
        const std::string kind = line.value("kind", "");
        if (kind == "lookup" && line.value("socialId", "") == socialId) {
            out.push_back("lookup");
        } else if (kind == "request" && line.value("replyTo", "") == queue) {
            out.push_back(line.value("operation", ""));
        }
    }
    return out;
}

}  // namespace qx::server::testing
