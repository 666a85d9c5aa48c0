#pragma once

#include <sigc++/connection.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "core/locale/LocaleFormatters.h"
#include "platform/events/EventDispatcher.h"
#include "platform/runtime/IRuntime.h"
#include "platform/ui/UiFwd.h"
#include "rewards/model/bonus/Bonus.h"
#include "theme/popups/BaseView.h"

namespace qx::scene {
class Image;
}
namespace qx::locale {
class ILocaleUtil;
}
namespace qx::motion {
class Juggler;
}

namespace qx::rewards {

class WheelOfFortuneLamp;
class WheelOfFortuneLot;
class WheelOfFortuneModel;

// {wheelType, isFree, minBlind} the wheel is opened with; a positive minBlind is the
// chips mode.
struct WheelOfFortuneData {
    std::string wheelType;
    bool isFree = false;
    double minBlind = 0;
};

// What the wheel is drawn from: its own pictures (the mini-games set), the main set
// (the win panel and the currency icons), the texts, and the wheel model that keeps the
// amount a spin has won until a wheel shows it.
struct WheelOfFortuneAssets {
    const ui::IAssetManager* miniGames = nullptr;
    const ui::IAssetManager* main = nullptr;
    const locale::ILocaleUtil* locale = nullptr;
    std::shared_ptr<WheelOfFortuneModel> model;
    double stageHeight = 320;
    // The run's formatters, which follow the language: the prizes and the win.
    locale::LocaleFormatters formatters;
};

// The wheel of fortune: rim, lamps, the drum with one prize per segment, the darkness
// over it, the pointer, the spin button with its price and the win panel. It turns at
// a constant speed, decelerates onto a sector and shows the win; its mediator drives it.
// The turning and the tweens run on the toolkit of the stage it is on.
class WheelOfFortuneView final : public theme::BaseView, public events::EventDispatcher {
public:
    static constexpr const char* CAPTION = "WheelOfFortuneView";
    static constexpr double WHEEL_ROTATION_SPEED = 4 * std::numbers::pi;
    static constexpr double WHEEL_SPEED_UP_DURATION = 0;
    static constexpr double WHEEL_SLOW_DOWN_DURATION = 3;
    static constexpr double WHEEL_DARKNESS_BLINK_ALPHA = 0.7;
    static constexpr double WHEEL_DARKNESS_BLINK_UP_DURATION = 0.5;
    static constexpr double WHEEL_DARKNESS_BLINK_DOWN_DURATION = 1.5;
    static constexpr double WIN_FADE_IN_DURATION = 1;
    static constexpr int CIRCLE_PARTS_AMOUNT = 8;
    static constexpr int LAMPS_NUM = 64;
    static constexpr int LOTS_NUM = 16;
    static constexpr int CHIPS_LOTS_NUM = 20;
    static constexpr std::int64_t LAMPS_PERIOD_MS = 1000;

    static constexpr const char* ON_SPIN_BUTTON_TRIGGERED = "on_button_spin_triggered";
    static constexpr const char* ON_WHEEL_ROTATION_BEGAN = "on_wheel_rotation_began";
    static constexpr const char* ON_WHEEL_ROTATION_ENDS = "on_wheel_rotation_ends";
    static constexpr const char* ON_DARKNESS_BLINK_COMPLETE = "on_darkness_blink_complete";
    static constexpr const char* ON_COMPLETE_REWARD_ANIMATION = "on_complete_reward_animation";
    // The drum came to rest without a sector (the spin failed).
    static constexpr const char* ON_WHEEL_REST = "on_wheel_rest";

    // data: a WheelOfFortuneData, or none (a paid wheel).
    WheelOfFortuneView(double width, double height, EventData data, WheelOfFortuneAssets assets);
    ~WheelOfFortuneView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<WheelOfFortuneView, BaseView>();
    }

    bool isChipsMode() const { return chipsMode_; }
    const WheelOfFortuneData* wheelData() const { return data().get<WheelOfFortuneData>(); }

    void setModel(const BonusList& prizes);
    void setSpinPrice(double price);
    void setSpinChipsPrice(double price);
    void setSpinFree();
    void enableSpinButton();
    void disableSpinButton();
    void launchLamps();
    void startDrumRotation();
    void setWinnerLotData(int sectorId);
    // Brings a turning drum evenly to rest where it is, then announces "on_wheel_rest".
    void slowDownToRest();
    void wheelDarknessBlink();
    void showWinnings();
    void clear() override;
    void dispose() override;

    double wheelSpeed() const { return wheelSpeed_; }
    void setWheelSpeed(double speed) { wheelSpeed_ = speed; }
    double currentWheelAngle() const { return currentWheelAngle_; }
    void setCurrentWheelAngle(double angle);
    double segmentAngle() const { return 2 * std::numbers::pi / lotsNum(); }
    int lotsNum() const { return chipsMode_ ? CHIPS_LOTS_NUM : LOTS_NUM; }
    bool isTurning() const { return frame_.connected(); }

    scene::Container& drum() const { return *drum_; }
    scene::Image& darkness() const { return *darkness_; }
    ui::Button& spinButton() const { return *button_; }
    ui::LayoutGroup& priceRow() const { return *priceRow_; }
    ui::LayoutGroup& winPanel() const { return *winPanel_; }
    ui::Label& winAmountLabel() const { return *winAmount_; }
    const std::vector<WheelOfFortuneLamp*>& lamps() const { return lamps_; }
    const std::vector<WheelOfFortuneLot*>& lots() const { return lots_; }

private:
    ui::Toolkit* kit() const;
    void onFrame(std::int64_t elapsedMs);
    void onSpinTap();
    void tickLamps();
    void clearPriceRow();
    double pendingWin() const;
    void setPendingWin(double amount);
    std::string text(std::string_view key) const;

    WheelOfFortuneAssets assets_;
    bool chipsMode_ = false;
    double wheelSpeed_ = 0;
    double currentWheelAngle_ = 0;
    int lampTicks_ = 0;
    std::vector<WheelOfFortuneLamp*> lamps_;
    std::vector<WheelOfFortuneLot*> lots_;
    scene::Container* drum_ = nullptr;
    scene::Image* darkness_ = nullptr;
    ui::Button* button_ = nullptr;
    ui::LayoutGroup* priceRow_ = nullptr;
    ui::LayoutGroup* winPanel_ = nullptr;
    ui::Label* winAmount_ = nullptr;
    sigc::connection frame_;
    runtime::TimerId lampTimer_ = 0;
    runtime::IRuntime* lampRuntime_ = nullptr;
    motion::Juggler* juggler_ = nullptr;
};

}  // namespace qx::rewards
