/*
 * Builds a lobby that tests can drive by touch and key and then check through what it recorded.
 * The constructor fills the injector with real parts (bus, stage, popup manager, key dispatcher,
 * criteria factory) and with fakes, then starts the mediators, so a lobby added to the stage is
 * wired at once. Touches and keys go in through the world's helpers; what comes out is read from
 * the fakes' call list, the analytics or the table entries gathered from the bus. After changing
 * the scene directly a test has to call validate before it looks at the result.
 */
#pragma once

// The lobby's views on a stage with the theme's textures, the popup manager and the key
// dispatcher, mediated as in the application, with the player signed in; every neighbour
// is a recording fake that writes into one log.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/RateUsData.h"
#include "core/events/QXEventDispatcher.h"
#include "core/input/KeyboardEvent.h"
#include "core/locale/LocaleUtil.h"
#include "core/logging/CapturingLogger.h"
#include "device/IClickFeedback.h"
#include "lobby/LobbyFeature.h"
#include "lobby/LobbyNeighbours.h"
#include "lobby/service/OwnPlayer.h"
#include "lobby/view/LobbyView.h"
#include "platform/inject/MediatorMap.h"
#include "platform/scene/Quad.h"
#include "support/RecordingAnalytics.h"
#include "support/ScaledPopupWorld.h"
#include "table/session/actions/SessionNeighbours.h"
#include "table/session/criteria/TableCriteriaFactory.h"
#include "table/session/entry/EnterGameEvent.h"
#include "table/session/game/SessionNeighbours.h"
#include "table/session/table/TableModel.h"
#include "theme/popups/PopupWorld.h"
#include "users/currency/ICurrencyService.h"
#include "users/profile/IUserApplicationService.h"

namespace qx::lobby::test {

// Every fake neighbour of the lobby, logging each call as "what [detail]".
class Neighbours final : public IUserApplicationService,
                         public ICurrencyService,
                         public table::IMarketView,
                         public table::ISnGTourneyGameService,
                         public device::IClickFeedback,
                         public ITourneyPopups {
public:
    // One list for all the interfaces, so a test can check the order of calls across neighbours.
    std::vector<std::string> calls;
    // Read afresh on each query, so a test may change it while the lobby stands. It is separate
    // from the balances of the fake player.
    double chips = 15000;
    // The answer to isTourneyAvailable, which decides between registration and finder on the
    // tourney button.
    bool registered = false;

    void changeNickName(std::shared_ptr<server::IResponder>, const std::string&, double) override {}
    void changeAnonymity(std::shared_ptr<server::IResponder>, bool, double) override {}
    void subscribeOnOurSocialProfileUnlocked() override {}
    void subscribeOnVisitBonus() override { calls.push_back("subscribeOnVisitBonus"); }
    void subscribeOnMobileInstallAward() override { calls.push_back("subscribeOnMobileInstallAward"); }
    void addOfferWallAwardListener() override { calls.push_back("addOfferWallAwardListener"); }

    std::shared_ptr<Currency> getCurrency(std::int32_t, double) const override { return nullptr; }
    // Only id 0 has a balance; each other currency reads as zero.
    double getMyCurrencyAmount(std::int32_t id) const override { return id == 0 ? chips : 0; }
    void getUserCurrencies(const std::string&, double, std::shared_ptr<server::IResponder>) override {}
    void subscribeOnGameCurrency() override {}

    void show(const std::string& page) override { calls.push_back("market " + page); }

    bool isTourneyAvailable() const override { return registered; }
    std::string tourneyStatus() const override { return {}; }
    bool approveTourneyIsComing() override { return true; }
    // Answers yes before returning, like the registration check below, so no test has to wait for
    // the tourney service.
    void takeSngPlace(Done done) override { done(true); }
    void validateRegisterSnG(Done done) override { done(true); }

    void vibroClick() override { calls.push_back("click"); }
    void vibroMarket() override { calls.push_back("market sound"); }
    void showPopupSnGGameView() override { calls.push_back("PopupSnGGameView"); }
    void showPopupQuickTourneyView() override { calls.push_back("PopupQuickTourneyView"); }
    void showPopupTourneyInfo(int id) override { calls.push_back("PopupTourneyInfo " + std::to_string(id)); }
    void showPopupTourneyInfo(int id, const std::string& name) override {
        calls.push_back("PopupTourneyInfo " + std::to_string(id) + " " + name);
    }
    // Logs the id alone, in the same form as the overload that takes just an id.
    void showPopupTourneyInfo(const table::TableModel& table) override {
        calls.push_back("PopupTourneyInfo " + std::to_string(table.id()));
    }

    // Hands over the list and leaves it empty, so each check sees only the calls since the last
    // one.
    std::vector<std::string> take() { return std::exchange(calls, {}); }
};

// The signed-in player, as the sandbox's first player signs in: level 1 with no experience
// yet, the starting chips and no coins. The avatar stands in for the photo.
class FakeOwnPlayer : public IOwnPlayer {
public:
    // Avatars made are logged there when given.
    explicit FakeOwnPlayer(std::vector<std::string>* log = nullptr) : avatarLog_(log) {}
    std::string nick = "DevGuest";
    double level = 1;
    // No experience out of the 100 the level needs.
    LevelProgress progress{0, 100};
    std::map<int, double> balances{{0, 15000}, {3, 0}};
    // Changing a field notifies nobody. A test sets the value and then emits the matching signal,
    // in that order, so that listeners read the new value.
    sigc::signal<void(int)> currency;
    sigc::signal<void()> experience, levelChange, nickChange;

