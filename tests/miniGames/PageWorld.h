/*
 * Puts the mini-games popup on a simulated stage, so a test can tap it, let time pass and read
 * what it shows. The constructor opens the popup manager, maps what the feature needs and starts
 * the mediators watching the stage. From then on open() shows the popup, tap() sends touches
 * through the stage, and frames() moves layout and both clocks together. The destructor closes the
 * popups while the mediators still watch, and only then lets the manager go.
 */
#pragma once

// The mini-games popup on the theme's textures over the real user model, the commands and
// the fake broker client, mediated as the application mediates it, at a chosen scale set.

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "MiniGamesFixture.h"
#include "core/format/NumberFormatter.h"
#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "miniGames/MiniGamesFeature.h"
#include "miniGames/service/IMiniGamesMarket.h"
#include "miniGames/service/MiniGamesServices.h"
#include "miniGames/view/cards/MiniGameCardsView.h"
#include "miniGames/view/popup/GamePopup.h"
#include "miniGames/view/slot/MiniGameSlotView.h"
#include "miniGames/view/wheel/MiniGameWheelView.h"
#include "platform/inject/MediatorMap.h"
#include "support/ScaledPopupWorld.h"
#include "theme/common/ThemeFixture.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/ViewContainer.h"

namespace qx::miniGames::test {

class RecordingMarket final : public IMiniGamesMarket {
public:
    void show(const std::string& page) override { pages.push_back(page); }
    std::vector<std::string> pages;
};

class PageWorld : public MiniGamesFixture, public qx::testing::ScaledPopupWorld {
public:
    // Another name for the inherited manager pointer, not a second owner. It is bound before
    // openManager() runs, so it sees whatever that puts there, and popups.reset() destroys the
    // manager itself.
    std::unique_ptr<theme::PopupManager>& popups = manager;
    std::unique_ptr<inject::MediatorMap> mediators;
    std::shared_ptr<RecordingMarket> market = std::make_shared<RecordingMarket>();
    std::vector<std::string> sounds;
    // The fixed seed repeats the same draws in each run, which pictures and expectations need. The
    // sequence also depends on the order of the draws.
    std::mt19937 engine{7};
    // What a lobby balance hears.
    std::vector<std::string> lobbyHeard;
    // Declared after lobbyHeard, so it is destroyed first, while the list its listener writes to
    // still exists.
    inject::ScopedConnection lobby;

