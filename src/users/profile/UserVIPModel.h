#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/IRuntime.h"
#include "users/LazySignal.h"
#include "users/UserSubModel.h"
#include "users/records/UserContracts.h"

namespace qx {

class CurrentDateTimeUtil;

// Whether a user is VIP; for the signed-in player also the end date, with a timer
// that ends the VIP state there when fewer than 24 days remain.
class UserVIPModel final : public UserSubModel {
public:
    static constexpr double TIMER_DAYS = 24;

    UserVIPModel(inject::Injector& injector, UserBaseModel* owner);

    // Stores the three values, then takes the state from the end date against the
    // server clock; throws when the date cannot be read or the clock is not set.
    void setVipModel(const UserVIPContract& record);
    void updateModel(const UserVIPContract& record) { setVipModel(record); }

    const std::string& endDate() const { return endDate_; }
    std::uint32_t rotateCount() const { return rotateCount_; }
    void setRotateCount(std::uint32_t value) { rotateCount_ = value; }
    std::uint32_t availableProfileCount() const { return availableProfileCount_; }
    void setAvailableProfileCount(std::uint32_t value) { availableProfileCount_ = value; }
    bool availableProfileOpen() const { return availableProfileCount_ > 0; }
    bool isVIP() const { return isVIP_; }
    void setIsVIP(bool value);
    bool isTimerArmed() const { return timer_.active(); }
    sigc::signal<void()>& updateVipStatusSignal() { return signal_.get(); }

    void destroy() override;

private:
    runtime::IRuntime& runtime_;
    std::shared_ptr<CurrentDateTimeUtil> clock_;
    std::string endDate_;
    std::uint32_t rotateCount_ = 0;
    std::uint32_t availableProfileCount_ = 0;
    runtime::ScopedTimer timer_;
    bool isVIP_ = false;
    LazySignal<> signal_;
};

}  // namespace qx
