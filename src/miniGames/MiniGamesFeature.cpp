/*
 * Connects the mini-games to the rest of the run through the injector. The short mapFeature() maps
 * the commands, replaces two popup interfaces with versions that know the games popup, maps the
 * market, and passes on to the longer one with completeFromRun. That one maps a factory for the
 * shared services and pairs the popup and its three games with their mediators. The services are
 * gathered at the first request and not while mapping, so what they need may be mapped later, as
 * long as it is there by then.
 */
#include "miniGames/MiniGamesFeature.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/locale/LocaleFormatters.h"
#include "core/utils/Random.h"
#include "device/SoundService.h"
#include "miniGames/service/GameCommands.h"
#include "miniGames/service/GamesService.h"
#include "miniGames/service/IMiniGamesMarket.h"
#include "miniGames/service/MiniGamesServices.h"
#include "miniGames/view/cards/MiniGameCardsView.h"
#include "miniGames/view/cards/MiniGameCardsViewMediator.h"
#include "miniGames/view/popup/GamePopup.h"
#include "miniGames/view/popup/GamePopupMediator.h"
#include "miniGames/view/slot/MiniGameSlotView.h"
#include "miniGames/view/slot/MiniGameSlotViewMediator.h"
#include "miniGames/view/wheel/MiniGameWheelView.h"
#include "miniGames/view/wheel/MiniGameWheelViewMediator.h"
#include "platform/inject/CommandMap.h"
#include "platform/inject/Injector.h"
#include "platform/inject/MadeOnce.h"
#include "platform/inject/MediatorMap.h"
#include "platform/motion/Juggler.h"
#include "resources/AssetUtil.h"
#include "rewards/RewardsNeighbours.h"
#include "rewards/model/bonus/BonusEvent.h"
#include "server/providers/IGameProvider.h"
#include "table/scene/screen/ForwardingGameScreenPopups.h"
#include "table/scene/screen/GameScreenPopups.h"
#include "table/session/actions/SessionNeighbours.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::miniGames {

using inject::Injector;
namespace ts = table::scene;

namespace {

// One key for asking, opening and closing, so the classes below mean the same popup.
const theme::PopupClass& gamePopup() {
    return theme::PopupClass::of<GamePopup>();
}

// The daily bonus asks before it frees the mini-games set that this popup draws from.
class GamePopupState final : public rewards::IGamePopupState {
public:
    explicit GamePopupState(Injector& injector) : popups_(injector.getInstance<theme::PopupManager>()) {}
    bool isGamePopupOpen() const override { return popups_->isPopupShowing(gamePopup()); }

private:
    std::shared_ptr<theme::PopupManager> popups_;
};

// The game screen's popups with the mini-games popup now real; the others as before.
class MiniGamesScreenPopups final : public ts::ForwardingGameScreenPopups {
public:
    // The inner popups are made here directly: asking the injector for IGameScreenPopups would
    // lead back to this class once it is mapped.
    explicit MiniGamesScreenPopups(Injector& injector)
        : ForwardingGameScreenPopups(std::make_shared<ts::GameScreenPopups>(injector)),
          popups_(injector.getInstance<theme::PopupManager>()) {}
    bool isGamePopupShowing() const override { return popups_->isPopupShowing(gamePopup()); }
    void closeGamePopup() override { popups_->closeByClass(gamePopup()); }
    void showGamePopup(std::optional<int> minBlind) override {
        GamePopupData data;
        // A missing, zero or negative blind leaves the popup data's default. Cast without this
        // test, -5 would become 4294967291.
        if (minBlind && *minBlind > 0) {
            data.minBlind = static_cast<std::uint32_t>(*minBlind);
        }
        popups_->showPopup(gamePopup(), data);
    }

private:
    std::shared_ptr<theme::PopupManager> popups_;
};

// The market, asked for at the tap: the run may map the real one after the mini-games.
class MiniGamesMarket final : public IMiniGamesMarket {
public:
    explicit MiniGamesMarket(Injector& injector) : injector_(injector) {}
    void show(const std::string& page) override {
        // With no market mapped the tap does nothing.
        if (auto market = injector_.tryGetInstance<table::IMarketView>()) {
            market->show(page);
        }
    }

private:
    // Kept by reference, so the injector must outlive this object.
    Injector& injector_;
};

// The services the popup and the games read, from what the run maps.
MiniGamesServices miniGamesServicesOf(Injector& injector) {
    MiniGamesServices services;
    // getInstance() is for what the games require; what comes from tryGetInstance() may be null,
    // and its readers have to check.
    services.bus = injector.getInstance<IQXEventDispatcher>();
    services.me = injector.tryGetInstance<UserApplicationModel>();
    services.games = injector.getInstance<GamesService>();
    services.market = injector.tryGetInstance<IMiniGamesMarket>();
    services.popups = injector.tryGetInstance<theme::PopupManager>();
    services.texts = injector.tryGetInstance<locale::ILocaleUtil>();
    // A plain pointer does not keep the runtime alive; its owner elsewhere must outlast these
    // services.
    services.runtime = injector.tryGetInstance<runtime::IRuntime>().get();
    const auto formatters = injector.tryGetInstance<locale::LocaleFormatters>();
    // Formatters mapped by the run win, and the shared ones fill in when there are none.
    services.formatters = formatters ? *formatters : locale::LocaleFormatters::shared();
    services.log =
        injector.getInstanceFor<logging::ILogger>(inject::InjectionTarget(typeid(MiniGamesServices)));
    return services;
}

// The run's textures, juggler, sounds and random source.
void completeFromRun(Injector& i, MiniGamesServices& services) {
    const auto assets = i.getInstance<resources::AssetUtil>();
    // The assets and the juggler are held as plain pointers too, so they must stay alive
    // elsewhere.
    services.assets = assets.get();
    services.juggler = i.getInstance<motion::Juggler>().get();
    // Without a sound service both functions are left unset here. Otherwise each captures the
    // shared pointer and so keeps the service alive.
    if (auto sounds = i.tryGetInstance<device::SoundService>()) {
        services.playSound = [sounds](const std::string& name, int loops, bool overlap) {
            sounds->playSound(name, loops, overlap);
        };
        services.stopSound = [sounds](const std::string& name) { sounds->stopSound(name); };
    }
    // The functions are copyable, and the shared pointer lets the copies draw from one random
    // sequence instead of repeating it.
    auto random = std::make_shared<Random>(std::make_unique<SeededRandomSource>());
    services.randomInt = [random](int min, int max) { return static_cast<int>(random->getInt(min, max)); };
}

}  // namespace

