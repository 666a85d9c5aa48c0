/*
 * Declares the wheel page, its turning container and the sector labels. A spin begins with
 * startDrumRotation(); setResultCombination() then supplies the multiplier, before or after the
 * spin-up ends, and ON_WHEEL_SLOW_DOWN is announced when the wheel comes to rest. The child
 * pointers do not own their nodes, which belong to the display tree, while the running tweens and
 * the step are held by shared pointers so that clear() can remove them.
 */
#pragma once

#include <memory>
#include <vector>

#include "miniGames/model/wheel/WheelPlay.h"
#include "miniGames/view/components/MiniGameView.h"
#include "platform/ui/controls/Button.h"

namespace qx::motion {
class Juggler;
class Tween;
class DelayedCall;
}  // namespace qx::motion

namespace qx::miniGames {

// The label of one sector, at the outer end of its strip.
class WheelOfFortuneLot final : public scene::Container {
public:
    void setBonus(const MiniWheelBonus& bonus);
    void showText(const std::string& text);
    // Only stores the name; an existing label takes it at the next layout().
    void setLabelStyleName(const std::string& style) { style_ = style; }
    ui::Label* label() const { return label_; }
    void layout(double length, double thickness);

private:
    ui::Label* label_ = nullptr;
    std::string style_ = "style_name_mini_games_myriad_pro_small_numbers_yellow_bitmap";
    double length_ = 0, thickness_ = 0;
};

// The turning part: the wheel picture and the sector labels.
class WheelContainer final : public scene::Container {
public:
    // Turning per second, in the unit of the rotation. It is public because the view's spin-up
    // tween writes it directly.
    double wheelSpeed = 0;
};

// The upper half of a 20-sector wheel under its pointer: it spins up, then slows down onto
// the sector that carries the server's multiplier.
class MiniGameWheelView final : public MiniGameView {
public:
    static constexpr const char* TYPE = "wheel";
    static constexpr const char* ON_WHEEL_SLOW_DOWN = "on_wheel_slow_down";
    static constexpr const char* ON_TRIGGERED_WHEEL = "on_trigger_wheel";

    MiniGameWheelView(ui::IAssetManager& assets, motion::Juggler& juggler, double width, double height);
    ~MiniGameWheelView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<MiniGameWheelView, MiniGameView>();
    }

    void setPrizes(const std::vector<MiniWheelBonus>& prizes);
    bool hasPrizes() const { return !prizes_.empty(); }
    void startDrumRotation(std::function<void()> tick);
    void setResultCombination(std::int32_t multiplier);
    // Starts the slowdown towards the current choice, whether or not a result has arrived.
    void setWinnerLotData();
    void showLastGameWinPrize(std::int32_t multiplier);
    void clear();
    void setEnableWheelTriggeredListener(bool enabled);

    double angle() const { return angle_; }
    int chosenSector() const { return sector_; }
    bool isSpinUpFinished() const { return spinUpFinished_; }
    bool isSlowingDown() const { return slowDown_ != nullptr; }
    WheelContainer& wheel() const { return *wheel_; }
    const std::vector<WheelOfFortuneLot*>& lots() const { return lots_; }

protected:
    void layoutContent() override;

private:
    void setAngle(double angle);
    void choose(std::int32_t multiplier);
    void stopStepping();

    // Must outlive the view, whose destructor still removes its tweens from it.
    motion::Juggler& juggler_;
    scene::Container* clip_ = nullptr;
    WheelContainer* wheel_ = nullptr;
    scene::Image* drum_ = nullptr;
    scene::Image *arrow_ = nullptr, *stroke_ = nullptr;
    ui::Button* tapArea_ = nullptr;
    std::vector<WheelOfFortuneLot*> lots_;
    std::vector<MiniWheelBonus> prizes_;
    std::function<void()> tick_;
    double angle_ = 0;
    // Index into prizes_ and lots_. It survives from one spin to the next and serves as the target
    // when no result has changed it.
    int sector_ = 0;
    // Counted on through both phases and reset only by startDrumRotation().
    int ticks_ = 0, tickPeriod_ = 10;
    bool spinUpFinished_ = false;
    // Empty when the phase is not running; isSlowingDown() relies on that.
    std::shared_ptr<motion::Tween> speedUp_, slowDown_;
    std::shared_ptr<motion::DelayedCall> stepping_;
};

}  // namespace qx::miniGames
