/*
 * Stands up a theme stage at one scale for the tournament popups, with a popup manager on a layer
 * of its own, service doubles in the injector and the feature's mediators observing the stage. A
 * test opens a popup, taps nodes in it, looks the popup up by class and compares a snapshot with a
 * golden image. Layout and time move only when validate() is called, which tap() does before and
 * after its touch. The constructor finishes the injector mappings before it creates the mediator
 * map, and the destructor closes the popups while the mediators still observe.
 */
#pragma once

// The sit-and-go finder, list, game popup and information popup on the theme's
// textures, over the registration service of the feature's fixture.

#include <memory>
#include <string>
#include <vector>

#include "../TourneyFixture.h"
#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "platform/inject/MediatorMap.h"
#include "platform/inject/RelaxedEventMap.h"
#include "support/Golden.h"
#include "support/TableServiceDoubles.h"
#include "table/session/actions/SessionNeighbours.h"
#include "table/session/blinds/IGameInfoService.h"
#include "table/session/criteria/TableCriteriaFactory.h"
#include "table/session/game/IGameService.h"
#include "table/session/rooms/RoomModel.h"
#include "table/session/rooms/RoomService.h"
#include "theme/popups/PopupWorld.h"
#include "tourney/TourneyFeature.h"
#include "tourney/service/TourneyScreens.h"

namespace qx::tourney::test {

using Blinds = qx::testing::FixedBlinds;

// The table pushes reach the handlers the test gives them to.
class Games final : public qx::testing::QuietGameService {
public:
    void addTableUpdateListener(const void* owner, TableUpdateHandler handler) override {
        // One owner may hold several handlers; adding again appends and does not replace.
        handlers.emplace_back(owner, std::move(handler));
    }
    void removeTableUpdateHandler(const void* owner) override {
        // Drops every handler of the owner and does nothing for an owner that has none.
        std::erase_if(handlers, [owner](const auto& h) { return h.first == owner; });
    }
    void push(const table::TableContract& table) {
        // Works on a copy, because a handler may add or remove handlers while the push runs, which
        // would invalidate the iteration over the member. A handler removed during a push is
        // therefore still called in that push.
        const auto copy = handlers;
        for (const auto& [owner, handler] : copy) {
            handler(table::TableContractWrapper{table});
        }
    }
    std::vector<std::pair<const void*, TableUpdateHandler>> handlers;
};

// Records the requested pages in order instead of opening anything, so a test can check where a
// button leads.
class Market final : public table::IMarketView {
public:
    void show(const std::string& page) override { pages.push_back(page); }
    std::vector<std::string> pages;
};

class TourneyViewsWorld : public TourneyFixture {
public:
    explicit TourneyViewsWorld(int scale) : scaleValue(scale) {
        theme::testing::ensureGuiApplication();
        world = std::make_unique<themegallery::ThemeWorld>(scale, false);
        world->initializeControls();
        // The dispatcher is given a pointer into the world. The world is declared before it and so
        // is destroyed after it.
        keys = std::make_unique<PriorityKeyDownEventDispatcher>(&world->runtime);
        // The stage owns the container; the member keeps a plain pointer, which is good until the
        // destructor removes the layer.
        layer = &world->stage.addChild(std::make_unique<theme::ViewContainer>());
        theme::PopupEnvironment e;
        e.keys = keys.get();
        e.assets = &world->sets.main();
        e.stageHeight = world->stage.stageHeight();
        e.locale = texts.get();
        manager = std::make_shared<theme::PopupManager>(e);
        manager->setRoot(layer);
        injector.map<events::IEventDispatcher>().toValue(std::shared_ptr<events::IEventDispatcher>(bus));
        injector.map<theme::PopupManager>().toValue(manager);
        // Built on the same bus that is mapped as the event dispatcher above, so listeners
        // registered through the map hear what the services dispatch there.
        injector.map<inject::RelaxedEventMap>().toValue(std::make_shared<inject::RelaxedEventMap>(*bus));
        injector.map<table::ITableCriteriaFactory>().toSingleton<table::TableCriteriaFactory>();
        injector.map<table::IGameInfoService>().toValue(blinds);
        injector.map<table::IGameService>().toValue(games);
        injector.map<table::IMarketView>().toValue(market);
        // Only the game service, the bus and the log are supplied. The other parts are null, so a
        // test can use only those room operations that do without them.
        rooms = std::make_shared<table::RoomService>(
            table::RoomModel::Parts{games, nullptr, nullptr, bus, nullptr, log});
        injector.map<table::RoomService>().toValue(rooms);
        injector.map<TourneyScreens>().toSingleton();
        // Created after the mappings above, since mediators draw their dependencies from this
        // injector. It takes the fixture's runtime, whereas validate() advances the runtime of the
        // theme world.
        mediators = std::make_unique<inject::MediatorMap>(injector, runtime);
        // The mediators are mapped before observing starts, so the first view put on the stage
        // already finds its mapping.
        mapFeatureMediators(*mediators);
        mediators->observe(world->stage);
        // No popup has been opened at this point, so the texts are in place before a view asks for
        // them. The manager was given a pointer to the same texts object.
        for (const auto& [key, text] : phrases()) {
            texts->setStringByTag(key, text);
        }
    }
    // The order matters: popups close first, validate() lets the frames that follow run, and only
    // then do the mediators stop observing and the layer leave the stage. Stopping the mediators
    // earlier would hide the closing of the views from them.
    ~TourneyViewsWorld() {
        manager->closeAll(true);
        validate();
        mediators->stopObserving();
        world->stage.removeChild(*layer);
    }

