#include "app/wiring/SocialWiring.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "app/startup/StartupSteps.h"
#include "app/wiring/NotificationsWiring.h"
#include "base/ApplicationEvent.h"
#include "core/logging/ILogger.h"
#include "core/utils/Random.h"
#include "core/utils/SystemUtil.h"
#include "platform/inject/CommandMap.h"
#include "platform/inject/MediatorMap.h"
#include "platform/runtime/IRuntime.h"
#include "server/IResponder.h"
#include "server/session/Neighbours.h"
#include "social/accounts/AndroidAccountManager.h"
#include "social/accounts/DevAccountManager.h"
#include "social/accounts/IosAccountManager.h"
#include "social/commands/LogoutCommand.h"
#include "social/commands/LogoutNeighbours.h"
#include "social/commands/SocialCommands.h"
#include "social/model/LocalStorageService.h"
#include "social/model/SocialEvent.h"
#include "social/model/SocialModel.h"
#include "social/panel/IStageOrientation.h"
#include "social/panel/SocialAuthPanel.h"
#include "social/panel/SocialAuthPanelMediator.h"
#include "social/realms/SocialImplFactory.h"
#include "social/realms/SocialService.h"
#include "table/model/flow/PokerGameModelWrapper.h"
#include "table/session/teardown/TeardownCommands.h"

namespace qx::app {

namespace {

// The logout runs the shell's own steps under these names.
static_assert(std::string_view(step::SERVER_DISCONNECT) == social::ServerDisconnectStep::name &&
              std::string_view(step::DISPOSE_USER_APPLICATION) == social::DisposeUserApplicationStep::name);

// The sign-in as the session and the user data read it; no answer throws past it where
// the user data only asks (the friends of a player who is not signed in are none).
class SignInSocial final : public server::ISocialService {
public:
    explicit SignInSocial(inject::Injector& injector)
        : social_(injector.getInstance<social::SocialService>()) {}

    server::AuthData authData() const override { return social_->authData(); }
    bool isAuthorized() const override { return social_->isAuthorized(); }
    std::string realm() const override { return social_->realm(); }
    std::string socialNetType() const override { return social_->socialNetType(); }
    std::string userIdSocial() const override { return social_->userIdSocial(); }
    nlohmann::json userSocialModel() const override {
        const auto& profile = social_->userSocialModel();
        return profile ? profile->toJson() : nlohmann::json::object();
    }
    std::string composeSocialURL(const std::string& socialId, const std::string& socialType,
                                 const std::optional<std::string>& link) const override {
        return social::SocialService::composeSocialURL({socialId, socialType, link}).value_or(std::string());
    }
    std::vector<std::string> friendsIds() const override {
        return social_->isAuthorized() ? social_->friendsIds() : std::vector<std::string>();
    }
    void getMyFriends(std::function<void()> onComplete,
                      std::function<void(const std::string&)> onError) override {
        // The adapter may answer inside the call: the handlers go first.
        answers_.clear();
        answers_.emplace_back(*social_, social::SocialEvent::ON_USER_FRIENDS_RESULT,
                              [this, onComplete](events::Event&) {
                                  answers_.clear();
                                  onComplete();
                              });
        answers_.emplace_back(*social_, social::SocialEvent::ON_USER_FRIENDS_ERROR,
                              [this, onError](events::Event&) {
                                  answers_.clear();
                                  onError("friends not read");
                              });
        try {
            social_->getMyFriends();
        } catch (const std::exception& error) {
            answers_.clear();
            onError(error.what());
        }
    }

private:
    std::shared_ptr<social::SocialService> social_;
    std::vector<events::ScopedListener> answers_;
};

// The logout's question whether a table is current; the table session holds the wrapper.
class CurrentGame final : public social::IPokerGameModelWrapper {
public:
    explicit CurrentGame(inject::Injector& injector) : injector_(injector) {}
    bool hasPokerGameModel() const override {
        const auto wrapper = injector_.tryGetInstance<table::PokerGameModelWrapper>();
        return wrapper && wrapper->pokerGameModel() != nullptr;
    }

private:
    inject::Injector& injector_;
};

void mapAccountManager(inject::Injector& injector) {
    const runtime::Platform platform = injector.getInstance<runtime::IRuntime>()->platform().platform;
    if (platform == runtime::Platform::Android) {
        injector.map<social::IAccountManager>().toSingleton<social::AndroidAccountManager>();
    } else if (platform == runtime::Platform::IOS) {
        injector.map<social::IAccountManager>().toSingleton<social::IosAccountManager>();
    } else {
        injector.map<social::IAccountManager>().toSingleton<social::DevAccountManager>();
    }
}

}  // namespace

void mapSocialWiring(inject::Injector& injector) {
    if (!injector.hasMapping<Random>()) {
        injector.map<Random>().toValue(std::make_shared<Random>(
            static_cast<std::uint64_t>(injector.getInstance<runtime::IRuntime>()->wallClockMilliseconds())));
    }
    injector.map<social::SocialModel>().toSingleton();
    injector.map<social::LocalStorageService>().toSingleton();
    injector.map<social::SocialService>().toSingleton();
    // A new factory for each adapter it makes.
    injector.map<social::SocialImplFactory>().toType();
    mapAccountManager(injector);
    // The desktop window never rotates: the web dialogs' orientation flag is only kept.
    if (!injector.hasMapping<social::IStageOrientation>()) {
        injector.map<social::IStageOrientation>().toValue(std::make_shared<social::KeptStageOrientation>());
    }
    injector.map<server::ISocialService>().toSingleton<SignInSocial>();
    // server::IUserInfoService: the user data's UserInfoService, with the server's wiring.

    // The logout's neighbours: the table session's teardown; the notifications are not
    // built yet (the lobby maps its rate-us state, the market its own service). No
    // sit-and-go registration exists to leave.
    injector.map<social::IPokerGameModelWrapper>().toSingleton<CurrentGame>();
    mapStepCommand<table::DestroyCurrentPokerGameCommand>(injector,
                                                          social::DestroyCurrentPokerGameStep::name);
    mapStepCommand<LogoutQueueStep>(injector, social::ClearNotificationsStep::name);

    if (auto commands = injector.tryGetInstance<inject::CommandMap>()) {
        commands->map<ApplicationEvent>(ApplicationEvent::ON_USER_SOCIAL_CHANGE)
            .toCommand<social::SocialAuthTypeChangeCommand>();
        commands->map<social::SocialEvent>(social::SocialEvent::ON_USER_LOGOUT)
            .toCommand<social::LogoutCommand>();
    }
    if (auto mediators = injector.tryGetInstance<inject::MediatorMap>()) {
        mediators->map<social::SocialAuthPanel>().toMediator<social::SocialAuthPanelMediator>();
    }
}

}  // namespace qx::app
