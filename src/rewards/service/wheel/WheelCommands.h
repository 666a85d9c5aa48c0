#pragma once

#include <memory>
#include <string>

#include "core/events/IQXEventDispatcher.h"
#include "platform/inject/SequenceCommand.h"
#include "rewards/RewardsCommand.h"

namespace qx {
class ICurrencyService;
namespace device {
class IAnalyticsTracker;
}
}  // namespace qx

namespace qx::rewards {

class MiniGamesService;

// Loads the three prize lists one after the other, each whatever the one before gave.
class InitWheelOfFortuneCommand final : public inject::SequenceCommand {
public:
    // The name under which each load is given its wheel type.
    static constexpr const char* WHEEL_TYPE = "wheelType";
    explicit InitWheelOfFortuneCommand(inject::Injector& injector);
};

// Loads one wheel's prizes (the wheel type is the step's payload).
class GetWheelOfFortunePrizesCommand final : public UserCommand {
public:
    static constexpr double TIME_OUT = 5;

    explicit GetWheelOfFortunePrizesCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    std::shared_ptr<MiniGamesService> service_;
    std::shared_ptr<ICurrencyService> currencies_;
    std::string type_;
};

// One spin. Only an error reply is sent again: after a time-out the server may have
// taken the spin, and a second request could pay twice. A spin that fails raises
// "on_wheel_spin_error", so that the drum can come to rest.
class WheelSpinCommand final : public UserCommand {
public:
    static constexpr double TIME_OUT = 5;

    explicit WheelSpinCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    std::shared_ptr<MiniGamesService> service_;
    std::shared_ptr<device::IAnalyticsTracker> analytics_;
    std::shared_ptr<IQXEventDispatcher> bus_;
    std::string type_;
};

}  // namespace qx::rewards
