#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "base/Model.h"
#include "core/errors/Error.h"
#include "rewards/model/bonus/Bonus.h"
#include "rewards/model/bonus/BonusRecords.h"

namespace qx {
class CurrentDateTimeUtil;
class ICurrencyService;
class UserApplicationModel;
}  // namespace qx

namespace qx::rewards {

// What one collection reports to.
class ICollectBonusListener {
public:
    virtual ~ICollectBonusListener() = default;
    virtual void onCollectBonusResult(const CollectBonusResponseContract& record) = 0;
    virtual void onCollectBonusError(const Error& error) = 0;
};

// A named bonus with its prizes and its availability on the server clock.
class BonusModel : public Model,
                   public ICollectBonusListener,
                   public std::enable_shared_from_this<BonusModel> {
public:
    BonusModel(inject::Injector& injector, std::string name);

    // The prizes, the period and the last collection of a configuration reply.
    void setConfig(const BonusConfigContractWrapper& config);
    // Asks for a collection; nothing while one is under way.
    void collectBonus();
    void onCollectBonusResult(const CollectBonusResponseContract& record) override;
    void onCollectBonusError(const Error& error) override;

    bool isBonusAvailable() const;
    double millisecondsBeforeNextCollect() const;
    double millisecondsAfterLastCollected() const;
    bool isCollecting() const { return collecting_; }
    // The last collection in epoch milliseconds, none before a dated configuration.
    const std::optional<double>& lastTimeCollected() const { return lastTimeCollected_; }
    double timePeriodMilliseconds() const { return timePeriodMilliseconds_; }

    const std::string& name() const { return name_; }
    const BonusList& bonusList() const { return bonusList_; }

    void destroy() override;

protected:
    // The date of a reply's text, or none for a missing or unreadable one (logged).
    std::optional<double> parseDate(const std::optional<std::string>& text) const;
    double serverNow() const;

    std::optional<double> lastTimeCollected_;

private:
    std::string name_;
    BonusList bonusList_;
    double timePeriodMilliseconds_ = std::numeric_limits<double>::quiet_NaN();
    bool collecting_ = false;
    std::shared_ptr<ICurrencyService> currencies_;
    std::shared_ptr<CurrentDateTimeUtil> clock_;
};

// The daily bonus of visits on consecutive days: a cycle of seven prizes.
class DailyBonusModel final : public BonusModel {
public:
    static constexpr std::int32_t COUNT_DAYS = 7;

    explicit DailyBonusModel(inject::Injector& injector);

    // 1 to 7, from the profile's visit counter, read anew each time.
    std::int32_t currentDay() const;
    // The prize of the current day; none where the entry is empty or the list is short (logged).
    std::shared_ptr<const Bonus> getCurrentBonus() const;
    bool isCurrentWheelSpinBonus() const;
    void onCollectBonusResult(const CollectBonusResponseContract& record) override;
    void onCollectBonusError(const Error& error) override;

    void destroy() override;

    // The day of a visit counter: 7 for a multiple of 7, else its non-negative remainder.
    static std::int32_t dayOf(double visitsInARow);

private:
    std::shared_ptr<UserApplicationModel> user_;
};

}  // namespace qx::rewards
