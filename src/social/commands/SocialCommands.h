#pragma once

#include <memory>
#include <string>

#include "core/events/IQXEventDispatcher.h"
#include "core/logging/ILogger.h"
#include "platform/inject/Command.h"
#include "platform/inject/SequenceCommand.h"
#include "server/session/Neighbours.h"
#include "social/commands/SocialServiceWaitCommand.h"
#include "social/realms/ISocial.h"

namespace qx::social {

class LocalStorageService;
class SocialModel;

// Approves while the player is signed in.
class IsSocialAuthGuard final : public inject::IGuard {
public:
    explicit IsSocialAuthGuard(inject::Injector& injector);
    bool approve() override;

private:
    std::shared_ptr<SocialService> service_;
};

// Approves while the player is not signed in.
class NeedAuthGuard final : public inject::IGuard {
public:
    explicit NeedAuthGuard(inject::Injector& injector);
    bool approve() override;

private:
    std::shared_ptr<SocialService> service_;
};

// Offers the stored record; always succeeds: the outcome shows in isAuthorized.
// While another running copy of the game holds the device's store, this copy is
// told as of a parallel launch ("destroy_session") and the step never completes.
class AuthSocialFromStoredDataCommand final : public SocialServiceWaitCommand {
public:
    explicit AuthSocialFromStoredDataCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<LocalStorageService> storage_;
    std::shared_ptr<IQXEventDispatcher> dispatcher_;
    logging::LoggerPtr logger_;
};

// Sends "show_social_auth_panel" with the offered realms.
class ShowSocialAuthPanelCommand final : public inject::ICommand {
public:
    explicit ShowSocialAuthPanelCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<IQXEventDispatcher> dispatcher_;
    std::shared_ptr<SocialModel> model_;
};

// Waits for the interactive sign-in; a cancel keeps it waiting.
class SocialAuthHandlerCommand final : public SocialServiceWaitCommand {
public:
    explicit SocialAuthHandlerCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<IQXEventDispatcher> dispatcher_;
};

// Start-up step 5: the stored record, else the panel and the player's choice.
class BootstrapSocialAuthCommand final : public inject::SequenceCommand {
public:
    explicit BootstrapSocialAuthCommand(inject::Injector& injector);
    void execute() override;

private:
    logging::LoggerPtr logger_;
};

// On "on_user_social_change": signs in with the chosen realm.
class SocialAuthTypeChangeCommand final : public inject::ICommand {
public:
    explicit SocialAuthTypeChangeCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<SocialService> service_;
    std::string realm_;
};

// Start-up step 6: the player's social profile.
class BootstrapGetMyUserSocialModelCommand final : public SocialServiceWaitCommand {
public:
    using SocialServiceWaitCommand::SocialServiceWaitCommand;
    void execute() override;
};

// Start-up step 14: the profile to the server; never stops the start-up.
class BootstrapUpdateSocialProfileCommand final : public inject::AsyncCommand {
public:
    static constexpr int TIME_OUT_SECONDS = 5;

    explicit BootstrapUpdateSocialProfileCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<SocialService> service_;
    std::shared_ptr<server::IUserInfoService> userInfo_;
    logging::LoggerPtr logger_;
};

// Joins the community group at the server when the network says the player is a member.
class CheckGroupIsMemberCommand final : public inject::AsyncCommand, public IIsGroupMemberSocialListener {
public:
    explicit CheckGroupIsMemberCommand(inject::Injector& injector);
    void execute() override;
    void isGroupMemberSocialListener(bool result) override;

private:
    std::shared_ptr<SocialService> service_;
    std::shared_ptr<server::IUserInfoService> userInfo_;
};

// The friends' social ids; fails without an error when they cannot be read.
class GetMySocialFriendCommand final : public SocialServiceWaitCommand {
public:
    using SocialServiceWaitCommand::SocialServiceWaitCommand;
    void execute() override;
};

// Signs out of the network; always behind IsSocialAuthGuard.
class SocialLogoutCommand final : public inject::ICommand {
public:
    explicit SocialLogoutCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<SocialService> service_;
};

}  // namespace qx::social
