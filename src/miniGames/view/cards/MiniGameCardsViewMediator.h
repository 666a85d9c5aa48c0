#pragma once

#include <optional>

#include "miniGames/model/cards/CardsPlay.h"
#include "miniGames/model/cards/CardsUtil.h"
#include "miniGames/view/cards/MiniGameCardsView.h"
#include "miniGames/view/components/MiniGameViewMediator.h"

namespace qx::motion {
class DelayedCall;
}

namespace qx::miniGames {

// Guess the colour: each bet opens the next card of a round of four; after the fourth the
// cards are turned down, gathered and dealt again. A card shown already in the round is
// exchanged for an unseen one of its suit, so the colour the server settled on stays.
class MiniGameCardsViewMediator final : public MiniGameViewMediator {
public:
    static constexpr std::size_t CARDS_COUNT = 4;
    static constexpr double TURN_DOWN_DELAY = 0.5;

    explicit MiniGameCardsViewMediator(inject::Injector& injector);

    void initialize() override;
    void destroy() override;

private:
    void playGame() override;
    void showWinPrize(double winPrize, std::int32_t currencyId) override;
    void showPlayFailure(PlayFailure failure) override;
    void updatePanelLabelText() override;
    bool showsOwnResult() const override;
    void playButtonTriggeredHandler() override;
    void onResult(const CardsLaunchData& result);
    void onCardOpened();
    void onCardsDistributed();
    CardsStoredGameData& round() const;

    std::shared_ptr<MiniGameCardsView> view_;
    std::size_t current_ = 0;
    std::shared_ptr<PlaySignals<CardsLaunchData>> signals_;
    inject::ScopedConnection result_, failure_;
    std::optional<CardsLaunchData> pending_;
    std::shared_ptr<motion::DelayedCall> turnDown_;
};

}  // namespace qx::miniGames
