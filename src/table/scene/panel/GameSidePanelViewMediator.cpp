/*
 * Connects the panel's button events to the table session and keeps the seat buttons in step with
 * the current game. initialize registers the view and application listeners; a create-game event
 * then leads to setGame, which attaches listeners to that game. Those events are filtered by
 * isOwn, so other players' moves leave the buttons alone. refreshEnabling and updateAway
 * dereference game_ unchecked, which holds because they run from setGame or from listeners dropped
 * together with the game.
 */
#include "table/scene/panel/GameSidePanelViewMediator.h"

#include <string>
#include <utility>

#include "base/ApplicationEvent.h"
#include "core/events/EventDataOf.h"
#include "table/model/events/TableEvents.h"

namespace qx::table::scene {

GameSidePanelViewMediator::GameSidePanelViewMediator(inject::Injector& injector)
    : inject::ViewMediator<GameSidePanelView>(injector),
      users_(injector.getInstance<IPokerUserService>()),
      actions_(injector.getInstance<IGameSidePanelActions>()) {}

GameSidePanelViewMediator::~GameSidePanelViewMediator() = default;

void GameSidePanelViewMediator::initialize() {
    GameSidePanelView& panel = view();
    addViewListener(panel, GameSidePanelView::ON_BUTTON_EXIT, [this](events::Event&) { onExit(); });
    addViewListener(panel, GameSidePanelView::ON_BUTTON_LEAVE, [this](events::Event&) { onLeave(); });
    addViewListener(panel, GameSidePanelView::ON_BUTTON_AWAY, [this](events::Event&) { onAway(); });
    addViewListener(panel, GameSidePanelView::ON_BUTTON_MARKET, [this](events::Event&) { onMarket(); });
    addViewListener(panel, GameSidePanelView::ON_BUTTON_REBUY,
                    [this](events::Event&) { actions_->showPopup(IGameSidePanelActions::POPUP_REBUY); });
    addViewListener(panel, GameSidePanelView::ON_BUTTON_SETTINGS,
                    [this](events::Event&) { actions_->showPopup(IGameSidePanelActions::POPUP_SETTINGS); });
    addContextListener(ApplicationEvent::ON_LANGUAGE_CHANGED,
                       [this](events::Event&) { view().updateLocale(); });
    addRelaxedListener(ApplicationEvent::CREATE_GAME, [this](events::Event& e) {
        // An event whose data is not a game yields null here and leaves the current game in place.
        if (const auto* game = dataOf<PokerGameModelPtr>(e)) {
            setGame(*game);
        }
    });
    // The labels were first set when the panel was built; this catches a language change that came
    // before the listener above existed.
    panel.updateLocale();
}

void GameSidePanelViewMediator::destroy() {
    forgetGame();
}

void GameSidePanelViewMediator::forgetGame() {
    // The listeners are attached to the game object, so they are released before the reference
    // that may be the last one keeping it alive.
    gameListeners_.clear();
    game_.reset();
}

// The game is taken by value, so it survives forgetGame even if it is the one already held. A null
// game just ends the following of the old one.
void GameSidePanelViewMediator::setGame(PokerGameModelPtr game) {
    forgetGame();
    if (!game) {
        return;
    }
    game_ = std::move(game);
    gameListeners_.emplace_back(*game_, PokerPlayerEvent::UPDATE_AWAY_STATUS, [this](events::Event& e) {
        if (isOwn(e)) {
            updateAway();
        }
    });
    gameListeners_.emplace_back(*game_, PlaceEvent::TAKE_PLACE, [this](events::Event& e) {
        if (isOwn(e)) {
            updateAway();
            refreshEnabling();
        }
    });
    gameListeners_.emplace_back(*game_, PlaceEvent::FREE_PLACE, [this](events::Event& e) {
        if (isOwn(e)) {
            refreshEnabling();
        }
    });
    refreshEnabling();
}

// Reads the user id from either of the two event types the game listeners receive; an event of
// another type has no id and counts as not own.
bool GameSidePanelViewMediator::isOwn(const events::Event& event) const {
    const std::string* guid = nullptr;
    if (const auto* place = dynamic_cast<const PlaceEvent*>(&event)) {
        guid = &place->globalUserId();
    } else if (const auto* player = dynamic_cast<const PokerPlayerEvent*>(&event)) {
        guid = &player->globalUserId();
    }
    return guid && users_->isApplicationGlobalUserId(*guid);
}

void GameSidePanelViewMediator::refreshEnabling() {
    GameSidePanelView& panel = view();
    if (game_->mePokerPlayerIsSitting()) {
        panel.enabledLeaveButton();
        panel.enabledRebuyButton();
    } else {
        panel.disabledLeaveButton();
        panel.disabledRebuyButton();
        panel.disabledAwayButton();
    }
    // Runs last so that it overrides the seat branch: a player seated in a tourney first gets
    // leave and rebuy enabled, then loses them here.
    if (game_->isTourney()) {
        panel.disabledRebuyButton();
        panel.disabledLeaveButton();
        panel.disabledAwayButton();
    }
}

// Away is offered to a player who exists, sits, is not away yet and is not in a tourney; failing
// one of these disables the button.
void GameSidePanelViewMediator::updateAway() {
    GameSidePanelView& panel = view();
    const auto& me = game_->mePokerPlayer();
    if (me && me->isSitting() && !me->isAway() && !game_->isTourney()) {
        panel.enabledAwayButton();
    } else {
        panel.disabledAwayButton();
    }
}

void GameSidePanelViewMediator::onExit() {
    // The drawer starts closing first: leaving the table may release the screen, and
    // this panel with it, before the event returns.
    view().toggleDrawer();
    // Only a seated tourney player gets the prompt. A spectator, a player at a regular table and a
    // panel without a game go straight to the leave event.
    if (game_ && game_->isTourney() && game_->mePokerPlayerIsSitting()) {
        actions_->showPopup(IGameSidePanelActions::POPUP_EXIT_TOURNEY);
    } else {
        ApplicationEvent leave{ApplicationEvent::LEAVE_GAME};
        dispatch(leave);
    }
}

void GameSidePanelViewMediator::onLeave() {
    if (game_) {
        GameEvent leave{std::string(GameEvent::ON_LEAVE_PLACE), game_};
        dispatch(leave);
    }
}

void GameSidePanelViewMediator::onAway() {
    // Disabled before the request goes out, so a second tap cannot repeat it. updateAway enables
    // it again on a later own event if the player sits and is not away.
    view().disabledAwayButton();
    if (game_) {
        actions_->movePlayerAway(game_);
    }
}

void GameSidePanelViewMediator::onMarket() {
    actions_->logEvent(ANALYTICS_OPEN_MARKET);
    actions_->showMarket(MARKET_PAGE);
}

}  // namespace qx::table::scene
