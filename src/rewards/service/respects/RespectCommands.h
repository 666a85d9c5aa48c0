#pragma once

#include <memory>

#include "base/ConfigReadyGuard.h"
#include "platform/inject/Command.h"
#include "rewards/RewardsCommand.h"
#include "rewards/model/respects/RespectRecords.h"

namespace qx {
class UserApplicationModel;
class UserBaseModel;
}  // namespace qx

namespace qx::rewards {

class RespectsService;

// The start-up's load of the respect stars.
class GetRespectsConfigCommand final : public ConfigLoadCommand<RespectsConfigContract> {
public:
    static constexpr double TIME_OUT = 5;
    explicit GetRespectsConfigCommand(inject::Injector& injector);

protected:
    void load(double timeOutSeconds, std::shared_ptr<server::IResponder> responder) override;
    bool isValid(const RespectsConfigContract& record) const override;
    void apply(const RespectsConfigContract& record) override;

private:
    std::shared_ptr<RespectsService> service_;
};

// Lets the star load run while no star list is held.
using RespectsConfigReadyGuard = ConfigReadyGuard<RespectsService>;

// Gives one respect: the count left to give drops at once; an error reply is sent once
// more. A time-out is not sent again (the server may have counted it). A refused respect
// gives the count back, unless the server told a new count meanwhile.
class SendRespectCommand final : public UserCommand {
public:
    explicit SendRespectCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    std::shared_ptr<RespectsService> service_;
    std::shared_ptr<UserApplicationModel> me_;
    std::shared_ptr<UserBaseModel> receiver_;
    bool lowered_ = false;
    bool refused_ = false;
    std::uint64_t updatesBefore_ = 0;
};

}  // namespace qx::rewards
