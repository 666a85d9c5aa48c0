#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/locale/LocaleFormatters.h"
#include "core/locale/PhraseValue.h"
#include "platform/inject/Mediator.h"
#include "platform/ui/UiFwd.h"
#include "rewards/model/bonus/Bonus.h"
#include "rewards/view/wheel/WheelOfFortuneView.h"
#include "theme/popups/BasePopupView.h"

namespace qx::scene {
class Image;
}
namespace qx::theme {
class CurrencyContainer;
}

namespace qx::rewards {

// One day of the cycle: its picture tinted by its state, its prize and its label.
class DailyBonusBillet final : public scene::Container {
public:
    static constexpr int BILLETS_NUM = 7;
    static constexpr double WIDTH_SHP = 40;
    static constexpr double HEIGHT_SHP = 5.5;
    static constexpr double LABEL_GAP_SHP = 4;
    static constexpr double LABEL_WIDTH_SHP = 22;

    DailyBonusBillet(const theme::PopupEnvironment& environment, const ui::IAssetManager& lobby, int day,
                     const std::shared_ptr<const Bonus>& prize, const std::string& dayText,
                     const std::string& wheelText);

    void setReceived();
    void setActive();
    int day() const { return day_; }
    scene::Image& background() const { return *background_; }
    ui::Label& dayLabel() const { return *dayLabel_; }
    double width() const { return width_; }

private:
    int day_;
    double width_ = 0;
    scene::Image* background_ = nullptr;
    ui::Label* dayLabel_ = nullptr;
};

// The daily bonus: the column of the seven days and today's prize with Collect.
class PopupDailyBonusView final : public theme::BasePopupView {
public:
    static constexpr const char* ON_BUTTON_COLLECT_TRIGGERED = "on_button_collect_triggered";
    static constexpr const char* ON_COMPLETE_WHEEL_FADE_OUT = "on_complete_wheel_fade_out";
    static constexpr double WIDTH_SHP = 125;
    static constexpr double HEIGHT_SHP = 90;
    static constexpr double COLUMN_GAP_SHP = 2.5;
    static constexpr double PRIZE_WIDTH_SHP = 58;
    static constexpr double PRIZE_HEIGHT_PERCENT = 88;
    static constexpr double CHIPS_WIDTH_SHP = 28;
    static constexpr double COINS_SIZE_SHP = 12;
    static constexpr double VIP_SIZE_SHP = 14;
    static constexpr double LINE_WIDTH_SHP = 15;
    static constexpr double CAPTION_WIDTH_SHP = 20;
    static constexpr double COLLECT_WIDTH_SHP = 28;
    static constexpr double COLLECT_OFFSET_SHP = 30;
    static constexpr double PRIZE_BOTTOM_SHP = 16;
    static constexpr double WHEEL_SIZE_SHP = 61;
    static constexpr double WHEEL_FADE_OUT_DURATION = 1;

    explicit PopupDailyBonusView(const theme::PopupEnvironment& environment);
    ~PopupDailyBonusView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupDailyBonusView, BasePopupView, BasePopup>();
    }

    // The day column, day 7 at the top; the lobby set holds the pictures of the days.
    void setDailyBonusModel(const ui::IAssetManager& lobby, const BonusList& prizes, int currentDay);
    // The prize picture, the amount (or the VIP days) with its caption, and Collect.
    void addBonusesData(const std::shared_ptr<Currency>& currency, double daysVip = std::nan(""));
    // The wheel of fortune at the left, vertically centred, for a spin of that type; as
    // large as the day column, when built before, leaves room for.
    void addWheel(const ui::IAssetManager& miniGames, std::shared_ptr<WheelOfFortuneModel> model,
                  const std::string& wheelType, bool isFree, const locale::LocaleFormatters& formatters);
    // Fades the wheel out in a second, takes it away and announces "on_complete_wheel_fade_out".
    void wheelFadeOutAnim();
    // Collect waits for the server: disabled with the loading bar, or back.
    void setCollecting(bool collecting);
    void onStop() override;

    const std::vector<DailyBonusBillet*>& billets() const { return billets_; }
    ui::Button* collectButton() const { return collect_; }
    ui::LayoutGroup* prizeGroup() const { return prize_; }
    WheelOfFortuneView* wheel() const { return wheel_; }

private:
    std::string text(std::string_view key, const locale::PhraseValues& values = {}) const;

    const ui::IAssetManager* lobby_ = nullptr;
    ui::LayoutGroup* column_ = nullptr;
    ui::LayoutGroup* prize_ = nullptr;
    ui::Button* collect_ = nullptr;
    std::vector<DailyBonusBillet*> billets_;
    WheelOfFortuneView* wheel_ = nullptr;
    motion::Juggler* fadeJuggler_ = nullptr;
};

}  // namespace qx::rewards