    std::string nickname() const override { return nick; }
    double pokerLevel() const override { return level; }
    LevelProgress levelProgress() const override { return progress; }
    // An unknown currency counts as zero, so a test lists only the balances it cares about.
    double currencyAmount(int id) const override {
        const auto at = balances.find(id);
        return at == balances.end() ? 0 : at->second;
    }
    // The connection goes back to the caller, who needs it to stop listening; the player may
    // outlive the view.
    sigc::connection addUpdateCurrencyListener(std::function<void(int)> listener) override {
        return currency.connect(std::move(listener));
    }
    sigc::connection onExperience(std::function<void()> listener) override {
        return experience.connect(std::move(listener));
    }
    sigc::connection onPokerLevel(std::function<void()> listener) override {
        return levelChange.connect(std::move(listener));
    }
    sigc::connection onNickname(std::function<void()> listener) override {
        return nickChange.connect(std::move(listener));
    }
    std::unique_ptr<scene::Node> makeAvatar(double side) override {
        if (avatarLog_) {
            // The side is cut to a whole number for the log: 48.9 is written as "avatar 48".
            avatarLog_->push_back("avatar " + std::to_string(int(side)));
        }
        return std::make_unique<scene::Quad>(side, side, scene::Color::rgb(0x6BD1FF));
    }

private:
    // Not owned: the list has to outlive the player. Null means that avatars are not logged.
    std::vector<std::string>* avatarLog_;
};

// The popup world at a scale set with the lobby's textures.
struct ScaledPopupWorld : qx::testing::ScaledPopupWorld {
    // Inside this namespace the short name means this struct and not its base of the same name, so
    // worlds made here get the lobby's textures.
    explicit ScaledPopupWorld(int scale) : qx::testing::ScaledPopupWorld(scale, {.lobby = true}) {}
};

// Members are destroyed from the last to the first, so the mediators go before the injector, and
// both before the stage and popup manager inside w. Keep w first, since the injector holds
// pointers into it that own nothing.
struct LobbyWorld {
    ScaledPopupWorld w;
    inject::Injector injector;
    std::shared_ptr<QXEventDispatcher> bus = std::make_shared<QXEventDispatcher>();
    std::shared_ptr<logging::CapturingLogger> log = std::make_shared<logging::CapturingLogger>();
    std::shared_ptr<locale::LocaleUtil> texts = std::make_shared<locale::LocaleUtil>();
    std::shared_ptr<Neighbours> fakes = std::make_shared<Neighbours>();
    std::shared_ptr<FakeOwnPlayer> player = std::make_shared<FakeOwnPlayer>();
    std::shared_ptr<qx::testing::RecordingAnalytics> analytics =
        std::make_shared<qx::testing::RecordingAnalytics>();
    std::unique_ptr<inject::MediatorMap> mediators;
    // Payloads of the table entries asked for, in order. Nothing clears them but the tests.
    std::vector<table::EnterGameTablePayload> entries;

