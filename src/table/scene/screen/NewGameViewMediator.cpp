/*
 * Connects the game screen to the application bus, the popups, the Back key and the current game.
 * A new game is given to the view and listened to until it is destroyed or replaced. A swipe
 * slides in an empty room at once and moves the table position; only when the slide ends is a
 * table picked, after asking for a fresh list if the old one is stale, and an enter event sent.
 * Popups closed for the action panel or a showdown are remembered and reopened later.
 */
#include "table/scene/screen/NewGameViewMediator.h"

#include <utility>

#include "base/ApplicationEvent.h"
#include "base/TransitionEvent.h"
#include "core/events/EventDataOf.h"
#include "core/input/KeyboardEvent.h"
#include "table/model/events/PokerGameEvent.h"
#include "table/model/events/TableEvents.h"
#include "table/model/players/PokerPlayerCodes.h"
#include "table/session/entry/EnterGameEvent.h"
#include "table/session/table/TableModel.h"

namespace qx::table::scene {

NewGameViewMediator::NewGameViewMediator(NewGameView& view, Services services)
    : view_(view), services_(std::move(services)), bus_(services_.bus) {
    // Requests for tables carry this listener away, so it reaches the mediator through a pointer
    // that the destructor can clear.
    listener_->owner = this;
    relaxedId_ =
        services_.relaxed.mapRelaxedListener(ApplicationEvent::CREATE_GAME, [this](events::Event& e) {
            if (const auto* game = dataOf<PokerGameModelPtr>(e)) {
                onCreateGame(*game);
            }
        });
    bus_.add(ApplicationEvent::LEAVE_GAME, [this](events::Event&) {
        services_.popups.closeGamePopup();
        // Without this reset, the next hidden action panel or round start would bring back a popup
        // from the game just left.
        reopenGamePopup_ = false;
        reopenInformer_ = false;
    });
    bus_.add(SHOW_NOTIFICATION_POPUP, [this](events::Event& e) {
        const auto* data = dataOf<ShowNotificationPopupData>(e);
        services_.popups.showInformer(data ? data->openPage : std::nullopt);
    });
    bus_.add(ApplicationEvent::ON_LANGUAGE_CHANGED, [this](events::Event&) { view_.updateLabels(); });
    bus_.add(SHOW_ACTION_PANEL, [this](events::Event&) {
        hideGamePopup();
        hideInformer();
    });
    bus_.add(HIDE_ACTION_PANEL, [this](events::Event&) {
        reopenGamePopup();
        reopenInformer();
    });
    // A call-out in the room is hidden whenever a popup opens.
    popupOpen_ = services_.popups.addPopupOpenListener([this] { view_.hideCallOut(); });

    auto onView = [this](const char* type, std::function<void()> handler) {
        viewListeners_.emplace_back(view_, type,
                                    [handler = std::move(handler)](events::Event&) { handler(); });
    };
    onView(NewGameView::OPEN_HELP_TRIGGERED, [this] { services_.popups.showHelp(HELP_PAGE); });
    onView(NewGameView::OPEN_MINI_SLOT_TRIGGERED, [this] {
        if (services_.analytics) {
            services_.analytics->logEventWith(OPEN_MINI_GAME, {{"location", "game"}});
        }
        services_.popups.showGamePopup(game_ ? std::optional<int>(game_->minBlind()) : std::nullopt);
    });
    onView(NewGameView::PAN_GESTURE_LEFT_DIRECTION, [this] { onSlide(true); });
    onView(NewGameView::PAN_GESTURE_RIGHT_DIRECTION, [this] { onSlide(false); });
    onView(NewGameView::COMPLETE, [this] { onSlideComplete(); });
    // While the drawer is open Back is no longer taken here, so it cannot toggle the drawer from
    // this mediator; closing starts the listening again.
    onView(NewGameView::DRAWER_OPEN, [this] {
        view_.hideLeftSidePanelButton();
        stopBackKey();
    });
    onView(NewGameView::DRAWER_CLOSE, [this] {
        view_.showLeftSidePanelButton();
        listenToBackKey();
    });
    onView(NewGameView::BEGIN_INTERACTION, [this] { view_.disabledPanGestures(); });
    onView(NewGameView::END_INTERACTION, [this] { view_.enabledPanGestures(); });
    // The drawer starts closed, so Back is listened to from the outset.
    listenToBackKey();
}

NewGameViewMediator::~NewGameViewMediator() {
    *alive_ = false;
    // A table request may still hold the listener, so its owner is cleared before this reference
    // is dropped.
    listener_->owner = nullptr;
    listener_.reset();
    services_.relaxed.unmapRelaxedListener(ApplicationEvent::CREATE_GAME, relaxedId_);
    forgetGame();
    popupOpen_.disconnect();
    stopBackKey();
}

void NewGameViewMediator::listenToBackKey() {
    services_.keys.addEventListener(this, [this](KeyboardEvent& e) {
        // A press that someone has already handled is left alone; one taken here is marked in turn
        // for listeners that come after.
        if (e.isDefaultPrevented() || !e.isBack()) {
            return;
        }
        e.preventDefault();
        view_.raise(NewGameView::LEFT_DRAWER_TOGGLE_WITH_BACK_BUTTON);
    });
}

void NewGameViewMediator::stopBackKey() {
    services_.keys.removeEventListener(this);
}

void NewGameViewMediator::forgetGame() {
    // The listeners sit on the game model, so they go before the reference that may be its last.
    gameListeners_.clear();
    game_.reset();
}

// A null game only drops the old one; the view is left as it is.
void NewGameViewMediator::onCreateGame(const PokerGameModelPtr& game) {
    forgetGame();
    if (!game) {
        return;
    }
    game_ = game;
    auto on = [this](std::string_view type, std::function<void(events::Event&)> handler) {
        gameListeners_.emplace_back(*game_, type, std::move(handler));
    };
    on(PokerGameEvent::DESTROY_GAME, [this](events::Event&) {
        forgetGame();
        view_.destroyCurrentRoom();
    });
    on(GameModelEvent::ROUND_START, [this](events::Event&) { onRoundStart(); });
    // This must come before the gesture is set up, because the gesture takes the view's current
    // room as its target. With no isVip callback the game counts as not VIP.
    view_.setPokerGame(game_, services_.isVip && services_.isVip());
    view_.removeHint();
    // Tourney tables offer no swipe, so a gesture left from an earlier game is removed.
    if (!game_->isTourney()) {
        view_.initializeChangeTableGesture();
    } else {
        view_.disposeChangeTableGesture();
    }
    // Staff also get the places again on each fold and each freed place, besides the request below
    // and the one at every round start.
    if (isStaff()) {
        on(PokerPlayerEvent::UPDATE_ACTION, [this](events::Event& e) {
            const auto* event = dynamic_cast<const PokerPlayerEvent*>(&e);
            const auto player = event && game_ ? game_->getPlayerByGUID(event->globalUserId()) : nullptr;
            if (player && player->action() == PokerPlayerAction::FOLD) {
                staffRequest();
            }
        });
        on(PlaceEvent::FREE_PLACE, [this](events::Event&) { staffRequest(); });
    }
    staffRequest();
}

void NewGameViewMediator::onSlide(bool next) {
    services_.relaxed.forgetEvent(ApplicationEvent::CREATE_GAME);
    TransitionEvent show(TransitionEvent::SHOW_TRANSITION);
    services_.bus.dispatchEvent(show);
    // The next table comes in from the right and the previous from the left. The room has no game
    // yet; one arrives with a later CREATE_GAME.
    view_.setNewRoom(next ? NewGameView::ALIGN_LEFT : NewGameView::ALIGN_RIGHT, view_.createRoom());
    // Only the position moves here. The id is read after the slide, possibly from a new list.
    if (next) {
        tables_.next();
    } else {
        tables_.prev();
    }
}

void NewGameViewMediator::onSlideComplete() {
    // A list never received counts as stale; one exactly LOOK_ALIKE_REFRESH_SECONDS old is still
    // used.
    const bool stale =
        !lastListSeconds_ || services_.clientSeconds() - *lastListSeconds_ > LOOK_ALIKE_REFRESH_SECONDS;
    if (stale || tables_.ids().empty()) {
        askLookAlike();
    } else {
        enter(tables_.current());
    }
}

void NewGameViewMediator::askLookAlike() {
    if (!game_) {
        services_.logger->warn("no current table to find look-alike tables for");
        return;
    }
    LookLikeTablesData data;
    // For a table of another type the criteria keep their default value.
    if (const auto* table = dynamic_cast<const TableModel*>(game_->table().get())) {
        data.criteria = services_.criteria.createCriteriaByTableModel(*table);
    }
    data.gameTableId = game_->tableId();
    const StakeLevels& stakes = services_.stakes();
    const int minBlind = game_->minBlind();
    // The deposit range runs from the minimum of the level below the current blind to the minimum
    // of the level above it.
    data.minAmount = stakes.level(stakes.getPrevTypeByMinBet(minBlind)).minDeposit;
    data.maxAmount = stakes.level(stakes.getNextTypeByMinBet(minBlind)).minDeposit;
    data.listener = listener_;
    GameEvent ask(std::string(GameEvent::TAKE_LOOK_LIKE_TABLES), std::move(data));
    services_.bus.dispatchEvent(ask);
}

void NewGameViewMediator::onTablesComplete(const std::vector<TableContract>& tables) {
    // Clearing keeps the position, so the swipe that led to this request still counts. With
    // current table 7 and a reply of 7, 9, 12 the list is 7, 9, 12: a first swipe forward reads 9,
    // a first swipe back wraps to 12.
    tables_.clear();
    if (game_) {
        tables_.addGame(static_cast<std::uint32_t>(game_->tableId()));
    }
    for (const auto& table : tables) {
        tables_.addGame(static_cast<std::uint32_t>(table.id));
    }
    // Stamped on success alone, so after an error the list is no fresher than before.
    lastListSeconds_ = services_.clientSeconds();
    if (!tables_.ids().empty()) {
        enter(tables_.current());
    }
}

void NewGameViewMediator::onTablesError(const async::Error&) {
    // The old room has already slid away, so the current table is entered again to fill the new
    // one.
    if (game_) {
        enter(static_cast<std::uint32_t>(game_->tableId()));
    }
}

void NewGameViewMediator::enter(std::uint32_t tableId) {
    EnterGameEvent event(EnterGameTablePayload::withTableID(static_cast<std::int32_t>(tableId)));
    services_.bus.dispatchEvent(event);
}

void NewGameViewMediator::hideGamePopup() {
    if (services_.popups.isGamePopupShowing()) {
        // Noted only if the popup was really up, so one the player had closed does not come back.
        reopenGamePopup_ = true;
        services_.popups.closeGamePopup();
    }
}

void NewGameViewMediator::hideInformer() {
    if (services_.popups.isInformerShowing()) {
        reopenInformer_ = true;
        services_.popups.closeInformer();
    }
}

// Nothing is brought back over another open popup or the market.
bool NewGameViewMediator::mayReopen() const {
    return services_.popups.popupsCount() == 0 && !services_.popups.isMarketShowed();
}

void NewGameViewMediator::reopenGamePopup() {
    if (!reopenGamePopup_) {
        return;
    }
    // Cleared before the check: a reopening that is blocked now is given up, not tried again
    // later.
    reopenGamePopup_ = false;
    if (!services_.popups.isGamePopupShowing() && mayReopen()) {
        services_.popups.showGamePopup(std::nullopt);
    }
}

void NewGameViewMediator::reopenInformer() {
    if (!reopenInformer_) {
        return;
    }
    reopenInformer_ = false;
    if (!services_.popups.isInformerShowing() && mayReopen()) {
        // The informer returns on the page it was last showing.
        services_.popups.showInformer(services_.popups.informerLastOpenPage());
    }
}

void NewGameViewMediator::onRoundStart() {
    // Asked before the seat check, so staff who only watch the table get the places too.
    staffRequest();
    if (!game_ || !game_->mePokerPlayerIsSitting()) {
        return;
    }
    const std::string round = game_->currentRound();
    // For a seated player, a showdown they take part in hides the popups, and a round that is
    // neither showdown nor pre-flop brings them back. Pre-flop, or a showdown without them,
    // changes nothing.
    if (round == SHOWDOWN && game_->mePokerPlayerIsParticipant()) {
        hideGamePopup();
        hideInformer();
    } else if (round != SHOWDOWN && round != PRE_FLOP) {
        reopenGamePopup();
        reopenInformer();
    }
}

void NewGameViewMediator::staffRequest() {
    if (!game_ || !isStaff()) {
        return;
    }
    // The answer may come after the mediator is gone. The weak pointer expires with it and is
    // tested before view_ is touched.
    std::weak_ptr<bool> alive = alive_;
    services_.staff.definePlayersPlaces(game_->tableId(),
                                        [this, alive](const std::optional<std::string>& places) {
                                            // A missing or empty answer leaves the previous label
                                            // text in place.
                                            if (!alive.expired() && places && !places->empty()) {
                                                view_.showChitLabel(*places);
                                            }
                                        });
}

}  // namespace qx::table::scene