void mapFeature(Injector& injector, inject::MediatorMap& mediators) {
    mapFeatureCommands(injector, *injector.getInstance<inject::CommandMap>());
    injector.remap<rewards::IGamePopupState>().toSingleton<GamePopupState>();
    injector.remap<ts::IGameScreenPopups>().toSingleton<MiniGamesScreenPopups>();
    // The factory captures the outer injector, the one whose mappings are searched at the tap.
    inject::remapMadeOnce<IMiniGamesMarket>(
        injector, [&injector](Injector&) { return std::make_shared<MiniGamesMarket>(injector); });
    mapFeature(injector, mediators, completeFromRun);
}

// This overload does not map GamesService, yet gathering the services requires it. A caller using
// it alone must have mapped it, for instance with mapFeatureCommands(), before the first request.
void mapFeature(Injector& injector, inject::MediatorMap& mediators,
                std::function<void(Injector&, MiniGamesServices&)> complete) {
    injector.map<MiniGamesServices>().toFactory(
        [made = std::shared_ptr<MiniGamesServices>(), complete = std::move(complete)](Injector& i) mutable {
            // made lives inside the factory, so later requests get the same object and complete
            // runs just for the first. An empty complete is allowed and skipped.
            if (!made) {
                made = std::make_shared<MiniGamesServices>(miniGamesServicesOf(i));
                if (complete) {
                    complete(i, *made);
                }
            }
            return made;
        });
    mediators.map<GamePopup>().toMediator<GamePopupMediator>();
    mediators.map<MiniGameCardsView>().toMediator<MiniGameCardsViewMediator>();
    mediators.map<MiniGameSlotView>().toMediator<MiniGameSlotViewMediator>();
    mediators.map<MiniGameWheelView>().toMediator<MiniGameWheelViewMediator>();
}

void mapFeatureCommands(Injector& injector, inject::CommandMap& commands) {
    // The provider is looked up when the service is first made; with none mapped, the service is
    // built with a null provider.
    inject::remapMadeOnce<GamesService>(injector, [](Injector& i) {
        return std::make_shared<GamesService>(i.tryGetInstance<server::IGameProvider>());
    });
    // Each of the three bonus events starts its own command, so a play is launched by dispatching
    // the event and not by calling the service here.
    commands.map<rewards::BonusEvent>(rewards::BonusEvent::GUESS_SUITE).toCommand<GuessSuiteCommand>();
    commands.map<rewards::BonusEvent>(rewards::BonusEvent::LAUNCH_AUTOMATE).toCommand<SlotAutomateCommand>();
    commands.map<rewards::BonusEvent>(rewards::BonusEvent::ON_MINI_WHEEL_SPIN)
        .toCommand<MiniWheelSpinCommand>();
}

}  // namespace qx::miniGames
