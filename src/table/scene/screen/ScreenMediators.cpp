/*
 * Ties four views of a room to their logic through the mediator map. Each binding builds its logic
 * in its constructor from the injector's services, hooks its events in initialize(), hands over
 * the game when "create_game" delivers one, and drops the logic in destroy(). The table waits for
 * two things, a game and a view with its layout, which may come in either order. Taps and slider
 * moves of the action panel go straight to its logic, which sends moves out through callbacks
 * filled in here.
 */
#include "table/scene/screen/ScreenMediators.h"

#include <string>
#include <utility>

#include "base/ApplicationEvent.h"
#include "core/events/EventDataOf.h"
#include "core/events/IQXEventDispatcher.h"
#include "device/SettingEvent.h"
#include "platform/inject/MediatorMap.h"
#include "table/model/events/TableEvents.h"
#include "table/scene/controls/BetSlider.h"

namespace qx::table::scene {
namespace {

// Gives the caller its own copy of the mapped services, or empty ones when nothing is mapped, and
// fills the gaps in that copy alone. A value that was mapped explicitly wins over the default, and
// without a bus the panel's two callbacks stay as they were mapped.
ScreenMediatorServices servicesFrom(inject::Injector& injector) {
    auto mapped = injector.tryGetInstance<ScreenMediatorServices>();
    ScreenMediatorServices services = mapped ? *mapped : ScreenMediatorServices{};
    if (!services.table.users) {
        services.table.users = services.users;
    }
    if (!services.board.users) {
        services.board.users = services.users;
    }
    auto& panel = services.panel;
    if (auto bus = injector.tryGetInstance<IQXEventDispatcher>()) {
        // The bus outlives every view of the run; the hand flow's command takes the move
        // to the player-action service.
        IQXEventDispatcher* onBus = bus.get();
        if (!panel.doPlayerAction) {
            panel.doPlayerAction = [onBus](double amount, int tableId) {
                // The event lives on the stack for this one dispatch, so a listener that needs the
                // move later has to copy it.
                PlayerEvent move(std::string(PlayerEvent::PLAYER_DO_ACTION),
                                 PlayerActionData{amount, tableId});
                onBus->dispatchEvent(move);
            };
        }
        if (!panel.announce) {
            panel.announce = [onBus](const char* type) {
                events::Event notice{std::string(type)};
                onBus->dispatchEvent(notice);
            };
        }
    }
    return services;
}

// Null both when the event carries other data and when it carries an empty game, so callers need a
// single test. The pointer is borrowed from the event: copy the game to keep it past the handler.
const PokerGameModelPtr* gameOf(events::Event& event) {
    const auto* game = dataOf<PokerGameModelPtr>(event);
    return game && *game ? game : nullptr;
}

}  // namespace

NewTableViewMediatorBinding::NewTableViewMediatorBinding(inject::Injector& injector)
    : inject::ViewMediator<NewTableView>(injector),
      mediator_(std::make_unique<NewTableViewMediator>(view(), servicesFrom(injector).table)) {}

void NewTableViewMediatorBinding::initialize() {
    addViewListener(view(), NewTableView::INITIALIZED, [this](events::Event&) { bindWhenInitialised(); });
    addRelaxedListener(ApplicationEvent::CREATE_GAME, [this](events::Event& e) {
        // The game is only held here. If the view has no layout yet, the call below returns and
        // INITIALIZED makes it again.
        if (const auto* game = gameOf(e); game && !bound_) {
            game_ = *game;
            bindWhenInitialised();
        }
    });
}

// A table view reaches the stage before its room gives it the game's layout: its croupier
// menu and seats come with the layout.
void NewTableViewMediatorBinding::bindWhenInitialised() {
    // Reached from both listeners, and whichever condition comes last gets through: with the game
    // first, initialised() stops the first call; with the layout first, the empty game_ does.
    if (bound_ || !game_ || !view().initialised()) {
        return;
    }
    // Set before the game is bound, so an INITIALIZED raised during the binding returns above and
    // does not bind twice.
    bound_ = true;
    // The exchange empties game_, leaving this binding no hold on the game once the logic has it.
    mediator_->bindGame(std::exchange(game_, nullptr));
    // Added after the binding, so a language change reaches the logic only when it has a game.
    addContextListener(ApplicationEvent::ON_LANGUAGE_CHANGED,
                       [this](events::Event&) { mediator_->onLanguageChanged(); });
}

// Also lets go of a game still waiting for the layout; logic() returns null from here on.
void NewTableViewMediatorBinding::destroy() {
    mediator_.reset();
    game_.reset();
}

BoardCardsComponentMediatorBinding::BoardCardsComponentMediatorBinding(inject::Injector& injector)
    : inject::ViewMediator<BoardCardsComponent>(injector),
      mediator_(std::make_unique<BoardCardsComponentMediator>(view(), servicesFrom(injector).board)) {}

void BoardCardsComponentMediatorBinding::initialize() {
    addRelaxedListener(ApplicationEvent::CREATE_GAME, [this](events::Event& e) {
        const auto* game = gameOf(e);
        if (!game || bound_) {
            return;
        }
        // Marks the board as taken before binding, so another "create_game" neither replaces its
        // game nor adds a second setting listener.
        bound_ = true;
        mediator_->bindGame(*game);
        addContextListener(device::SettingEvent::ON_COMBO_ON_SETTING_CHANGE,
                           [this](events::Event&) { mediator_->applySetting(); });
    });
}

void BoardCardsComponentMediatorBinding::destroy() {
    mediator_.reset();
}

CroupierBanksViewMediatorBinding::CroupierBanksViewMediatorBinding(inject::Injector& injector)
    : inject::ViewMediator<CroupierBanksView>(injector),
      mediator_(std::make_unique<CroupierBanksViewMediator>(view())) {}

void CroupierBanksViewMediatorBinding::initialize() {
    addRelaxedListener(ApplicationEvent::CREATE_GAME, [this](events::Event& e) {
        if (const auto* game = gameOf(e)) {
            mediator_->bindGame(*game);
        }
    });
}

void CroupierBanksViewMediatorBinding::destroy() {
    mediator_.reset();
}

ActionPanelViewMediatorBinding::ActionPanelViewMediatorBinding(inject::Injector& injector)
    : inject::ViewMediator<ActionPanelView>(injector) {
    // Fetched once in the body because two members draw on it: users_ is kept for bindGame, while
    // the panel's part is moved into the logic.
    auto services = servicesFrom(injector);
    users_ = services.users;
    mediator_ = std::make_unique<ActionPanelViewMediator>(view(), std::move(services.panel));
}

void ActionPanelViewMediatorBinding::initialize() {
    auto tap = [this](const char* type, void (ActionPanelViewMediator::*act)()) {
        // Captures the method pointer by value, as the listener outlives this local helper, and
        // looks the logic up at the time of the tap.
        addViewListener(view(), type, [this, act](events::Event&) { (mediator_.get()->*act)(); });
    };
    tap(ActionPanelView::ON_FOLD, &ActionPanelViewMediator::onFold);
    tap(ActionPanelView::ON_CHECK_CALL, &ActionPanelViewMediator::onCheckCall);
    tap(ActionPanelView::ON_BET_RAISE, &ActionPanelViewMediator::onBetRaise);
    tap(ActionPanelView::ON_SHOW, &ActionPanelViewMediator::onShow);
    tap(ActionPanelView::ON_MUCK, &ActionPanelViewMediator::onMuck);
    addViewListener(view(), BetSlider::ON_BET_SLIDER_VALUE_CHANGE, [this](events::Event& e) {
        // An event of the same name but another class has no slider value and is ignored.
        if (const auto* moved = dynamic_cast<const BetSliderValueEvent*>(&e)) {
            mediator_->onSliderChange(moved->data().value);
        }
    });
    addRelaxedListener(ApplicationEvent::CREATE_GAME, [this](events::Event& e) {
        if (const auto* game = gameOf(e)) {
            mediator_->bindGame(*game, users_);
        }
    });
}

void ActionPanelViewMediatorBinding::destroy() {
    mediator_.reset();
}

void mapScreenMediators(inject::MediatorMap& mediators) {
    mediators.map<NewTableView>().toMediator<NewTableViewMediatorBinding>();
    mediators.map<BoardCardsComponent>().toMediator<BoardCardsComponentMediatorBinding>();
    mediators.map<CroupierBanksView>().toMediator<CroupierBanksViewMediatorBinding>();
    mediators.map<ActionPanelView>().toMediator<ActionPanelViewMediatorBinding>();
}

}  // namespace qx::table::scene
