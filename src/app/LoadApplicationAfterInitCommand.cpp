/*
 * Queues the steps that follow start-up and runs them in the order they are added, some behind
 * guards. The constructor does all the set-up, and execute only logs and hands over to the base
 * sequence. A logout cancels the run. The logout listener goes at the first of logout, completion
 * or destruction.
 */
#include "app/LoadApplicationAfterInitCommand.h"

#include "app/StartupSteps.h"
#include "app/standin/CheckGroupIsMemberCommand.h"
#include "app/standin/CreateLobbyCommand.h"
#include "app/standin/GetPrivateChatUsersCommand.h"
#include "app/standin/IsSocialAuthGuard.h"
#include "app/standin/NotGroupMemberGuard.h"
#include "app/standin/PrepareFriendsCommand.h"
#include "app/standin/ShowFirstLobbyPopupsCommand.h"
#include "app/standin/ShowGuestUserAuthNotificationCommand.h"
#include "app/standin/SocialEvent.h"
#include "app/standin/SocialService.h"
#include "app/standin/ValidateRegisterSnGCommand.h"
#include "table/session/join/SessionGuards.h"

namespace qx::app {

// The realm is read once, when the guard is made; a missing social service is tolerated.
GroupNetworkGuard::GroupNetworkGuard(inject::Injector& injector) {
    if (auto social = injector.tryGetInstance<SocialService>()) {
        realm_ = social->realm();
    }
}

bool GroupNetworkGuard::approve() {
    // An exact match: "VK_MOBILE" passes, "VK" does not.
    return realm_ == "VK_MOBILE" || realm_ == "OK_MOBILE";
}

LoadApplicationAfterInitCommand::LoadApplicationAfterInitCommand(inject::Injector& injector)
    : SequenceCommand(injector, Mode::RunEveryStep),
      dispatcher_(injector.getInstance<IQXEventDispatcher>()),
      logger_(injector.getInstance<logging::ILogger>()) {
    // The listener is dropped before cancel, so whatever cancel sets off finds it already gone.
    logoutListener_ = dispatcher_->addEventListener(SocialEvent::ON_USER_LOGOUT, [this](events::Event&) {
        stopListening();
        cancel();
    });
    addStep<ValidateRegisterSnGCommand>();
    addStep<StartupStep<step::RESTORE_GAME>>();
    // Stands after the restore step, since the guard asks about the current game.
    addStep<CreateLobbyCommand>().withGuards<table::NoCurrentGameGuard>();
    addStep<PrepareFriendsCommand>();
    addStep<ShowGuestUserAuthNotificationCommand>();
    addStep<GetPrivateChatUsersCommand>();
    addStep<CheckGroupIsMemberCommand>()
        .withGuards<IsSocialAuthGuard, NotGroupMemberGuard, GroupNetworkGuard>();
    addStep<ShowFirstLobbyPopupsCommand>().withGuards<table::NoCurrentGameGuard>();
    registerCompleteCallback([this](const inject::CommandOutcome& outcome) {
        stopListening();
        logger_->debug("complete: {0}", outcome.success);
    });
}

LoadApplicationAfterInitCommand::~LoadApplicationAfterInitCommand() {
    // The listener captures this, so it must not outlive the command.
    stopListening();
}

void LoadApplicationAfterInitCommand::execute() {
    logger_->debug("execute");
    SequenceCommand::execute();
}

void LoadApplicationAfterInitCommand::stopListening() {
    // Zero means no listener, so a second call does nothing.
    if (logoutListener_ != 0) {
        dispatcher_->removeEventListener(SocialEvent::ON_USER_LOGOUT, logoutListener_);
        logoutListener_ = 0;
    }
}

}  // namespace qx::app