    explicit PageWorld(int scale = 1) : ScaledPopupWorld(scale) {
        // The tests compare formatted amounts such as "1,234" and "99K", so the locale must not
        // depend on the machine.
        format::NumberFormatter::shared().setLocaleID("en");
        openManager(texts.get());
        // Mapped without ownership, and only after openManager(), because get() is read here once.
        // The destructor ends the manager's life, so nothing may ask the injector for it after
        // that.
        injector.map<theme::PopupManager>().toValue(
            std::shared_ptr<theme::PopupManager>(popups.get(), [](auto*) {}));
        injector.map<IMiniGamesMarket>().toValue(market);
        // One bus, as in the application: the mediators' and the commands'.
        injector.map<events::IEventDispatcher>().toValue(
            std::static_pointer_cast<events::IEventDispatcher>(bus));
        // The tests compare these texts word for word; a change here needs the same change there.
        for (const auto& [key, text] : std::vector<std::pair<const char*, const char*>>{
                 {"popups.bonus.automate.balanceCaption", "Balance"},
                 {"popups.bonus.automate.betCaption", "Bet"},
                 {"popups.bonus.automate.launchCaption", "Good luck!"},
                 {"popups.bonus.automate.marketCaption", "Top up"},
                 {"popups.bonus.automate.playGameCaption", "Place your bet and try your luck"},
                 {"popups.bonus.automate.notEnoughChips", "Not enough chips for this bet"},
                 {"popups.bonus.automate.notEnoughCoins", "Not enough coins for this bet"},
                 {"popups.bonus.automate.winPrizeCaption", "You won!"},
                 {"popups.bonus.automate.loseCaption", "No luck this time"},
                 {"popups.bonus.automate.decreaseBet", "Your bet was lowered to your balance"},
                 {"popups.bonus.automate.playError", "The game could not be played"},
                 {"popups.bonus.cards.selectSuiteTip", "Choose red or black, then tap the card"},
             }) {
            texts->setStringByTag(key, text);
        }
        mediators = std::make_unique<inject::MediatorMap>(injector, world->runtime);
        // The callback hands over plain pointers into this world and lambdas that hold this, so
        // none of the services may be used after the fixture has gone.
        mapFeature(injector, *mediators, [this](inject::Injector&, MiniGamesServices& s) {
            s.assets = &world->sets.main();
            s.juggler = &world->juggler;
            s.runtime = &runtime;
            s.playSound = [this](const std::string& name, int, bool) { sounds.push_back(name); };
            // Starts and stops share one list, so their order can be checked; a stop carries the
            // prefix "stop ".
            s.stopSound = [this](const std::string& name) { sounds.push_back("stop " + name); };
            // Both ends are included: randomInt(0, 2) can give 0, 1 or 2.
            s.randomInt = [this](int min, int max) {
                return std::uniform_int_distribution<int>(min, max)(engine);
            };
        });
        mediators->observe(world->stage);
        // Notes each notice as id=amount with the fraction cut off: chips at 101234 are heard as
        // "0=101234" and coins at 50 as "3=50".
        lobby = me()->addUpdateCurrencyListener([this](const std::shared_ptr<Currency>& c) {
            lobbyHeard.push_back(std::to_string(c->id) + "=" +
                                 std::to_string(static_cast<long long>(c->amount)));
        });
    }
    ~PageWorld() override {
        popups->closeAll(true);
        popups->clearPool();
        mediators->stopObserving();
        popups.reset();
    }

    GamePopup* popup() {
        return dynamic_cast<GamePopup*>(popups->getPopup(theme::PopupClass::of<GamePopup>()));
    }
    // Three frames pass before it returns, so the page is laid out. The popup must have opened, as
    // the result is dereferenced without a check.
    GamePopup& open(GamePopupData data = {}) {
        popups->showPopup(theme::PopupClass::of<GamePopup>(), data);
        frames();
        return *popup();
    }
    // Frames of ms each, on both clocks (the broker's time-outs and the juggler).
    void frames(int count = 3, int ms = 16) {
        for (int i = 0; i < count; ++i) {
            // Layout is settled before the clocks move, so that animations start from valid sizes,
            // and once more afterwards for what the step changed.
            world->toolkit->validateNow();
            world->runtime.advance(ms);
            runtime.advance(ms);
            world->toolkit->validateNow();
        }
    }
    // Cuts down to whole frames of 20 ms: 0.3 s gives 15 frames, and less than 0.02 s gives none.
    void seconds(double s) { frames(static_cast<int>(s * 1000 / 20), 20); }
    void tap(scene::Node& node) {
        // Touches the middle of the node through the stage, so whatever lies on top there gets the
        // touch, as with a real finger. The node must be laid out already. The frame at the end
        // moves the clocks by 16 ms, which counts in timed tests.
        const scene::Point at = node.localToGlobal({node.width() / 2, node.height() / 2});
        world->stage.processTouch(3, scene::TouchPhase::Began, at, 0);
        world->stage.processTouch(3, scene::TouchPhase::Ended, at, 10);
        frames(1);
    }
    template <class V>
    V& page() {
        // V must be the type of the page on show: for another one the cast gives null, which is
        // dereferenced here.
        return *dynamic_cast<V*>(popup()->currentGame());
    }
    std::string message() { return popup()->currentGame()->middlePanel().label().text(); }
    bool playEnabled() { return popup()->currentGame()->buttonPlayIsEnabled(); }
    // The tabs run 0 for cards, 1 for the slot and 2 for the wheel.
    void tapTab(int index) { tap(*popup()->tabPanel().tabBar().tabAt(static_cast<std::size_t>(index))); }
};

}  // namespace qx::miniGames::test
