#include "app/wiring/MiniGamesWiring.h"

#include "core/utils/Random.h"
#include "device/SoundService.h"
#include "lobby/LobbyNeighbours.h"
#include "miniGames/MiniGamesFeature.h"
#include "miniGames/MiniGamesNeighbours.h"
#include "miniGames/command/MiniGamesCommandsConfig.h"
#include "miniGames/service/MiniGamesServices.h"
#include "miniGames/view/popup/GamePopup.h"
#include "platform/inject/CommandMap.h"
#include "platform/inject/MadeOnce.h"
#include "platform/inject/MediatorMap.h"
#include "platform/motion/Juggler.h"
#include "resources/AssetUtil.h"
#include "rewards/RewardsNeighbours.h"
#include "table/scene/screen/GameScreenPopups.h"
#include "table/session/actions/SessionNeighbours.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"

namespace qx::app {

using inject::Injector;
namespace ts = table::scene;

namespace {

const theme::PopupClass& gamePopup() {
    return theme::PopupClass::of<miniGames::GamePopup>();
}

// The lobby's mini-games button.
class LobbyGamePopup final : public lobby::IGamePopup {
public:
    explicit LobbyGamePopup(Injector& injector) : popups_(injector.getInstance<theme::PopupManager>()) {}
    void showGamePopup() override { popups_->showPopup(gamePopup()); }

private:
    std::shared_ptr<theme::PopupManager> popups_;
};

// The daily bonus asks before it frees the mini-games set that this popup draws from.
class GamePopupState final : public rewards::IGamePopupState {
public:
    explicit GamePopupState(Injector& injector) : popups_(injector.getInstance<theme::PopupManager>()) {}
    bool isGamePopupOpen() const override { return popups_->isPopupShowing(gamePopup()); }

private:
    std::shared_ptr<theme::PopupManager> popups_;
};

// The game screen's popups with the mini-games popup now real; the others as before.
class MiniGamesScreenPopups final : public ts::IGameScreenPopups {
public:
    explicit MiniGamesScreenPopups(Injector& injector)
        : inner_(injector), popups_(injector.getInstance<theme::PopupManager>()) {}
    bool isGamePopupShowing() const override { return popups_->isPopupShowing(gamePopup()); }
    void closeGamePopup() override { popups_->closeByClass(gamePopup()); }
    void showGamePopup(std::optional<int> minBlind) override {
        miniGames::GamePopupData data;
        if (minBlind && *minBlind > 0) {
            data.minBlind = static_cast<std::uint32_t>(*minBlind);
        }
        popups_->showPopup(gamePopup(), data);
    }
    bool isInformerShowing() const override { return inner_.isInformerShowing(); }
    void closeInformer() override { inner_.closeInformer(); }
    void showInformer(std::optional<std::string> openPage) override {
        inner_.showInformer(std::move(openPage));
    }
    std::optional<std::string> informerLastOpenPage() const override { return inner_.informerLastOpenPage(); }
    void showHelp(const std::string& openPage) override { inner_.showHelp(openPage); }
    void showGiftsShop(int tableId) override { inner_.showGiftsShop(tableId); }
    std::size_t popupsCount() const override { return inner_.popupsCount(); }
    bool isMarketShowed() const override { return inner_.isMarketShowed(); }
    sigc::connection addPopupOpenListener(std::function<void()> listener) override {
        return inner_.addPopupOpenListener(std::move(listener));
    }

private:
    ts::GameScreenPopups inner_;
    std::shared_ptr<theme::PopupManager> popups_;
};

// The market, asked for at the tap: the run may map the real one after the mini-games.
class MiniGamesMarket final : public miniGames::IMiniGamesMarket {
public:
    explicit MiniGamesMarket(Injector& injector) : injector_(injector) {}
    void show(const std::string& page) override {
        if (auto market = injector_.tryGetInstance<table::IMarketView>()) {
            market->show(page);
        }
    }

private:
    Injector& injector_;
};

}  // namespace

void mapMiniGamesWiring(Injector& injector, inject::MediatorMap& mediators) {
    miniGames::MiniGamesCommandsConfig::configure(injector, *injector.getInstance<inject::CommandMap>());
    injector.remap<lobby::IGamePopup>().toSingleton<LobbyGamePopup>();
    injector.remap<rewards::IGamePopupState>().toSingleton<GamePopupState>();
    injector.remap<ts::IGameScreenPopups>().toSingleton<MiniGamesScreenPopups>();
    inject::remapMadeOnce<miniGames::IMiniGamesMarket>(
        injector, [&injector](Injector&) { return std::make_shared<MiniGamesMarket>(injector); });
    miniGames::mapMiniGamesViews(
        injector, mediators, [](Injector& i, miniGames::MiniGamesServices& services) {
            const auto assets = i.getInstance<resources::AssetUtil>();
            services.assets = assets.get();
            services.juggler = i.getInstance<motion::Juggler>().get();
            if (auto sounds = i.tryGetInstance<device::SoundService>()) {
                services.playSound = [sounds](const std::string& name, int loops, bool overlap) {
                    sounds->playSound(name, loops, overlap);
                };
                services.stopSound = [sounds](const std::string& name) { sounds->stopSound(name); };
            }
            auto random = std::make_shared<Random>(std::make_unique<SeededRandomSource>());
            services.randomInt = [random](int min, int max) {
                return static_cast<int>(random->getInt(min, max));
            };
        });
}

}  // namespace qx::app
