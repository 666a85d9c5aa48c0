#pragma once

#include "miniGames/view/components/MiniGameViewMediator.h"
#include "miniGames/view/wheel/MiniGameWheelView.h"

namespace qx::miniGames {

// The wheel page: spins up at the tap, slows down onto a sector of the server's multiplier
// and shows the prize once the wheel rests; a failed spin ends its slowdown and shows the
// error. It hears only the results of its own spin.
class MiniGameWheelViewMediator final : public MiniGameViewMediator {
public:
    explicit MiniGameWheelViewMediator(inject::Injector& injector);

    static std::vector<MiniWheelBonus> getMiniWheelBonus();

    void initialize() override;
    void destroy() override;

private:
    void playGame() override;
    void showWinPrize(double winPrize, std::int32_t currencyId) override;
    void showLastGameResult() override;
    void playSoundWin() override;
    bool showsOwnResult() const override;
    void enableOwnTrigger(bool enabled) override;
    void onSlowDown();

    std::shared_ptr<MiniGameWheelView> view_;
    std::uint64_t spinId_ = 0;
    bool requestOut_ = false;
};

}  // namespace qx::miniGames
