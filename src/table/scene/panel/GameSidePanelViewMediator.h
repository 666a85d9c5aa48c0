#pragma once

#include <memory>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/inject/Mediator.h"
#include "table/model/players/IPokerUserService.h"
#include "table/scene/panel/GameSidePanelView.h"
#include "table/scene/panel/IGameSidePanelActions.h"

namespace qx::table::scene {

// The drawer's logic: follows the current table's game (the remembered "create_game"),
// enables the seat buttons by the own player's seat and away state, and turns the
// buttons into the table session's requests, the market and the popups.
//
// Injected: IPokerUserService (the own user), IGameSidePanelActions.
class GameSidePanelViewMediator final : public inject::ViewMediator<GameSidePanelView> {
public:
    static constexpr const char* ANALYTICS_OPEN_MARKET = "open_market_game_side_panel";
    static constexpr const char* MARKET_PAGE = "chips";

    explicit GameSidePanelViewMediator(inject::Injector& injector);
    ~GameSidePanelViewMediator() override;

    void initialize() override;
    void destroy() override;

    const PokerGameModelPtr& game() const { return game_; }

private:
    void setGame(PokerGameModelPtr game);
    void forgetGame();
    void refreshEnabling();
    void updateAway();
    bool isOwn(const events::Event& event) const;

    void onExit();
    void onLeave();
    void onAway();
    void onMarket();

    std::shared_ptr<IPokerUserService> users_;
    std::shared_ptr<IGameSidePanelActions> actions_;
    PokerGameModelPtr game_;
    std::vector<events::ScopedListener> gameListeners_;
};

}  // namespace qx::table::scene
