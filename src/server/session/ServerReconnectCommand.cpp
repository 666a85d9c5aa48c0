/*
 * Rebuilds the session as a chain of steps that stops at the first failure, then decides between
 * resuming, retrying and giving up. The command maps itself to the events that start it: the
 * constructor removes these mappings, and completed() puts back the triggers after success, or the
 * retry mapping after a failure that still has a retry left. ReconnectAttempts carries the failure
 * count and the retry timer from one run to the next. Without a CommandMap the steps still run,
 * but nothing is mapped or unmapped.
 */
#include "server/session/ServerReconnectCommand.h"

#include "base/ApplicationEvent.h"
#include "core/events/IQXEventDispatcher.h"
#include "platform/inject/CommandMap.h"
#include "platform/inject/Injector.h"
#include "server/session/CreateNewUserCommands.h"
#include "server/session/ExternalStepCommand.h"
#include "server/session/Neighbours.h"
#include "server/session/NetworkConnectedListenerCommand.h"
#include "server/session/PrepareRemoteServiceCommand.h"
#include "server/session/ServerAuthCommand.h"
#include "server/session/ServerConnectCommand.h"
#include "server/session/ServerEvent.h"
#include "server/session/SessionCommands.h"
#include "server/session/SessionListeners.h"

namespace qx::server {

namespace {

// T is deduced from the member pointer, so a call site names only the method; a service that is
// not mapped is skipped.
template <class T>
void callIfMapped(inject::Injector& injector, void (T::*method)()) {
    if (auto service = injector.tryGetInstance<T>()) {
        ((*service).*method)();
    }
}

}  // namespace

ServerReconnectCommand::ServerReconnectCommand(inject::Injector& injector)
    : SequenceCommand(injector, Mode::StopAtFirstFailure),
      dispatcher_(injector.getInstance<IQXEventDispatcher>()),
      runtime_(injector.getInstance<runtime::IRuntime>()),
      commandMap_(injector.tryGetInstance<inject::CommandMap>()),
      attempts_(injector.getInstance<ReconnectAttempts>()),
      log_(injector.getInstance<logging::ILogger>()) {
    // Before anything runs: no second reconnect while this one does.
    if (commandMap_) {
        disarmTriggers(*commandMap_);
    }
    auto event = injector.tryGetInstance<events::Event>();
    type_ = event ? event->type() : std::string("Unknown event type");
}

void ServerReconnectCommand::execute() {
    log_->info("execute, type: {0}", type_);
    showOverlay(WAITING_CONNECTION, true);

    // The step's flag defaults to true, so without this payload a repair could also send a logout.
    addStep<ServerDisconnectCommand>().withPayload<bool>(false, ServerDisconnectCommand::IS_LOGOUT);
    addStep<NetworkConnectedListenerCommand>().withHook([this](const inject::CommandOutcome& outcome) {
        if (outcome.success) {
            showOverlay(CONNECTION, true);
        }
    });
    addStep<PrepareRemoteServiceCommand>();
    // The push listeners take their provider from the connection, so they start only once the
    // connect has succeeded.
    addStep<ServerConnectCommand>().withHook([this](const inject::CommandOutcome& outcome) {
        if (outcome.success) {
            startPushListeners();
        }
    });
    addStep<ServerAuthCommand>();
    addStep<ServerRegisterCommand>();
    addStep<StartSendKeepAliveCommand>();
    addStep<GetMyUserInfoStep>();
    addStep<ClearPopupsStep>();
    // Chat and friends are subscribed only after the user is initialised; a failed step skips
    // both.
    addStep<InitUserStep>().withHook([this](const inject::CommandOutcome& outcome) {
        if (outcome.success) {
            callIfMapped(injector(), &IPrivateChatService::subscribe);
            callIfMapped(injector(), &IFriendsService::subscribe);
        }
    });
    // Registered before the base class runs the steps, so a run that ends at once still reaches
    // completed().
    registerCompleteCallback([this](const inject::CommandOutcome& outcome) { completed(outcome); });
    SequenceCommand::execute();
}

void ServerReconnectCommand::completed(const inject::CommandOutcome& outcome) {
    if (outcome.success) {
        attempts_->failed = 0;
        log_->info("complete, type: {0}", type_);
        // Armed before the two events go out, so a connection lost while they are handled can
        // start a new reconnect.
        if (commandMap_) {
            armTriggers(*commandMap_);
        }
        dispatcher_->dispatchEventWith(RESTORE_GAME_AFTER_RECONNECT);
        dispatcher_->dispatchEventWith(ApplicationEvent::RECONNECT_COMPLETE);
        return;
    }
    // With 5 allowed, failed runs 1 to 5 each schedule a retry and the sixth shows the error. That
    // last branch arms nothing and leaves the count at 6; a success sets it back to 0.
    ++attempts_->failed;
    if (attempts_->failed <= MAX_CONNECTION_ATTEMPTS) {
        log_->warn("reconnect is fail, type: {0}, try again", type_);
        if (commandMap_) {
            armRetry(*commandMap_);
        }
        // Armed now, raised after the pause: a notice that disarms the retry meanwhile
        // leaves the raise with nothing to start.
        const std::int64_t pause = RETRY_PAUSES_MS[attempts_->failed - 1];
        // The count is at least 1 here, so the index is one less: the first failure waits 2000 ms,
        // the fifth 32000 ms. The timer lives in the shared attempts_ and the callback holds its
        // own dispatcher pointer, so neither depends on this command still existing.
        attempts_->retry =
            runtime::ScopedTimer(*runtime_, runtime_->setTimeout(pause, [dispatcher = dispatcher_] {
                dispatcher->dispatchEventWith(ApplicationEvent::TRY_TO_RECONNECT_AGAIN);
            }));
        return;
    }
    showOverlay(ERROR, false);
}

void ServerReconnectCommand::showOverlay(const char* key, bool loading) {
    dispatcher_->dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::SHOW_NETWORK_ERROR_VIEW,
                                                          NetworkErrorViewData{key, loading});
}

