/*
 * Connects the tourney panel to the game delivered by the CREATE_GAME event. A tourney game is
 * held, its present values are pushed to the view, and its events then refresh the blinds, the
 * players or the clock one by one. The show methods read from game_ without checking it, so they
 * may run only while a game is followed. The game's listeners capture this mediator and have to be
 * removed before it goes.
 */
#include "tourney/view/tourneyPanel/PanelTourneyInfoViewMediator.h"

#include <cmath>
#include <cstdio>

#include "base/ApplicationEvent.h"
#include "core/events/EventDataOf.h"
#include "core/locale/ILocaleUtil.h"
#include "platform/inject/RelaxedEventMap.h"
#include "table/model/events/TableEvents.h"

namespace qx::tourney {

PanelTourneyInfoViewMediator::PanelTourneyInfoViewMediator(inject::Injector& injector)
    : ViewMediator(injector),
      relaxed_(injector.getInstance<inject::RelaxedEventMap>()),
      locale_(injector.getInstance<locale::ILocaleUtil>()) {}

// Covers a mediator that ends without destroy(). After destroy() this second release finds nothing
// left to remove.
PanelTourneyInfoViewMediator::~PanelTourneyInfoViewMediator() {
    release();
}

void PanelTourneyInfoViewMediator::initialize() {
    view().updateLabels(locale_->getPhrase("view.panelTourneyInfo.blinds"),
                        locale_->getPhrase("view.panelTourneyInfo.players"));
    // Run at once for the remembered event of the entered table.
    createGame_ = relaxed_->mapRelaxedListener(ApplicationEvent::CREATE_GAME, [this](events::Event& e) {
        // An event whose data is not a game pointer is ignored.
        if (const auto* game = dataOf<table::PokerGameModelPtr>(e)) {
            follow(*game);
        }
    });
}

void PanelTourneyInfoViewMediator::destroy() {
    release();
    ViewMediator::destroy();
}

void PanelTourneyInfoViewMediator::follow(const table::PokerGameModelPtr& game) {
    release();
    // For a null game or one that is no tourney nothing is followed, and the labels keep their
    // present texts.
    if (!game || !game->isTourney()) {
        return;
    }
    game_ = game;
    // The type is stored beside the id because removal needs both.
    gameListeners_.emplace_back(std::string(table::TableEventType::UPDATE_USERS_COUNT),
                                game_->addEventListener(table::TableEventType::UPDATE_USERS_COUNT,
                                                        [this](events::Event&) { showPlayers(); }));
    gameListeners_.emplace_back(std::string(table::TableEventType::UPDATE_BLINDS),
                                game_->addEventListener(table::TableEventType::UPDATE_BLINDS,
                                                        [this](events::Event&) { showBlinds(); }));
    // Pushes the present values by hand, so the panel is filled without waiting for the next
    // event.
    showBlinds();
    showPlayers();
    showClock(game_->tourneyTime());
    // Listening last: the first tick may come at once.
    gameListeners_.emplace_back(
        std::string(table::TableEventType::TOURNEY_TIME_LIMIT_TICK),
        game_->addEventListener(table::TableEventType::TOURNEY_TIME_LIMIT_TICK,
                                [this](events::Event&) { showClock(game_->tourneyTime()); }));
}

void PanelTourneyInfoViewMediator::release() {
    if (game_) {
        // The game is shared and may live on after this mediator; a callback left on it would then
        // call into a destroyed object. This has to happen before game_ is reset, as the ids
        // belong to that game.
        for (const auto& [type, id] : gameListeners_) {
            game_->removeEventListener(type, id);
        }
    }
    gameListeners_.clear();
    game_.reset();
    if (createGame_ != 0 && relaxed_) {
        relaxed_->unmapRelaxedListener(ApplicationEvent::CREATE_GAME, createGame_);
        createGame_ = 0;
    }
}

void PanelTourneyInfoViewMediator::showBlinds() {
    const double small = game_->minBlind();
    // The big blind is derived, not read: a minimum blind of 25 is shown as "25/50".
    view().setTourneyBlinds(small, 2 * small);
}

void PanelTourneyInfoViewMediator::showPlayers() {
    const std::string prizes = game_->tourneyPrizes();
    // The prizes are a comma-separated list, so the places are the commas plus one: "50,30,20" has
    // two commas and gives 3. The empty string needs its own case, or it would count as one place.
    const double places =
        prizes.empty() ? 0 : 1 + static_cast<double>(std::count(prizes.begin(), prizes.end(), ','));
    view().setPlayersCount(game_->usersCount(), places);
}

void PanelTourneyInfoViewMediator::showClock(double elapsedMs) {
    // The limit is read anew on each tick, so a limit changed during the game takes effect with
    // the next one.
    view().setTimeLimit(tourneyClockValue(game_->tourneyTimeLimit(), elapsedMs));
}

}  // namespace qx::tourney
