/*
 * Drives a GameRoom from three sources: the application bus, the room's own events and the events
 * of the one game it has taken. A created game is taken if none is held, and its listeners then
 * show or hide the back button and start or stop the away countdown. When the countdown runs out,
 * a leave-place event goes to the bus. Handlers that act on the game check game_ first, since it
 * is empty before a game is taken and after it is destroyed.
 */
#include "table/scene/screen/GameRoomMediator.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "base/ApplicationEvent.h"
#include "core/events/EventDataOf.h"
#include "device/SettingEvent.h"
#include "table/model/events/PokerGameEvent.h"
#include "table/model/events/TableEvents.h"
#include "users/UserEvent.h"

namespace qx::table::scene {

GameRoomMediator::GameRoomMediator(GameRoom& room, Services services)
    : room_(room), services_(std::move(services)), bus_(services_.bus) {
    relaxedId_ =
        services_.relaxed.mapRelaxedListener(ApplicationEvent::CREATE_GAME, [this](events::Event& e) {
            // An event carrying another kind of data is ignored.
            if (const auto* game = dataOf<PokerGameModelPtr>(e)) {
                takeGame(*game);
            }
        });
    bus_.add(GameEvent::SEND_TIPS, [this](events::Event& e) { onSendTips(e); });
    bus_.add(UserEvent::RESPECT_RECEIVED, [this](events::Event& e) { onRespect(e); });
    bus_.add(device::SettingEvent::ON_REBUY_ON_SETTING_CHANGE, [this](events::Event&) {
        if (game_ && services_.rebuyOn) {
            game_->setIsAutoReBuy(services_.rebuyOn());
        }
    });
    roomListeners_.emplace_back(room_, GameRoom::MOVE_PLAYER_BACK, [this](events::Event&) {
        if (game_) {
            // The countdown and the button go at once, without waiting for an answer to the
            // request. With the ticks stopped, the away time can no longer run out and give up the
            // place.
            stopAway();
            room_.hideMovePlayerBackButton();
            services_.requests.movePlayerBack(game_);
        }
    });
    roomListeners_.emplace_back(room_, GameRoom::SEND_GIFTS_ENTER_TOUCHED, [this](events::Event&) {
        if (game_) {
            services_.popups.showGiftsShop(game_->tableId());
        }
    });
    roomListeners_.emplace_back(room_, GameRoom::SEND_TIPS_ENTER_TOUCHED,
                                [this](events::Event&) { onTipTouched(); });
}

GameRoomMediator::~GameRoomMediator() {
    // This registration is held by id alone, so it has to be unmapped by hand; its callback
    // captures this object.
    services_.relaxed.unmapRelaxedListener(ApplicationEvent::CREATE_GAME, relaxedId_);
    forgetGame();
    if (away_) {
        away_->dispose();
    }
    // The pending call captures this object and the room, so it must not fire later.
    if (speechHide_) {
        speechHide_->kill();
    }
}

// A room serves the first game it is given, until that game goes.
void GameRoomMediator::takeGame(const PokerGameModelPtr& game) {
    if (game_ || !game) {
        return;
    }
    game_ = game;
    auto on = [this](std::string_view type, std::function<void(events::Event&)> handler, int priority = 0) {
        gameListeners_.emplace_back(*game_, type, std::move(handler), priority);
    };
    on(PlaceEvent::TAKE_PLACE, [this](events::Event& e) {
        const auto* place = dynamic_cast<const PlaceEvent*>(&e);
        // Taking a place matters only if the user is already marked as away, for instance on
        // coming back to a table; the countdown then starts from its full length.
        if (place && isOwn(place->globalUserId()) && ownIsAway()) {
            room_.showMovePlayerBackButton();
            startAway();
        }
    });
    on(PlaceEvent::FREE_PLACE, [this](events::Event& e) {
        const auto* place = dynamic_cast<const PlaceEvent*>(&e);
        if (place && isOwn(place->globalUserId())) {
            stopAway();
            room_.hideMovePlayerBackButton();
        }
    });
    on(PokerPlayerEvent::UPDATE_AWAY_STATUS, [this](events::Event& e) {
        const auto* player = dynamic_cast<const PokerPlayerEvent*>(&e);
        if (!player || !isOwn(player->globalUserId())) {
            return;
        }
        if (ownIsAway()) {
            room_.showMovePlayerBackButton();
            startAway();
        } else {
            room_.hideMovePlayerBackButton();
            stopAway();
        }
    });
    on(PokerGameEvent::DESTROY_GAME, [this](events::Event&) {
        stopAway();
        forgetGame();
    });
    // First of all, so that the table view skips a change handled here.
    on(
        TableEventType::UPDATE_STATUS, [this](events::Event& e) { onStatus(e); }, 1 << 30);
    if (game_->isTourney()) {
        room_.createPanelTourneyInfo();
    }
}

void GameRoomMediator::forgetGame() {
    // The listeners are bound to the game object, so they are removed before the pointer that may
    // be its last owner is released.
    gameListeners_.clear();
    game_.reset();
}

bool GameRoomMediator::ownIsAway() const {
    // With no game or no own player the answer is false. The conditional yields a temporary, which
    // the const reference keeps alive to the end of the function.
    const auto& me = game_ ? game_->mePokerPlayer() : nullptr;
    return me && me->isAway();
}

void GameRoomMediator::startAway() {
    if (!away_) {
        away_ = std::make_unique<DateTimer>(services_.runtime);
        away_->setCurrentDateTimeCallback(services_.serverNow);
    }
    // A restart drops the earlier listener first, otherwise each tick would be handled twice. The
    // timer itself is made once and reused.
    tick_.disconnect();
    away_->stop();
    // The end is counted from the server's clock, which the timer also reads: started at 1,000,000
    // it ends at 1,180,000. Each start grants the full three minutes again.
    away_->setEndDateTime(services_.serverNow() + AWAY_MS);
    tick_ = away_->addTimerUpdateListener([this](DateTimer& timer) { onTick(timer); });
    away_->start();
}

void GameRoomMediator::stopAway() {
    tick_.disconnect();
    if (away_) {
        away_->stop();
    }
}

void GameRoomMediator::onTick(DateTimer& timer) {
    if (timer.timeLeft() > 0) {
        room_.updateMovePlayerBackCountDownTime(countDownText(timer.timeLeft()));
        return;
    }
    // Stopped before the event goes out, so no further tick can send it a second time. The
    // hand-over is to the bus; the place itself is not freed here.
    stopAway();
    room_.hideMovePlayerBackButton();
    if (game_) {
        GameEvent leave(std::string(GameEvent::ON_LEAVE_PLACE), game_);
        services_.bus.dispatchEvent(leave);
    }
}

std::string GameRoomMediator::countDownText(double leftMs) {
    // Whole seconds, rounded down: 61,500 ms gives 61 and so "01:01", and 500 ms gives "00:00".
    // Minutes wrap at 60, as hours are not shown.
    const auto seconds = static_cast<long long>(std::floor(leftMs / 1000));
    char text[16];
    std::snprintf(text, sizeof text, "%02lld:%02lld", (seconds / 60) % 60, seconds % 60);
    return text;
}

void GameRoomMediator::onSendTips(events::Event& event) {
    const auto* tip = dataOf<SendTipsData>(event);
    if (!game_ || !tip) {
        return;
    }
    // The tip's tag picks the phrase: a tag "a" looks up "view.dealerWishes.a", with the giver's
    // nickname as its parameter.
    room_.showCroupierSpeech(services_.phrase(DEALER_WISHES + tip->tag, {tip->nickName}));
    // A new speech gets its full time: with tips at 0 and 3 seconds the hiding set for 4 is
    // cancelled and happens at 7.
    if (speechHide_) {
        speechHide_->kill();
    }
    speechHide_ = services_.juggler.delayedCall(SPEECH_SECONDS, [this] {
        speechHide_.reset();
        room_.hideCroupierSpeech();
    });
}

void GameRoomMediator::onRespect(events::Event& event) {
    const auto* respect = dataOf<GameRespectsContract>(event);
    if (!game_ || !respect) {
        return;
    }
    const auto sender = game_->getPlayerByGUID(respect->senderId);
    const auto receiver = game_->getPlayerByGUID(respect->receiverId);
    const MetaTable* layout = room_.tableView().layout();
    // Both players must still be found in the game, and the table view must have its layout, which
    // is null until it is initialised. showRespect checks the seat numbers itself.
    if (sender && receiver && layout) {
        room_.showRespect(static_cast<int>(sender->index()), static_cast<int>(receiver->index()), *layout);
    }
}

void GameRoomMediator::onTipTouched() {
    if (!game_ || !game_->mePokerPlayerIsSitting()) {
        return;
    }
    // Between the showdown's end and the game's end date the hand is being paid out.
    if (game_->currentRound() == SHOWDOWN && game_->roundEnd() && game_->endDate().empty()) {
        return;
    }
    services_.requests.sendTips(game_);
}

void GameRoomMediator::onStatus(events::Event& event) {
    if (!game_ || !game_->isTourney() || game_->tourneyStatus() != REGISTRATION) {
        return;
    }
    // Marks the status change as handled for the listeners that come after this one, then asks the
    // application to leave the game.
    event.preventDefault();
    ApplicationEvent leave(ApplicationEvent::LEAVE_GAME);
    services_.bus.dispatchEvent(leave);
}

}  // namespace qx::table::scene
