/*
 * Queues the work that follows a successful start and defines the two guards that narrow the group
 * check. The constructor already acts: it listens for the sign-out, subscribes the private chat
 * and, on Android, initialises pushes, all before execute() starts the steps. The sign-out
 * listener is released at sign-out, completion or destruction, whichever comes first.
 */
#include "app/startup/LoadApplicationAfterInitCommand.h"

#include "app/startup/StartupSteps.h"
#include "app/wiring/NotificationsWiring.h"
#include "core/utils/SystemUtil.h"
#include "notifications/service/push/PushNotificationsService.h"
#include "server/session/Neighbours.h"
#include "social/commands/SocialCommands.h"
#include "social/model/SocialEvent.h"
#include "social/realms/SocialService.h"
#include "table/session/join/SessionGuards.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::app {

GroupNetworkGuard::GroupNetworkGuard(inject::Injector& injector) {
    // Without an authorized social service the realm stays empty, and approve() then refuses.
    if (auto social = injector.tryGetInstance<social::SocialService>(); social && social->isAuthorized()) {
        realm_ = social->realm();
    }
}

bool GroupNetworkGuard::approve() {
    return realm_ == "VK_MOBILE" || realm_ == "OK_MOBILE";
}

NotGroupMemberGuard::NotGroupMemberGuard(inject::Injector& injector) {
    // Membership is read once, when the guard is built. Without a user model the flag stays false
    // and this guard approves, leaving the decision to the others on the step.
    if (auto me = injector.tryGetInstance<UserApplicationModel>()) {
        member_ = me->profile().groupMember();
    }
}

bool NotGroupMemberGuard::approve() {
    return !member_;
}

LoadApplicationAfterInitCommand::LoadApplicationAfterInitCommand(inject::Injector& injector)
    : SequenceCommand(injector, Mode::RunEveryStep),
      dispatcher_(injector.getInstance<IQXEventDispatcher>()),
      logger_(injector.getInstance<logging::ILogger>()) {
    logoutListener_ =
        dispatcher_->addEventListener(social::SocialEvent::ON_USER_LOGOUT, [this](events::Event&) {
            // Released before cancelling, so a completion callback that follows finds the id
            // already 0 and removes nothing twice.
            stopListening();
            cancel();
        });
    if (auto chat = injector.tryGetInstance<server::IPrivateChatService>()) {
        chat->subscribe();
    }
    // Android registers for pushes once signed in; iOS waits for the daily bonus's close.
    if (auto runtime = injector.tryGetInstance<runtime::IRuntime>();
        runtime && SystemUtil(*runtime).isAndroid()) {
        if (auto push = injector.tryGetInstance<notifications::PushNotificationsService>()) {
            push->init();
        }
    }
    addStep<StartupStep<step::VALIDATE_REGISTER_SNG>>();
    addStep<StartupStep<step::RESTORE_GAME>>();
    // Queued after the restore step, so a table brought back by it can keep the lobby from being
    // created.
    addStep<StartupStep<step::CREATE_LOBBY>>().withGuards<table::NoCurrentGameGuard>();
    addStep<StartupStep<step::PREPARE_FRIENDS>>();
    addStep<GuestNoticeStep>();
    addStep<StartupStep<step::GET_PRIVATE_CHAT_USERS>>();
    addStep<social::CheckGroupIsMemberCommand>()
        .withGuards<social::IsSocialAuthGuard, NotGroupMemberGuard, GroupNetworkGuard>();
    addStep<StartupStep<step::SHOW_FIRST_LOBBY_POPUPS>>().withGuards<table::NoCurrentGameGuard>();
    registerCompleteCallback([this](const inject::CommandOutcome& outcome) {
        stopListening();
        logger_->debug("complete: {0}", outcome.success);
    });
}

// The listener captures this, so it must not outlive the object.
LoadApplicationAfterInitCommand::~LoadApplicationAfterInitCommand() {
    stopListening();
}

void LoadApplicationAfterInitCommand::execute() {
    logger_->debug("execute");
    SequenceCommand::execute();
}

// May be called repeatedly: an id of 0 means no listener, so only the first of several calls
// removes it.
void LoadApplicationAfterInitCommand::stopListening() {
    if (logoutListener_ != 0) {
        dispatcher_->removeEventListener(social::SocialEvent::ON_USER_LOGOUT, logoutListener_);
        logoutListener_ = 0;
    }
}

}  // namespace qx::app
