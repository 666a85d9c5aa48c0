#pragma once

#include <memory>

#include "platform/inject/InjectFwd.h"
#include "platform/inject/Mediator.h"
#include "table/model/game/PokerGameModel.h"
#include "table/model/players/IPokerUserService.h"
#include "table/scene/controls/ActionPanelView.h"
#include "table/scene/controls/ActionPanelViewMediator.h"
#include "table/scene/table/BoardCardsComponent.h"
#include "table/scene/table/BoardCardsComponentMediator.h"
#include "table/scene/table/CroupierBanksView.h"
#include "table/scene/table/CroupierBanksViewMediator.h"
#include "table/scene/table/NewTableView.h"
#include "table/scene/table/NewTableViewMediator.h"

namespace qx::table::scene {

// What the shell maps for the logic of a room's table views: the signed-in user's
// service, and the neighbours of the table's, the board's and the action panel's logic
// (the plate's needs none). Users left out of the table's and the board's services are
// these; moves and the panel's notices left out go on the injector's IQXEventDispatcher.
struct ScreenMediatorServices {
    const IPokerUserService* users = nullptr;
    NewTableViewMediator::Services table;
    BoardCardsComponentMediator::Services board;
    ActionPanelViewMediator::Services panel;
};

// Each binding below runs the logic of its view while the view is on the stage, over
// the game of the remembered "create_game" (the first one only), and ends it when the
// view leaves.

// The table's logic starts once the table view has its layout; it follows the language.
class NewTableViewMediatorBinding final : public inject::ViewMediator<NewTableView> {
public:
    explicit NewTableViewMediatorBinding(inject::Injector& injector);
    void initialize() override;
    void destroy() override;
    NewTableViewMediator* logic() const { return mediator_.get(); }

private:
    void bindWhenInitialised();

    std::unique_ptr<NewTableViewMediator> mediator_;
    PokerGameModelPtr game_;
    bool bound_ = false;
};

// The board's logic; it follows the "combo_on" setting.
class BoardCardsComponentMediatorBinding final : public inject::ViewMediator<BoardCardsComponent> {
public:
    explicit BoardCardsComponentMediatorBinding(inject::Injector& injector);
    void initialize() override;
    void destroy() override;

private:
    std::unique_ptr<BoardCardsComponentMediator> mediator_;
    bool bound_ = false;
};

// The plate's logic.
class CroupierBanksViewMediatorBinding final : public inject::ViewMediator<CroupierBanksView> {
public:
    explicit CroupierBanksViewMediatorBinding(inject::Injector& injector);
    void initialize() override;
    void destroy() override;

private:
    std::unique_ptr<CroupierBanksViewMediator> mediator_;
};

// The action panel's logic with the panel's buttons and slider: the moves go out as
// "player_do_action" on the bus, Show and Muck through the panel's showdown service.
class ActionPanelViewMediatorBinding final : public inject::ViewMediator<ActionPanelView> {
public:
    explicit ActionPanelViewMediatorBinding(inject::Injector& injector);
    void initialize() override;
    void destroy() override;
    ActionPanelViewMediator* logic() const { return mediator_.get(); }

private:
    std::unique_ptr<ActionPanelViewMediator> mediator_;
    const IPokerUserService* users_ = nullptr;
};

// Pairs the table view, the board, the plate and the action panel with their logic.
void mapScreenMediators(inject::MediatorMap& mediators);

}  // namespace qx::table::scene