    // Maps text tags to short English texts that the golden images can show. A {0} marks the spot
    // for a value, so "every {0} min" with 5 reads "every 5 min". Changing a text that is visible
    // in a golden image changes that image too.
    static std::vector<std::pair<const char*, const char*>> phrases() {
        return {{"popups.quickGame.tables.tourneys", "Tournaments"},
                {"popups.quickGame.parameters.pokerType.holdem", "Hold'em"},
                {"popups.quickGame.parameters.pokerType.omaha", "Omaha"},
                {"popups.quickGame.parameters.roomType", "Stakes"},
                {"popups.quickGame.parameters.deposit", "Buy-in"},
                {"popups.quickGame.tables.typeTourney", "Kind"},
                {"popups.quickGame.parameters.video", "Video"},
                {"popups.quickGame.tourneyParameters.pickUp", "Pick up"},
                {"popups.quickGame.tourneyParameters.relevantTables", "Filling now"},
                {"popups.quickGame.tables.deposit", "Buy-in:"},
                {"popups.quickGame.tables.notFound", "No tournaments found"},
                {"popups.quickGame.tables.noActualTourneys", "No tournament is filling now"},
                {"popups.tourneyStatus.REGISTRATION", "Registration"},
                {"popups.tourneyStatus.REGISTRATION_FINISH", "Starting"},
                {"popups.tourneyStatus.TOURNEY_STARTED", "Running"},
                {"popups.quickGame.sng.caption", "My tournament"},
                {"popups.quickGame.sng.participants", "Players:"},
                {"popups.quickGame.sng.noTourney", "You are not registered for a tournament"},
                {"popups.quickGame.sng.takePlace", "Take seat"},
                {"popups.quickGame.sng.details", "Details"},
                {"popups.quickGame.sng.deregister", "Withdraw"},
                {"popups.quickGame.sng.selectTourney", "Find a tournament"},
                {"popups.quickGame.sng.waitingPlayers", "Waiting for players ({0} needed to start)"},
                {"popups.quickGame.sng.beforeBeginning", "Starts in {0}"},
                {"popups.tourneySitnGoName.CLASSIC", "Classic sit & go"},
                {"popups.tourneySitnGoName.KNOCKOUT", "Knockout sit & go"},
                {"popups.tourneySitnGoName.HEADS_UP", "Heads-up sit & go"},
                {"popups.tourneyInfo.tourney.participants.titleLabel", "Players"},
                {"popups.tourneyInfo.tourney.tablesAndPlaces.titleLabel", "Tables / seats"},
                {"popups.tourneyInfo.tourney.blindsChange.titleLabel", "Blinds rise"},
                {"popups.tourneyInfo.tourney.blindsChange.min", "every {0} min"},
                {"popups.tourneyInfo.tourney.timeLimit.titleLabel", "Time limit"},
                {"popups.tourneyInfo.tourney.timeLimit.limited", "Limited"},
                {"popups.tourneyInfo.tourney.timeLimit.unlimited", "None"},
                {"popups.tourneyInfo.tourney.video.titleLabel", "Video"},
                {"popups.tourneyInfo.tourney.video.isVideo", "Yes"},
                {"popups.tourneyInfo.tourney.video.notVideo", "No"},
                {"popups.tourneyInfo.tourney.register", "Register"},
                {"popups.tourneyInfo.tourney.deregister", "Withdraw"},
                {"popups.tourneyInfo.tourney.statusStart", "The tournament is running"},
                {"popups.tourneyInfo.tourney.registerFinish", "Registration is closed"},
                {"popups.tourneyInfo.players.captionLabel", "Players of the tournament"},
                {"popups.tourneyInfo.players.name", "Name"},
                {"popups.tourneyInfo.players.place", "Place"},
                {"popups.tourneyInfo.players.chips", "Chips"},
                {"popups.tourneyInfo.players.noPlayers", "Nobody has registered yet"},
                {"popups.tourneyInfo.players.playerInGame", "Playing"},
                {"popups.tourneyInfo.players.registrationCanceled", "Seat left empty"},
                {"popups.tourneyInfo.prizes.captionLabel", "Prizes of the paid places"},
                {"popups.tourneyInfo.prizes.place", "Place"},
                {"popups.tourneyInfo.prizes.prize", "Prize"},
                {"popups.tourneyInfo.tables.description", "Tables of the tournament"},
                {"popups.tourneyInfo.tables.table", "Table"},
                {"popups.tourneyInfo.tables.enter", "Enter"},
                {"popups.tourneyInfo.tables.warning", "The tables open when the tournament starts"},
                {"popups.tourneyInfo.registerError.ALREADY_REGISTER", "already {0}"}};
    }

