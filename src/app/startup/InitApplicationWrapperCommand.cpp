#include "app/startup/InitApplicationWrapperCommand.h"

#include <nlohmann/json.hpp>

#include "app/startup/InitApplicationCommandSequence.h"
#include "app/startup/LoadApplicationAfterInitCommand.h"
#include "base/ApplicationEvent.h"
#include "device/SoundService.h"
#include "server/session/ServerReconnectCommand.h"
#include "social/commands/LogoutCommand.h"

namespace qx::app {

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
      commands_(injector.getInstance<inject::DirectCommandMap>()) {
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
    completeListener_ = dispatcher_->addEventListener(ApplicationEvent::INIT_APPLICATION_COMPLETE,
                                                      guarded([this](events::Event&) { onComplete(); }));
    errorListener_ = dispatcher_->addEventListener(ApplicationEvent::INIT_APPLICATION_ERROR,
                                                   guarded([this](events::Event&) { onError(); }));
    runSequence();
}

void InitApplicationWrapperCommand::runSequence() {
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
    removeListeners();
    dispatchComplete(true);
}

void InitApplicationWrapperCommand::onError() {
    if (tryAgainListener_ != 0) {
        return;
    }
    tryAgainListener_ = dispatcher_->addEventListener(ApplicationEvent::INIT_APPLICATION_TRY_AGAIN,
                                                      guarded([this](events::Event&) { onTryAgain(); }));
}

void InitApplicationWrapperCommand::onTryAgain() {
    dispatcher_->removeEventListener(ApplicationEvent::INIT_APPLICATION_TRY_AGAIN, tryAgainListener_);
    tryAgainListener_ = 0;
    runSequence();
}

void InitApplicationWrapperCommand::removeListeners() {
    if (completeListener_ != 0) {
        dispatcher_->removeEventListener(ApplicationEvent::INIT_APPLICATION_COMPLETE, completeListener_);
        completeListener_ = 0;
    }
    if (errorListener_ != 0) {
        dispatcher_->removeEventListener(ApplicationEvent::INIT_APPLICATION_ERROR, errorListener_);
        errorListener_ = 0;
    }
    if (tryAgainListener_ != 0) {
        dispatcher_->removeEventListener(ApplicationEvent::INIT_APPLICATION_TRY_AGAIN, tryAgainListener_);
        tryAgainListener_ = 0;
    }
}

}  // namespace qx::app
