/*
 * Decides what a tap on the lobby's game strip opens. The view's events are named by icon;
 * initialize() ties them to actions, which open a popup, show the market or send an enter-game
 * event on the bus. Many collaborators are optional, and a missing popup manager, market or
 * analytics tracker just drops its part of the action. Analytics events are sent along the way, at
 * a point that differs from action to action.
 */
#include "lobby/view/middle/GameTypeViewMediator.h"

#include <cmath>

#include "base/ApplicationEvent.h"
#include "core/events/IQXEventDispatcher.h"
#include "core/locale/IDeviceService.h"
#include "core/locale/ILocaleUtil.h"
#include "device/Analytics.h"
#include "device/IClickFeedback.h"
#include "lobby/LobbyNeighbours.h"
#include "lobby/view/middle/GameTypeView.h"
#include "lobby/view/middle/UpperCase.h"
#include "lobby/view/quick/PopupQuickGameView.h"
#include "miniGames/view/popup/GamePopup.h"
#include "platform/scene/Image.h"
#include "platform/scene/Touch.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/Scale3LayoutGroup.h"
#include "platform/ui/lists/Scroller.h"
#include "table/session/actions/SessionNeighbours.h"
#include "table/session/criteria/TableCriteriaFactory.h"
#include "table/session/entry/EnterGameEvent.h"
#include "table/session/game/SessionNeighbours.h"
#include "table/session/rooms/RoomService.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/ViewEvents.h"
#include "users/currency/ICurrencyService.h"

namespace qx::lobby {

// Only the event bus is fetched with getInstance; the services fetched with tryGetInstance may be
// null.
GameTypeViewMediator::GameTypeViewMediator(inject::Injector& injector)
    : ViewMediator(injector),
      bus_(injector.getInstance<IQXEventDispatcher>()),
      popups_(injector.tryGetInstance<theme::PopupManager>()),
      criteria_(injector.tryGetInstance<table::ITableCriteriaFactory>()),
      currencies_(serverService<ICurrencyService>(injector)),
      market_(injector.tryGetInstance<table::IMarketView>()),
      tourneys_(injector.tryGetInstance<table::ISnGTourneyGameService>()),
      analytics_(injector.tryGetInstance<device::IAnalyticsTracker>()),
      click_(injector.tryGetInstance<device::IClickFeedback>()),
      tourneyPopups_(injector.tryGetInstance<ITourneyPopups>()) {}

void GameTypeViewMediator::initialize() {
    // Gives the five buttons the same prelude: the bubbling event stops here, the device clicks,
    // then the action runs. The inner lambda owns its action, so it remains valid after this local
    // helper is gone.
    const auto on = [this](const char* type, std::function<void()> action) {
        addViewListener(view(), type, [this, action = std::move(action)](events::Event& event) {
            event.stopPropagation();
            if (click_) {
                click_->vibroClick();
            }
            action();
        });
    };
    on(GameTypeButton::SELECT_TABLE_ICON,
       [this] { openQuickGame(table::RoomService::ROOM_HOLDEM, "click_tables_lobby"); });
    on(GameTypeButton::VIDEO_TABLE_ICON,
       [this] { openQuickGame(table::RoomService::ROOM_VIDEO, "click_video_tables_lobby"); });
    on(GameTypeButton::PLAY_NOW_ICON, [this] { playNow(); });
    on(GameTypeButton::FORTUNE_ICON, [this] { openMiniGames(); });
    on(GameTypeButton::TOURNEY_ICON, [this] { openTourney(); });
    addContextListener(ApplicationEvent::ON_LANGUAGE_CHANGED,
                       [this](events::Event&) { view().updateLabels(); });
}

void GameTypeViewMediator::log(const std::string& event) {
    if (analytics_) {
        analytics_->logEventWith(event);
    }
}

// The analytics event goes out first, whether or not a room is found.
void GameTypeViewMediator::openQuickGame(const char* roomName, const char* analyticsEvent) {
    log(analyticsEvent);
    // The rooms come with the server's game service: asked for at the tap, so a lobby
    // without a server still stands.
    const auto rooms = serverService<table::RoomService>(injector());
    // Without the service the room is null, and the popup is still opened with that null room.
    const auto room = rooms ? rooms->getRoomByName(roomName) : nullptr;
    showQuickGame(room);
}

// Only the room is filled in; the other three entry values stay empty, so the popup gets no
// further choice from here.
void GameTypeViewMediator::showQuickGame(const std::shared_ptr<table::RoomModel>& room) {
    if (popups_) {
        popups_->showPopup(theme::PopupClass::of<PopupQuickGameView>(),
                           table::EntryPointValues{room, std::nullopt, nullptr, std::nullopt});
    }
}

// Without a currency service the balance counts as 0, which leads to the market.
void GameTypeViewMediator::playNow() {
    const double chips = currencies_ ? currencies_->getMyCurrencyAmount(CHIPS) : 0;
    // Written as a negated comparison so that a NaN balance is turned away too; "chips <
    // PLAY_NOW_MIN_CHIPS" would let it pass. 3999 chips open the market, exactly 4000 go on to the
    // game.
    if (!(chips >= PLAY_NOW_MIN_CHIPS)) {
        if (market_) {
            market_->show(table::IMarketView::CHIPS_PAGE);
        }
        return;
    }
    // Logged only past the balance check, so a tap that ends at the market is not counted as a
    // game started.
    log("click_play_game_lobby");
    auto criteria = std::make_shared<table::TableCriteria>(
        criteria_->createCriteria(table::PokerType::HOLDEM, table::GameType::REGULAR,
                                  table::VideoType::NOT_VIDEO, table::TableType::ANY, table::PlaceType::ANY));
    // The whole balance becomes the amount of the search, not the minimum tested above.
    criteria->setAmount(chips);
    table::EnterGameEvent enter(table::EnterGameTablePayload::withCriteria(std::move(criteria), true));
    bus_->dispatchEvent(enter);
}

void GameTypeViewMediator::openMiniGames() {
    if (popups_) {
        popups_->showPopup(theme::PopupClass::of<miniGames::GamePopup>());
    }
    // Calls the tracker directly because log() takes no parameters. The event is sent even when
    // there was no popup manager to show the game.
    if (analytics_) {
        analytics_->logEventWith("open_mini_game", {{"location", std::string("lobby")}});
    }
}

void GameTypeViewMediator::openTourney() {
    // An available tourney opens its game view and logs nothing. A missing tourney service is
    // treated like an unavailable tourney and falls through to the quick popup.
    if (tourneys_ && tourneys_->isTourneyAvailable()) {
        if (tourneyPopups_) {
            tourneyPopups_->showPopupSnGGameView();
        }
        // Returns even if there was nothing to show the popup with, so the quick popup never
        // stands in for the game view.
        return;
    }
    log("click_tourney_lobby");
    if (tourneyPopups_) {
        tourneyPopups_->showPopupQuickTourneyView();
    }
}

}  // namespace qx::lobby
