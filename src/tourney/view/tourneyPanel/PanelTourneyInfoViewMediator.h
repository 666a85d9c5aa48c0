/*
 * Declares the mediator that keeps the tourney panel in step with a game. It holds two kinds of
 * subscription, one for the arrival of a game and a group on the game itself, and release() ends
 * both.
 */
#pragma once

#include <memory>

#include "platform/inject/InjectFwd.h"
#include "platform/inject/Mediator.h"
#include "table/model/game/PokerGameModel.h"
#include "tourney/view/tourneyPanel/PanelTourneyInfoView.h"

namespace qx::locale {
class ILocaleUtil;
}

namespace qx::tourney {

// Follows the entered game's blinds, players and clock.
class PanelTourneyInfoViewMediator final : public inject::ViewMediator<PanelTourneyInfoView> {
public:
    explicit PanelTourneyInfoViewMediator(inject::Injector& injector);
    ~PanelTourneyInfoViewMediator() override;
    void initialize() override;
    void destroy() override;

private:
    void follow(const table::PokerGameModelPtr& game);
    void release();
    void showBlinds();
    void showPlayers();
    void showClock(double elapsedMs);

    std::shared_ptr<inject::RelaxedEventMap> relaxed_;
    std::shared_ptr<locale::ILocaleUtil> locale_;
    // Zero means that no listener is mapped.
    events::ListenerId createGame_ = 0;
    table::PokerGameModelPtr game_;
    // Valid only together with game_: each id was issued by that game, so both are cleared
    // together.
    std::vector<std::pair<std::string, events::ListenerId>> gameListeners_;
};

}  // namespace qx::tourney
