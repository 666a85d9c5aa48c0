/*
 * Listens for messages the server pushes about the session and reacts once per start.
 * SessionPushListener holds the shared cycle: start() registers handler_ with the user provider,
 * and the first push unregisters it and then calls the subclass's onPush(). An invalid session or
 * a game ban also disarms the reconnect, while technical works only open a popup.
 * DestroySessionCommand is the teardown: it stops sound and reconnect triggers, then disconnects.
 */
#include "server/session/SessionListeners.h"

#include "core/events/IQXEventDispatcher.h"
#include "platform/inject/CommandMap.h"
#include "platform/inject/Injector.h"
#include "server/connection/IConnectionService.h"
#include "server/providers/IPokerUserProvider.h"
#include "server/providers/PokerUserProvider.h"
#include "server/records/Record.h"
#include "server/session/AuthContract.h"
#include "server/session/Neighbours.h"
#include "server/session/ServerEvent.h"
#include "server/session/ServerReconnectCommand.h"
#include "server/session/SessionCommands.h"

namespace qx::server {

SessionPushListener::SessionPushListener(inject::Injector& injector, Getter listener,
                                         const ResultType* resultType)
    : injector_(injector),
      log_(injector.getInstance<logging::ILogger>()),
      connection_(injector.getInstance<IConnectionService>()),
      listener_(listener),
      resultType_(resultType),
      handler_([this](const Result& data) {
          // Unregistered before onPush(), so a second push cannot repeat the reaction; a new
          // start() is needed to listen again.
          stop();
          onPush(data);
      }) {}

// handler_ captures this, so it must not stay registered after the listener is gone.
SessionPushListener::~SessionPushListener() {
    stop();
}

// Looked up on each call rather than kept, so a start() after a reconnect uses the provider
// registered then.
std::shared_ptr<IPokerUserProvider> SessionPushListener::provider() const {
    return connection_->getProviderAs<IPokerUserProvider>(PokerUserProvider::NAME);
}

void SessionPushListener::start() {
    auto p = provider();
    if (!p) {
        return;
    }
    // stop() goes through the same getter with the same handler_ object, so the two must stay in
    // step for the removal to match.
    ListenerBuilder listener = ((*p).*listener_)();
    if (resultType_ != nullptr) {
        listener.setResultClassType(*resultType_);
    }
    listener.addResultHandler(handler_);
    listener.execute();
    listening_ = true;
}

void SessionPushListener::stop() {
    listening_ = false;
    if (auto p = provider()) {
        ((*p).*listener_)().removeResultHandler(handler_);
    }
}

// Drops the retry mapping too, so a pause that is still running ends without a new reconnect.
void SessionPushListener::disarmReconnect() {
    if (auto map = injector_.tryGetInstance<inject::CommandMap>()) {
        ServerReconnectCommand::disarmTriggers(*map);
    }
}

DestroySessionListener::DestroySessionListener(inject::Injector& injector)
    : SessionPushListener(injector, &IPokerUserProvider::invalidSessionListener,
                          &ResultType::of<ErrorMessageContract>()),
      dispatcher_(injector.getInstance<IQXEventDispatcher>()) {}

void DestroySessionListener::onPush(const Result& data) {
    log_->fatal("Destroy session: {0}", data.toString());
    if (auto video = injector_.tryGetInstance<ITableVideoService>()) {
        video->destroy();
    }
    // Done before the event goes out, so nothing its handlers cause, such as a closed connection,
    // starts a reconnect through these mappings.
    disarmReconnect();
    dispatcher_->dispatchEventClassWith<ServerEvent>(ServerEvent::DESTROY_SESSION, data);
}

GameBanListener::GameBanListener(inject::Injector& injector)
    : SessionPushListener(injector, &IPokerUserProvider::userBannedListener,
                          &ResultType::of<UserGameBannedContract>()) {}

void GameBanListener::onPush(const Result& data) {
    log_->warn("on user banned, {0}", data.toString());
    if (auto videoBan = injector_.tryGetInstance<IVideoBanService>()) {
        videoBan->bannedForGame();
    }
    disarmReconnect();
    if (auto popups = injector_.tryGetInstance<IPopupOpener>()) {
        popups->openPopup(POPUP, data);
    }
}

TechnicalWorksListener::TechnicalWorksListener(inject::Injector& injector)
    : SessionPushListener(injector, &IPokerUserProvider::technicalWorksListener, nullptr) {}

// The reconnect triggers stay armed here, unlike after a ban or a destroyed session.
void TechnicalWorksListener::onPush(const Result& data) {
    log_->warn("{0}", data.toString());
    if (auto popups = injector_.tryGetInstance<IPopupOpener>()) {
        popups->openPopup(POPUP, data);
    }
}

DestroySessionCommand::DestroySessionCommand(inject::Injector& injector)
    : SequenceCommand(injector, Mode::RunEveryStep),
      sound_(injector.tryGetInstance<ISoundService>()),
      status_(injector.tryGetInstance<IMobileStatusService>()),
      commandMap_(injector.tryGetInstance<inject::CommandMap>()),
      log_(injector.getInstance<logging::ILogger>()) {}

void DestroySessionCommand::execute() {
    log_->warn("execute");
    if (sound_) {
        sound_->stopAll();
    }
    // Triggers and network watching go before the disconnect step, so that closing the connection
    // does not set off a reconnect through them.
    if (commandMap_) {
        ServerReconnectCommand::disarmTriggers(*commandMap_, false);
    }
    if (status_) {
        status_->unSubscribeOnNetworkState();
    }
    // No payload is given, so the step logs out as well unless a bool "isLogout" is mapped as
    // false.
    addStep<ServerDisconnectCommand>();
    SequenceCommand::execute();
}

}  // namespace qx::server
