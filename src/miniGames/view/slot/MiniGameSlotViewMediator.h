#pragma once

#include <optional>

#include "miniGames/model/slot/SlotPlay.h"
#include "miniGames/view/components/MiniGameViewMediator.h"
#include "miniGames/view/slot/MiniGameSlotView.h"

namespace qx::miniGames {

// The slot page: winds the reels up at the tap, keeps them turning for at least 2.5 s,
// lands them on the server's symbols (on the ones they show after a failure) and then
// shows the prize or the error.
class MiniGameSlotViewMediator final : public MiniGameViewMediator {
public:
    static constexpr double MIN_SPIN_SECONDS = 2.5;
    static constexpr std::int64_t ROLL_SOUND_DELAY_MS = 600;

    explicit MiniGameSlotViewMediator(inject::Injector& injector);

    // Moves the first element to the end, count times.
    static std::vector<std::int32_t>& shiftLeft(std::vector<std::int32_t>& list, int count);

    void initialize() override;
    void destroy() override;

private:
    void playGame() override;
    void showLastGameResult() override;
    bool showsOwnResult() const override;
    void enableOwnTrigger(bool enabled) override;
    void buildValues();
    void scheduleStop(std::optional<std::vector<std::int32_t>> result);
    void onRotationStop();
    void cancelTimers();

    std::shared_ptr<MiniGameSlotView> view_;
    std::shared_ptr<PlaySignals<SlotGameLaunchData>> signals_;
    inject::ScopedConnection result_, failure_;
    runtime::TimerId stopTimer_ = 0, rollTimer_ = 0;
};

}  // namespace qx::miniGames
