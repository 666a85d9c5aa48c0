#include "social/commands/SocialCommands.h"

#include <exception>

#include "base/ApplicationEvent.h"
#include "base/StartupErrors.h"
#include "core/events/EventDataOf.h"
#include "platform/inject/Injector.h"
#include "server/IResponder.h"
#include "server/session/ServerEvent.h"
#include "social/model/LocalStorageService.h"
#include "social/model/SocialAuthType.h"
#include "social/model/SocialEvent.h"
#include "social/model/SocialModel.h"
#include "social/realms/SocialService.h"

namespace qx::social {

IsSocialAuthGuard::IsSocialAuthGuard(inject::Injector& injector)
    : service_(injector.getInstance<SocialService>()) {}

bool IsSocialAuthGuard::approve() {
    return service_->isAuthorized();
}

NeedAuthGuard::NeedAuthGuard(inject::Injector& injector) : service_(injector.getInstance<SocialService>()) {}

bool NeedAuthGuard::approve() {
    return !service_->isAuthorized();
}

AuthSocialFromStoredDataCommand::AuthSocialFromStoredDataCommand(inject::Injector& injector)
    : SocialServiceWaitCommand(injector),
      storage_(injector.getInstance<LocalStorageService>()),
      dispatcher_(injector.getInstance<IQXEventDispatcher>()),
      logger_(injector.getInstance<logging::ILogger>()) {}

void AuthSocialFromStoredDataCommand::execute() {
    if (storage_->inUseElsewhere()) {
        // Two copies signed in on one store would overwrite each other's record: the
        // later one stops here with the parallel-launch notice, which offers no retry.
        logger_->warn("The device store is in use by another running copy of the game");
        dispatcher_->dispatchEventClassWith<server::ServerEvent>(server::ServerEvent::DESTROY_SESSION);
        return;
    }
    listen(SocialEvent::ON_AUTH_FROM_STORED_COMPLETE, [this] { finish(true); });
    listen(SocialEvent::ON_AUTH_FROM_STORED_ERROR, [this] { finish(true); });
    service().authFromStoredData();
}

ShowSocialAuthPanelCommand::ShowSocialAuthPanelCommand(inject::Injector& injector)
    : dispatcher_(injector.getInstance<IQXEventDispatcher>()), model_(injector.getInstance<SocialModel>()) {}

void ShowSocialAuthPanelCommand::execute() {
    dispatcher_->dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::SHOW_SOCIAL_AUTH_PANEL,
                                                          SocialAuthPanelData{model_->authTypes()});
}

SocialAuthHandlerCommand::SocialAuthHandlerCommand(inject::Injector& injector)
    : SocialServiceWaitCommand(injector), dispatcher_(injector.getInstance<IQXEventDispatcher>()) {}

void SocialAuthHandlerCommand::execute() {
    listen(SocialEvent::ON_AUTH_COMPLETE, [this] {
        stopListening();
        dispatcher_->dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::SOCIAL_COMPLETE_AUTH);
        finish(true);
    });
    listen(SocialEvent::ON_AUTH_ERROR, [this] {
        stopListening();
        dispatcher_->dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::SOCIAL_ERROR_AUTH);
        finish(false, std::make_exception_ptr(SocialError(SocialError::USER_AUTH)));
    });
    listen(SocialEvent::ON_AUTH_CANCEL, [this] {
        dispatcher_->dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::SOCIAL_CANCEL_AUTH);
    });
}

BootstrapSocialAuthCommand::BootstrapSocialAuthCommand(inject::Injector& injector)
    : inject::SequenceCommand(injector, Mode::StopAtFirstFailure),
      logger_(injector.getInstance<logging::ILogger>()) {
    addStep<AuthSocialFromStoredDataCommand>();
    addStep<ShowSocialAuthPanelCommand>().withGuards<NeedAuthGuard>();
    addStep<SocialAuthHandlerCommand>().withGuards<NeedAuthGuard>();
    registerCompleteCallback([logger = logger_](const inject::CommandOutcome& outcome) {
        logger->debug("Social auth complete, success: {0}", outcome.success);
    });
}

void BootstrapSocialAuthCommand::execute() {
    inject::SequenceCommand::execute();
}

SocialAuthTypeChangeCommand::SocialAuthTypeChangeCommand(inject::Injector& injector)
    : service_(injector.getInstance<SocialService>()) {
    // The event is injected only while the command is made: take the realm now.
    if (auto event = injector.tryGetInstance<events::Event>()) {
        if (const auto* data = dataOf<SocialChangeData>(*event)) {
            realm_ = data->realm;
        }
    }
}

void SocialAuthTypeChangeCommand::execute() {
    service_->auth(realm_);
}

void BootstrapGetMyUserSocialModelCommand::execute() {
    listen(SocialEvent::ON_USER_SOCIAL_MODEL_RESULT, [this] { finish(true); });
    listen(SocialEvent::ON_USER_SOCIAL_MODEL_ERROR,
           [this] { finish(false, std::make_exception_ptr(SocialError(SocialError::GET_MY_USER_SOCIAL))); });
    service().getMyUserModel();
}

BootstrapUpdateSocialProfileCommand::BootstrapUpdateSocialProfileCommand(inject::Injector& injector)
    : service_(injector.getInstance<SocialService>()),
      userInfo_(injector.getInstance<server::IUserInfoService>()),
      logger_(injector.getInstance<logging::ILogger>()) {}

void BootstrapUpdateSocialProfileCommand::execute() {
    const std::optional<UserSocialModel>& profile = service_->userSocialModel();
    if (!profile) {
        logger_->warn("Non critical error: {0}", "no social profile");
        dispatchComplete(true);
        return;
    }
    auto responder =
        server::Responder::make(guarded([this](const server::Result&) { dispatchComplete(true); }),
                                guarded([this](const server::OperationError& error) {
                                    logger_->warn("Non critical error: {0}", error.toString());
                                    dispatchComplete(true);
                                }),
                                guarded([this] {
                                    logger_->warn("Non critical time out error");
                                    dispatchComplete(true);
                                }));
    userInfo_->updateSocialProfile(responder, profile->toJson(), TIME_OUT_SECONDS);
}

CheckGroupIsMemberCommand::CheckGroupIsMemberCommand(inject::Injector& injector)
    : service_(injector.getInstance<SocialService>()),
      userInfo_(injector.getInstance<server::IUserInfoService>()) {}

void CheckGroupIsMemberCommand::execute() {
    service_->groupIsMember(service_->userIdSocial(), *this);
}

void CheckGroupIsMemberCommand::isGroupMemberSocialListener(bool result) {
    if (!isRunning()) {
        return;
    }
    if (result) {
        userInfo_->joinSocialGroup();
    }
    dispatchComplete(true);
}

void GetMySocialFriendCommand::execute() {
    listen(SocialEvent::ON_USER_FRIENDS_RESULT, [this] { finish(true); });
    listen(SocialEvent::ON_USER_FRIENDS_ERROR, [this] { finish(false); });
    service().getMyFriends();
}

SocialLogoutCommand::SocialLogoutCommand(inject::Injector& injector)
    : service_(injector.getInstance<SocialService>()) {}

void SocialLogoutCommand::execute() {
    service_->logout();
}

}  // namespace qx::social
