/*
 * Carries one application start through as many attempts as it takes. execute() subscribes to the
 * outcome events and launches a run; an error event opens a wait for the try-again event, which
 * launches another run of the same kind; a complete event restores the reconnect triggers, starts
 * the follow-up work and ends this command. Outcomes come back only as dispatcher events, so the
 * listeners must stand before a run begins.
 */
#include "app/startup/InitApplicationWrapperCommand.h"

#include <nlohmann/json.hpp>

#include "app/startup/InitApplicationCommandSequence.h"
#include "app/startup/LoadApplicationAfterInitCommand.h"
#include "base/ApplicationEvent.h"
#include "device/SoundService.h"
#include "server/session/ServerReconnectCommand.h"
#include "social/commands/LogoutCommand.h"

namespace qx::app {

// Takes the flag from the typed logout data first, then from a JSON object. A missing key, a
// non-boolean such as 1, or any other kind of data reads as false, so get<bool>() is never reached
// with a type it would throw on.
bool isAfterLogoutInitialize(const EventData& data) {
    if (const auto* logout = data.get<social::InitApplicationData>()) {
        return logout->afterLogoutInitialize;
    }
    if (const auto* object = data.get<nlohmann::json>()) {
        if (object->is_object()) {
            const auto it = object->find("afterLogoutInitialize");
            return it != object->end() && it->is_boolean() && it->get<bool>();
        }
    }
    return false;
}

InitApplicationWrapperCommand::InitApplicationWrapperCommand(inject::Injector& injector)
    : injector_(injector),
      dispatcher_(injector.getInstance<IQXEventDispatcher>()),
      commandMap_(injector.getInstance<inject::CommandMap>()),
      commands_(injector.getInstance<inject::DirectCommandMap>()),
      runListeners_(*dispatcher_),
      tryAgainListener_(*dispatcher_) {
    // The flag is kept from the event at construction, so every retry starts the same kind of run
    // as the first attempt.
    if (auto event = injector.tryGetInstance<ApplicationEvent>()) {
        afterLogout_ = isAfterLogoutInitialize(event->data());
    }
}

InitApplicationWrapperCommand::~InitApplicationWrapperCommand() {
    removeListeners();
}

void InitApplicationWrapperCommand::execute() {
    server::ServerReconnectCommand::disarmTriggers(*commandMap_, false);
    // Keeping the device awake is a no-op on the desktop build.
    runListeners_.add(ApplicationEvent::INIT_APPLICATION_COMPLETE,
                      guarded([this](events::Event&) { onComplete(); }));
    runListeners_.add(ApplicationEvent::INIT_APPLICATION_ERROR,
                      guarded([this](events::Event&) { onError(); }));
    runSequence();
}

void InitApplicationWrapperCommand::runSequence() {
    // Copied into a local so the lambda does not have to capture this command.
    const bool afterLogout = afterLogout_;
    commands_->map<InitApplicationCommandSequence>().execute(
        [afterLogout](InitApplicationCommandSequence& run) {
            if (afterLogout) {
                run.executeAfterLogout();
            } else {
                run.execute();
            }
        });
}

void InitApplicationWrapperCommand::onComplete() {
    server::ServerReconnectCommand::disarmTriggers(*commandMap_, false);
    server::ServerReconnectCommand::armTriggers(*commandMap_);
    commands_->map<LoadApplicationAfterInitCommand>().execute();
    if (auto sound = injector_.tryGetInstance<device::SoundService>()) {
        sound->playMusic();
    }
    // Listeners go before the completion is dispatched, so events raised by whoever was waiting no
    // longer reach these handlers.
    removeListeners();
    dispatchComplete(true);
}

void InitApplicationWrapperCommand::onError() {
    // A second error while already waiting adds no second listener; otherwise one try-again would
    // start two runs.
    if (!tryAgainListener_.empty()) {
        return;
    }
    tryAgainListener_.add(ApplicationEvent::INIT_APPLICATION_TRY_AGAIN,
                          guarded([this](events::Event&) { onTryAgain(); }));
}

void InitApplicationWrapperCommand::onTryAgain() {
    // Cleared before the new run starts: a repeated request during that run is ignored, and
    // onError() finds the group empty if it fails too.
    tryAgainListener_.clear();
    runSequence();
}

void InitApplicationWrapperCommand::removeListeners() {
    runListeners_.clear();
    tryAgainListener_.clear();
}

}  // namespace qx::app
