/*
 * Registers the lobby feature with the injector and supplies the small adapters through which the
 * lobby reaches the shell's screens, error path, profile popup and rewarded video. The adapters
 * hold the injector or a service taken from it, and turn a missing optional service into "no", no
 * action or default settings. Texture access and the rewarded-video adapter come from factories,
 * the other adapters are singletons, and two start-up steps are bound to lobby commands at the
 * end.
 */
#include "app/wiring/LobbyWiring.h"

#include <memory>
#include <optional>

#include "app/root/MainViewContainer.h"
#include "app/startup/ErrorCommandHooks.h"
#include "app/startup/StartupSteps.h"
#include "app/wiring/GameScreenWiring.h"
#include "app/wiring/UserAds.h"
#include "base/ApplicationProperties.h"
#include "device/ads/AdsSetup.h"
#include "lobby/LobbyFeature.h"
#include "lobby/LobbyNeighbours.h"
#include "lobby/service/CreateLobbyCommand.h"
#include "lobby/service/ShowFirstLobbyPopupsCommand.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/inject/Injector.h"
#include "platform/scene/Stage.h"
#include "profile/view/userProfile/PopupUserProfile.h"
#include "resources/AssetUtil.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::app {

namespace {

// The lobby screen of the main view container, found on the stage when asked.
class LobbyScreens final : public lobby::IMainViewContainer {
public:
    // The stage is looked up once, here, and kept. If none is mapped when this singleton is made,
    // hasLobbyView() answers false for as long as the object lives.
    explicit LobbyScreens(inject::Injector& injector) : stage_(injector.tryGetInstance<scene::Stage>()) {}
    bool hasLobbyView() const override {
        const MainViewContainer* main = stage_ ? find(*stage_) : nullptr;
        return main && main->lobbyView();
    }

private:
    // Depth-first search that tests a node before its children, so the first match in child order
    // wins. A null child is skipped, and null comes back when the whole subtree has no match.
    static const MainViewContainer* find(const scene::Node& node) {
        if (const auto* main = dynamic_cast<const MainViewContainer*>(&node)) {
            return main;
        }
        for (std::size_t i = 0; i < node.numChildren(); ++i) {
            if (const scene::Node* child = node.childAt(i)) {
                if (const auto* main = find(*child)) {
                    return main;
                }
            }
        }
        return nullptr;
    }
    std::shared_ptr<scene::Stage> stage_;
};

// Start-up's message for assets that do not load, with its restart.
class AssetsLoadErrorPath final : public lobby::IAssetsLoadErrorPath {
public:
    explicit AssetsLoadErrorPath(inject::Injector& injector)
        : commands_(injector.getInstance<inject::DirectCommandMap>()) {}
    // The hook is mapped and executed in one expression, so each report of a load error runs it
    // again.
    void assetsLoadError() override { commands_->map<AssetsLoadErrorCommandHook>().execute(); }

private:
    std::shared_ptr<inject::DirectCommandMap> commands_;
};

// Opens the signed-in user's own profile. Both services are looked up at the call, so neither has
// to exist when the adapter is made; if either is missing, no popup is shown.
class LobbyProfilePopups final : public lobby::IProfilePopups {
public:
    explicit LobbyProfilePopups(inject::Injector& injector) : injector_(injector) {}
    void showOwnProfile() override {
        auto me = lobby::serverService<UserApplicationModel>(injector_);
        auto popups = injector_.tryGetInstance<theme::PopupManager>();
        if (me && popups) {
            popups->showPopup(theme::PopupClass::of<profile::PopupUserProfile>(),
                              profile::UserProfilePopupData{me, std::nullopt});
        }
    }

private:
    // A plain reference, so the injector must outlive this adapter.
    inject::Injector& injector_;
};

// The ads' rewarded-video view step and the pause settings of the properties.
class LobbyRewardedVideos final : public lobby::IRewardedVideos {
public:
    explicit LobbyRewardedVideos(inject::Injector& injector)
        : injector_(injector), properties_(injector.tryGetInstance<ApplicationProperties>()) {}
    // The ads are found at the tap: the lobby does not keep them past the run's end.
    void watchRewardedVideo() override {
        if (auto ads = injector_.tryGetInstance<UserAds>()) {
            ads->watchRewardedVideo();
        }
    }
    // Computed from the properties at each call; without mapped properties the default-constructed
    // settings apply.
    device::RewardedVideoSettings settings() const override {
        return properties_ ? device::RewardedVideoSettings::fromProperties(*properties_)
                           : device::RewardedVideoSettings{};
    }

private:
    inject::Injector& injector_;
    std::shared_ptr<ApplicationProperties> properties_;
};

}  // namespace

void mapLobbyWiring(inject::Injector& injector) {
    lobby::mapFeature(injector);
    injector.map<lobby::LobbyAssets>().toFactory([](inject::Injector& i) {
        auto assets = i.getInstance<resources::AssetUtil>();
        // The struct receives raw pointers into AssetUtil, and the local shared pointer ends with
        // this call. Something else, such as the injector's mapping, must keep AssetUtil alive
        // while the lobby uses these assets.
        auto made = std::make_shared<lobby::LobbyAssets>(
            lobby::LobbyAssets{assets.get(), &assets->lobbyAssetManager(), assets->scaleFactor(),
                               &assets->marketAssetManager()});
        // Two checks are needed: the mapping may be absent, and a mapped std::function may be
        // empty, which would throw when called. In both cases sideInset keeps its default.
        if (auto metrics = i.tryGetInstance<GameScreenMetrics>(); metrics && *metrics) {
            made->sideInset = (*metrics)().sideIndent();
        }
        return made;
    });
    injector.map<lobby::IMainViewContainer>().toSingleton<LobbyScreens>();
    injector.map<lobby::IAssetsLoadErrorPath>().toSingleton<AssetsLoadErrorPath>();
    injector.map<lobby::IProfilePopups>().toSingleton<LobbyProfilePopups>();
    // The factory builds an adapter at the request, so it picks up the properties mapped at that
    // moment.
    injector.map<lobby::IRewardedVideos>().toFactory(
        [](inject::Injector& i) { return std::make_shared<LobbyRewardedVideos>(i); });
    mapStepCommand<lobby::CreateLobbyCommand>(injector, step::CREATE_LOBBY);
    mapStepCommand<lobby::ShowFirstLobbyPopupsCommand>(injector, step::SHOW_FIRST_LOBBY_POPUPS);
}

}  // namespace qx::app
