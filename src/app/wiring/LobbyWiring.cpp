#include "app/wiring/LobbyWiring.h"

#include "app/root/MainViewContainer.h"
#include "app/standin/LobbyNeighbours.h"
#include "app/startup/ErrorCommandHooks.h"
#include "app/startup/StartupSteps.h"
#include "app/wiring/MadeOnce.h"
#include "base/RateUsData.h"
#include "device/SoundService.h"
#include "lobby/CreateLobbyCommand.h"
#include "lobby/LobbyMediators.h"
#include "lobby/LobbyService.h"
#include "lobby/ShowFirstLobbyPopupsCommand.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/inject/MediatorMap.h"
#include "platform/scene/Stage.h"
#include "resources/AssetUtil.h"
#include "rewards/bonus/BonusService.h"
#include "rewards/bonus/ShowDailyBonusCommand.h"

namespace qx::app {

namespace {

// The daily bonus of the first popups: the rewards' own guard and command. A run
// without a server has no bonus service, so nothing is due there.
class LobbyDailyBonus final : public lobby::IBonusService, public lobby::IShowDailyBonusCommand {
public:
    explicit LobbyDailyBonus(inject::Injector& injector) : injector_(injector) {}
    bool isDailyBonusAvailable() const override {
        return lobby::serverService<BonusService>(injector_) && DailyBonusAvailableGuard(injector_).approve();
    }
    void showDailyBonus(lobby::StepDone done) override {
        command_ = injector_.instantiate<ShowDailyBonusCommand>();
        command_->registerCompleteCallback(
            [done = std::move(done)](const inject::CommandOutcome& outcome) { done(outcome.success); });
        command_->execute();
    }

private:
    inject::Injector& injector_;
    std::unique_ptr<ShowDailyBonusCommand> command_;
};

// The lobby screen of the main view container, found on the stage when asked.
class LobbyScreens final : public lobby::IMainViewContainer {
public:
    explicit LobbyScreens(inject::Injector& injector) : stage_(injector.tryGetInstance<scene::Stage>()) {}
    bool hasLobbyView() const override {
        const MainViewContainer* main = stage_ ? find(*stage_) : nullptr;
        return main && main->lobbyView();
    }

private:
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

class LobbyAssetManager final : public lobby::ILobbyAssetManager {
public:
    explicit LobbyAssetManager(inject::Injector& injector)
        : assets_(injector.getInstance<resources::AssetUtil>()),
          commands_(injector.getInstance<inject::DirectCommandMap>()) {}
    async::Promise<void> load() override { return assets_->lobbyAssetManager().load(*commands_); }

private:
    std::shared_ptr<resources::AssetUtil> assets_;
    std::shared_ptr<inject::DirectCommandMap> commands_;
};

// Start-up's message for assets that do not load, with its restart.
class AssetsLoadErrorPath final : public lobby::IAssetsLoadErrorPath {
public:
    explicit AssetsLoadErrorPath(inject::Injector& injector)
        : commands_(injector.getInstance<inject::DirectCommandMap>()) {}
    void assetsLoadError() override { commands_->map<AssetsLoadErrorCommandHook>().execute(); }

private:
    std::shared_ptr<inject::DirectCommandMap> commands_;
};

class ClickFeedback final : public lobby::IClickFeedback {
public:
    explicit ClickFeedback(inject::Injector& injector)
        : sound_(injector.tryGetInstance<device::SoundService>()) {}
    void vibroClick() override {
        if (sound_) {
            sound_->vibroClick();
        }
    }

private:
    std::shared_ptr<device::SoundService> sound_;
};

}  // namespace

void mapLobbyWiring(inject::Injector& injector) {
    injector.map<RateUsData>().toSingleton();
    injector.map<lobby::RateUsService>().toSingleton();
    mapAs<table::IRateUs, lobby::RateUsService>(injector);
    mapAs<social::IRateUsData, lobby::RateUsService>(injector);

    injector.map<lobby::LobbyService>().toSingleton();
    mapAs<table::ILobbyService, lobby::LobbyService>(injector);
    mapAs<table::ICreateLobby, lobby::LobbyService>(injector);
    mapAs<table::IEntryPointPopups, lobby::LobbyService>(injector);

    injector.map<lobby::LobbyAssets>().toFactory([](inject::Injector& i) {
        auto assets = i.getInstance<resources::AssetUtil>();
        return std::make_shared<lobby::LobbyAssets>(
            lobby::LobbyAssets{assets.get(), &assets->lobbyAssetManager(), assets->scaleFactor()});
    });
    injector.map<lobby::ILobbyAssetManager>().toSingleton<LobbyAssetManager>();
    injector.map<lobby::IMainViewContainer>().toSingleton<LobbyScreens>();
    injector.map<lobby::IAssetsLoadErrorPath>().toSingleton<AssetsLoadErrorPath>();
    injector.map<lobby::IClickFeedback>().toSingleton<ClickFeedback>();
    injector.map<LobbyDailyBonus>().toSingleton();
    mapAs<lobby::IBonusService, LobbyDailyBonus>(injector);
    mapAs<lobby::IShowDailyBonusCommand, LobbyDailyBonus>(injector);
    injector.map<lobby::IShowPopupBenefitOfferWallCommand>().toSingleton<ShowPopupBenefitOfferWallCommand>();
    injector.map<lobby::IShowPopupBenefitCommand>().toSingleton<ShowPopupBenefitCommand>();
    injector.map<lobby::ITourneyPopups>().toSingleton<TourneyPopups>();

    mapStepCommand<lobby::CreateLobbyCommand>(injector, step::CREATE_LOBBY);
    mapStepCommand<lobby::ShowFirstLobbyPopupsCommand>(injector, step::SHOW_FIRST_LOBBY_POPUPS);
    lobby::mapLobbyMediators(*injector.getInstance<inject::MediatorMap>());
}

}  // namespace qx::app