void ServerReconnectCommand::startPushListeners() {
    inject::Injector& in = injector();
    callIfMapped(in, &IDestroySessionListener::start);
    callIfMapped(in, &IGameBanListener::start);
    callIfMapped(in, &ITechnicalWorksListener::start);
    callIfMapped(in, &IVideoBanService::start);
    callIfMapped(in, &IWarningVideoBanService::start);
    callIfMapped(in, &ISnGTourneyGameService::subscribeTourneyListeners);
}

void ServerReconnectCommand::armTriggers(inject::CommandMap& map) {
    // A once() mapping is used up by its first event, so each successful run has to arm both
    // again.
    map.map(ApplicationEvent::NETWORK_NOT_CONNECTED).toCommand<ServerReconnectCommand>().once();
    map.map(ServerEvent::INVALID_SESSION).toCommand<ServerReconnectCommand>().once();
}

void ServerReconnectCommand::armRetry(inject::CommandMap& map) {
    map.map(ApplicationEvent::TRY_TO_RECONNECT_AGAIN).toCommand<ServerReconnectCommand>().once();
}

// Removes mappings only: a running pause timer still fires, and with withRetry false its mapping
// is still there to answer.
void ServerReconnectCommand::disarmTriggers(inject::CommandMap& map, bool withRetry) {
    map.unmap(ApplicationEvent::NETWORK_NOT_CONNECTED).fromCommand<ServerReconnectCommand>();
    map.unmap(ServerEvent::INVALID_SESSION).fromCommand<ServerReconnectCommand>();
    if (withRetry) {
        map.unmap(ApplicationEvent::TRY_TO_RECONNECT_AGAIN).fromCommand<ServerReconnectCommand>();
    }
}

}  // namespace qx::server