    // Runs three layout passes with two 16 ms ticks between them. Work that a pass schedules can
    // run in the next tick and is laid out by the pass after it; the last pass picks up what the
    // second tick changed.
    void validate() {
        for (int i = 0; i < 2; ++i) {
            world->toolkit->validateNow();
            world->runtime.advance(16);
        }
        world->toolkit->validateNow();
    }
    // Puts the scale into the name, so that each scale has its own image: "list" at scale 2
    // becomes "list_2x".
    std::string name(const char* what) const {
        return std::string(what) + "_" + std::to_string(scaleValue) + "x";
    }
    // Does not call validate() itself; after a change made other than by tap(), call validate()
    // first.
    void golden(const char* what) {
        qx::testing::expectMatchesGolden(world->snapshot(), kGoldenDir, name(what));
    }
    // Touches the middle of the node: a box at 10, 20 of size 100 by 40 is hit at 60, 40. Both
    // phases use the same point, so the touch does not become a drag. It enters through the stage
    // instead of calling the node, so the node must be reachable at that point.
    void tap(const scene::Node& node) {
        // The bounds are read right after this, so pending layout has to be settled or the touch
        // could land on an old position.
        validate();
        const auto box = node.bounds(nullptr);
        const scene::Point at{box.x + box.width / 2, box.y + box.height / 2};
        world->stage.processTouch(3, scene::TouchPhase::Began, at, 0);
        world->stage.processTouch(3, scene::TouchPhase::Ended, at, 10);
        validate();
    }
    // Gives null when the manager has no popup for the class or when it is of another type. The
    // caller does not own the result.
    template <class P>
    P* popup() const {
        return dynamic_cast<P*>(manager->getPopup(theme::PopupClass::of<P>()));
    }
    template <class P>
    bool showing() const {
        return manager->isPopupShowing(theme::PopupClass::of<P>());
    }

    static constexpr const char* kGoldenDir = "tests/tourney/render/golden";
    // Declared first among these members and so destroyed last, after the dispatcher, the manager
    // and the mediators that work on its stage and runtime.
    std::unique_ptr<themegallery::ThemeWorld> world;
    std::unique_ptr<PriorityKeyDownEventDispatcher> keys;
    theme::ViewContainer* layer = nullptr;
    std::shared_ptr<theme::PopupManager> manager;
    std::shared_ptr<Blinds> blinds = std::make_shared<Blinds>();
    // The room service and the injector share this object, so games->push() reaches the handlers
    // of whoever registered through either.
    std::shared_ptr<Games> games = std::make_shared<Games>();
    std::shared_ptr<Market> market = std::make_shared<Market>();
    std::shared_ptr<table::RoomService> rooms;
    std::unique_ptr<inject::MediatorMap> mediators;
    // Used only for the image names; the theme world receives the scale directly.
    int scaleValue = 1;
};

}  // namespace qx::tourney::test