    explicit LobbyWorld(int scale = 1) : w(scale) {
        auto environment = w.environment();
        // A plain pointer into texts, set before the popup manager is made from this environment.
        environment.locale = texts.get();
        w.manager = std::make_unique<theme::PopupManager>(environment);
        w.manager->setRoot(w.layer);
        // Only the texts the tests need. They are in place before a lobby can be added, so the
        // views find them when they are built.
        for (const auto& [key, text] : std::vector<std::pair<const char*, const char*>>{
                 {"popups.exitGame.caption", "Exit"},
                 {"popups.exitGame.confirm", "Leave the game?"},
                 {"popups.exitGame.yes", "Yes"},
                 {"popups.exitGame.no", "No"},
                 {"view.middleLobby.selectTable", "Select table"},
                 {"view.middleLobby.videoTable", "Video table"},
                 {"view.middleLobby.playNow", "Play now"},
                 {"view.middleLobby.fortune", "Mini-games"},
                 {"view.middleLobby.tourney", "Tourney"},
                 {"view.middleLobby.streams.webCamButton", "Webcams"},
                 {"view.middleLobby.streams.lobbyButton", "Lobby"},
                 {"view.middleLobby.streams.noStreams", "Nobody is on camera right now"},
                 {"view.topLobby.level", "Level {0}"},
                 {"view.bottomLobby.market", "Market"},
                 {"view.bottomLobby.tops", "Tops"},
                 {"view.bottomLobby.settings", "Settings"}}) {
            texts->setStringByTag(key, text);
        }
        auto& runtime = w.world->runtime;
        injector.map<IQXEventDispatcher>().toValue(bus);
        // The same bus under its general interface too, so events sent through either mapping
        // reach the same listeners.
        injector.map<events::IEventDispatcher>().toValue(std::shared_ptr<events::IEventDispatcher>(bus));
        injector.map<logging::ILogger>().toValue(log);
        // The runtime belongs to the world, so this pointer gets an empty deleter. The same goes
        // for the stage, juggler, popup manager and key dispatcher below; a default deleter would
        // free them twice.
        injector.map<runtime::IRuntime>().toValue(std::shared_ptr<runtime::IRuntime>(&runtime, [](auto*) {}));
        injector.map<scene::Stage>().toValue(std::shared_ptr<scene::Stage>(&w.world->stage, [](auto*) {}));
        injector.map<motion::Juggler>().toValue(
            std::shared_ptr<motion::Juggler>(&w.world->juggler, [](auto*) {}));
        // Has to come after the manager was replaced above; mapped earlier, the injector would
        // hold a pointer to the old one.
        injector.map<theme::PopupManager>().toValue(
            std::shared_ptr<theme::PopupManager>(w.manager.get(), [](auto*) {}));
        injector.map<PriorityKeyDownEventDispatcher>().toValue(
            std::shared_ptr<PriorityKeyDownEventDispatcher>(w.keys.get(), [](auto*) {}));
        injector.map<locale::ILocaleUtil>().toValue(texts);
        injector.map<LobbyAssets>().toValue(std::make_shared<LobbyAssets>(
            LobbyAssets{&w.world->sets.main(), &w.world->sets.lobby(), double(scale)}));
        // One object under six interfaces, which is what brings all their calls into one list.
        injector.map<IUserApplicationService>().toValue(fakes);
        injector.map<ICurrencyService>().toValue(fakes);
        injector.map<table::IMarketView>().toValue(fakes);
        injector.map<table::ISnGTourneyGameService>().toValue(fakes);
        injector.map<device::IClickFeedback>().toValue(fakes);
        injector.map<ITourneyPopups>().toValue(fakes);
        injector.map<IOwnPlayer>().toValue(player);
        injector.map<device::IAnalyticsTracker>().toValue(analytics);
        // The real factory and not a fake, so the criteria a test finds in a table entry are made
        // by the application's code.
        injector.map<table::ITableCriteriaFactory>().toSingleton<table::TableCriteriaFactory>();
        mediators = std::make_unique<inject::MediatorMap>(injector, runtime);
        // The mediators are mapped before the stage is observed, and both happen before a view is
        // added, so no view is missed.
        mapFeatureMediators(*mediators);
        mediators->observe(w.world->stage);
        // The listener captures this, so the world must stay where it was built and must not be
        // copied or moved. The cast holds as long as whatever is dispatched under this name is an
        // EnterGameEvent.
        bus->addEventListener(table::EnterGameEvent::ENTER_GAME, [this](events::Event& e) {
            entries.push_back(static_cast<const table::EnterGameEvent&>(e).tablePayload());
        });
    }
    ~LobbyWorld() {
        // Popups are closed while the mediators still observe, so these can let go of their views
        // in the usual way; observing stops only then.
        w.manager->closeAll(true);
        mediators->stopObserving();
    }

    // Index 0 puts the lobby beneath whatever is already on the stage, popups included. The stage
    // owns it, and the reference is good until the lobby is removed and destroyed.
    LobbyView& addLobby() {
        auto& lobby = w.world->stage.addChildAt(std::make_unique<LobbyView>(), 0);
        validate();
        return lobby;
    }
    // The first pass lays out what the test changed, the advance of 16 lets waiting runtime work
    // happen, and the second pass lays out what that work changed.
    void validate() {
        w.world->toolkit->validateNow();
        w.world->runtime.advance(16);
        w.world->toolkit->validateNow();
    }
    void pressBack() {
        w.keys->onKeyDown(KeyboardEvent::BACK);
        validate();
    }
    // Touches the middle of the node's bounds: a box at x 100 and 50 wide is hit at 125. The touch
    // goes to the stage and not to the node, so a node that is covered or off screen does not get
    // it.
    void tap(const scene::Node& node) {
        const auto box = node.bounds(nullptr);
        const scene::Point at{box.x + box.width / 2, box.y + box.height / 2};
        // Began and ended share the touch id and the point and lie 10 apart in time, so this is a
        // tap and not a drag.
        w.world->stage.processTouch(3, scene::TouchPhase::Began, at, 0);
        w.world->stage.processTouch(3, scene::TouchPhase::Ended, at, 10);
        validate();
    }
};

}  // namespace qx::lobby::test
