/*
 * Holds a bonus's prizes, period and last collection time, and works out from the server clock
 * whether it can be collected. setConfig fills this state; collectBonus sends an event that
 * carries the model as listener, and the result or error callback ends the collection. The daily
 * model picks one of seven prizes by the visit counter and announces the outcome on itself.
 */
#include "rewards/model/bonus/BonusModel.h"

#include <cmath>

#include "core/time/CurrentDateTimeUtil.h"
#include "core/time/TimeUtil.h"
#include "rewards/model/bonus/BonusEvent.h"
#include "rewards/model/bonus/BonusType.h"
#include "users/currency/ICurrencyService.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserProfileModel.h"

namespace qx::rewards {

BonusModel::BonusModel(inject::Injector& injector, std::string name)
    : Model(injector),
      name_(std::move(name)),
      currencies_(injector.tryGetInstance<ICurrencyService>()),
      clock_(injector.getInstance<CurrentDateTimeUtil>()) {}

// Without a bonusConfig the earlier prizes and period stay, but the last collection time is
// replaced in either case.
void BonusModel::setConfig(const BonusConfigContractWrapper& config) {
    if (config.bonusConfig) {
        bonusList_.clear();
        // Converting needs the currency service, so without it the list stays empty, even for
        // prizes that are not money.
        if (config.bonusConfig->bonusList && currencies_) {
            bonusList_ = getBonusesByContracts(*config.bonusConfig->bonusList, *currencies_);
        }
        timePeriodMilliseconds_ = TimeUtil::getMillisecondsFromMinutes(config.bonusConfig->timePeriod);
    }
    lastTimeCollected_ = parseDate(config.lastTimeCollected);
}

void BonusModel::collectBonus() {
    if (collecting_) {
        logger().debug("collection under way: {0}", name_);
        return;
    }
    // Set before the dispatch: a reply that arrives during it clears the flag, and setting it
    // afterwards would block later collections.
    collecting_ = true;
    // shared_from_this() needs a model owned by a shared_ptr and otherwise throws
    // std::bad_weak_ptr.
    eventDispatcher().dispatchEventClassWith<BonusEvent>(
        BonusEvent::ON_COLLECT_BONUS,
        CollectBonusData{name_, std::shared_ptr<ICollectBonusListener>(shared_from_this())});
}

void BonusModel::onCollectBonusResult(const CollectBonusResponseContract&) {
    collecting_ = false;
}

void BonusModel::onCollectBonusError(const Error&) {
    collecting_ = false;
}

double BonusModel::serverNow() const {
    return clock_->getServerDateTime();
}

double BonusModel::millisecondsAfterLastCollected() const {
    // Without a last collection the result is 0, so the whole period seems to be left.
    return lastTimeCollected_ ? serverNow() - *lastTimeCollected_ : 0.0;
}

double BonusModel::millisecondsBeforeNextCollect() const {
    // Negative once overdue: a period of 3,600,000 and 4,000,000 elapsed give -400,000.
    return timePeriodMilliseconds_ - millisecondsAfterLastCollected();
}

bool BonusModel::isBonusAvailable() const {
    // Without a last collection the server gave no date to count from: not collectable.
    if (!lastTimeCollected_ || std::isnan(timePeriodMilliseconds_)) {
        return false;
    }
    return millisecondsBeforeNextCollect() <= 0;
}

std::optional<double> BonusModel::parseDate(const std::optional<std::string>& text) const {
    if (!text) {
        return std::nullopt;
    }
    try {
        return static_cast<double>(toMilliseconds(TimeUtil::parseDateFromISO8601(*text)));
    } catch (const std::exception& e) {
        logger().error("invalid date: {0}, error: {1}", *text, e.what());
        return std::nullopt;
    }
}

void BonusModel::destroy() {
    Model::destroy();
    name_.clear();
    bonusList_.clear();
    // With no date, isBonusAvailable() answers false after destruction.
    lastTimeCollected_.reset();
}

DailyBonusModel::DailyBonusModel(inject::Injector& injector)
    : BonusModel(injector, BonusType::DAILY_BONUS), user_(injector.getInstance<UserApplicationModel>()) {}

std::int32_t DailyBonusModel::dayOf(double visitsInARow) {
    // NaN has to go before the cast, since converting it to an integer is undefined.
    if (std::isnan(visitsInARow)) {
        visitsInARow = 1;
    }
    // Counter 8 gives day 1, 14 leaves 0 and gives 7, and -1 is raised to 6. Fractions are cut
    // first, so 9.8 gives 2.
    auto r = static_cast<std::int64_t>(std::trunc(visitsInARow)) % COUNT_DAYS;
    if (r < 0) {
        r += COUNT_DAYS;
    }
    return r == 0 ? COUNT_DAYS : static_cast<std::int32_t>(r);
}

std::int32_t DailyBonusModel::currentDay() const {
    return dayOf(user_ ? user_->profile().visitsInARowCounter() : 1.0);
}

std::shared_ptr<const Bonus> DailyBonusModel::getCurrentBonus() const {
    // Day 7 reads index 6; dayOf returns at least 1, so the index cannot wrap.
    const auto index = static_cast<std::size_t>(currentDay() - 1);
    if (index >= bonusList().size()) {
        logger().error("getCurrentBonus error: list length: {0}", bonusList().size());
        return nullptr;
    }
    return bonusList()[index];
}

bool DailyBonusModel::isCurrentWheelSpinBonus() const {
    return dynamic_cast<const WheelSpinBonus*>(getCurrentBonus().get()) != nullptr;
}

void DailyBonusModel::onCollectBonusResult(const CollectBonusResponseContract& record) {
    BonusModel::onCollectBonusResult(record);
    // A reply without a readable date still marks the collection: it happened now.
    auto date = parseDate(record.lastTimeCollected);
    lastTimeCollected_ = date ? *date : serverNow();
    // Sent last, so listeners already see the new date and a cleared collecting flag.
    dispatchEventClassWith<BonusEvent>(BonusEvent::ON_BONUS_COLLECTED);
}

void DailyBonusModel::onCollectBonusError(const Error& error) {
    BonusModel::onCollectBonusError(error);
    dispatchEventClassWith<BonusEvent>(BonusEvent::ON_BONUS_COLLECT_ERROR);
}

void DailyBonusModel::destroy() {
    BonusModel::destroy();
    user_.reset();
}

}  // namespace qx::rewards
