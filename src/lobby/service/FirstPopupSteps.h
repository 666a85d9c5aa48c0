#pragma once

// The first lobby popups' steps as the lobby asks for them; the lobby backs them with
// the rewards' daily bonus and the market's offer popups.

#include <functional>

namespace qx::lobby {

using StepDone = std::function<void(bool success)>;

// The daily bonus of BonusService (getBonusByType("DAILY").isBonusAvailable).
class IBonusService {
public:
    virtual ~IBonusService() = default;
    virtual bool isDailyBonusAvailable() const = 0;
};

// The first lobby popups' three commands; `done` is called once.
class IShowDailyBonusCommand {
public:
    virtual ~IShowDailyBonusCommand() = default;
    virtual void showDailyBonus(StepDone done) = 0;
};
class IShowPopupBenefitOfferWallCommand {
public:
    virtual ~IShowPopupBenefitOfferWallCommand() = default;
    virtual void showPopupBenefitOfferWall(StepDone done) = 0;
};
class IShowPopupBenefitCommand {
public:
    virtual ~IShowPopupBenefitCommand() = default;
    virtual void showPopupBenefit(StepDone done) = 0;
};

}  // namespace qx::lobby
