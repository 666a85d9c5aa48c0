#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/inject/Mediator.h"
#include "rewards/model/bonus/BonusRecords.h"
#include "rewards/view/wheel/WheelOfFortuneView.h"

namespace qx {
class UserApplicationModel;
namespace device {
class SoundService;
}
namespace locale {
class ILocaleUtil;
}
namespace table {
class IMarketView;
}
namespace theme {
class IPromptManager;
}
}  // namespace qx

namespace qx::rewards {

class BonusService;
class MiniGamesService;

// What the wheel's mediator works with; the shell fills it.
struct WheelOfFortuneServices {
    std::shared_ptr<MiniGamesService> miniGames;
    std::shared_ptr<BonusService> bonuses;
    std::shared_ptr<UserApplicationModel> user;
    std::shared_ptr<table::IMarketView> market;
    std::shared_ptr<device::SoundService> sounds;  // none: silent
    std::shared_ptr<theme::IPromptManager> prompts;
    std::shared_ptr<locale::ILocaleUtil> texts;
};

// Fills the wheel with its type's prizes and price, decides whether a tap may spin,
// asks the server once the drum turns, stops it on the server's sector and tells the
// screen around it what was won. A spin that fails brings the drum to rest with a toast
// and gives a free spin back.
class WheelOfFortuneViewMediator final : public inject::ViewMediator<WheelOfFortuneView> {
public:
    static constexpr const char* SPIN_SOUND = "Sound_WheelSpin";
    static constexpr const char* WIN_SOUND = "Sound_WheelWin";

    explicit WheelOfFortuneViewMediator(inject::Injector& injector);
    void initialize() override;
    void destroy() override;

    // The chips-mode bet for a table's small blind.
    static double getBetChips(double minBlind);
    // The twenty multipliers of the chips mode, segment 0 first.
    static BonusList getMiniWheelBonus();

    const std::string& wheelType() const { return wheelType_; }
    bool isFree() const { return free_; }
    const std::optional<BonusContract>& gain() const { return gain_; }

private:
    void onSpinTap();
    void spin();
    void onRotationBegan();
    void onRotationEnds();
    void onBlinkComplete();
    void onSpinError();
    void updateWheelAvailability();
    bool isDailyAvailable() const;
    double minBlind() const;
    void playSound(const char* name);

    WheelOfFortuneServices s_;
    std::string wheelType_;
    bool free_ = false;
    double bet_ = 0;
    std::optional<BonusContract> gain_;
    bool listening_ = false;
    bool awaiting_ = false;
};

}  // namespace qx::rewards
