/*
 * Derives the VIP state from a record's end date and the server clock, signals changes and arms a
 * timer for an end that is near.
 */
#include "users/profile/UserVIPModel.h"

#include "core/errors/Error.h"
#include "core/time/CurrentDateTimeUtil.h"
#include "core/time/TimeUtil.h"

namespace qx {

UserVIPModel::UserVIPModel(inject::Injector& injector, UserBaseModel* owner)
    : UserSubModel(injector, nullptr),
      runtime_(*injector.getInstance<runtime::IRuntime>()),
      clock_(injector.tryGetInstance<CurrentDateTimeUtil>()) {
    (void)owner;  // the VIP state keeps no reference to its user
}

void UserVIPModel::setVipModel(const UserVIPContract& record) {
    endDate_ = record.endDate;
    rotateCount_ = record.rotateCount;
    availableProfileCount_ = record.availableProfileCount;
    const double end = static_cast<double>(toMilliseconds(TimeUtil::parseDateFromISO8601(endDate_)));
    if (!clock_) {
        // Thrown after the three values are stored; the state and a running timer stay as they
        // were.
        throw Error(CurrentDateTimeUtil::SERVER_TIME_NAN);
    }
    const double now = clock_->getServerDateTime();
    const double remaining = end - now;
    setIsVIP(remaining > 0);
    // With 2 days left the timer runs for 172,800,000 ms. With 30 days left none is armed, and the
    // state holds until another record or setIsVIP changes it.
    if (isVIP_ && TimeUtil::getDaysFromMilliseconds(remaining) < TIMER_DAYS) {
        // Re-aimed at every record, so an extension never ends VIP at the old date.
        timer_ =
            runtime::ScopedTimer(runtime_, runtime_.setTimeout(static_cast<std::int64_t>(remaining), [this] {
                // Emptied before the signal, so listeners find no timer armed.
                timer_ = runtime::ScopedTimer();
                setIsVIP(false);
            }));
    } else {
        timer_.clear();
    }
}

void UserVIPModel::setIsVIP(bool value) {
    if (value != isVIP_) {
        isVIP_ = value;
        signal_.emit();
    }
}

void UserVIPModel::destroy() {
    UserSubModel::destroy();
    signal_.reset();
    // The callback uses this object, so it must not fire after destroy().
    timer_.clear();
}

}  // namespace qx
