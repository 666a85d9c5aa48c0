#pragma once

#include <memory>

#include "core/logging/ILogger.h"
#include "platform/inject/Injector.h"
#include "server/RetryingRequestCommand.h"

namespace qx {
class CurrentDateTimeUtil;
class UserApplicationModel;
struct GetMyUserInfoContract;
namespace runtime {
class IRuntime;
}
namespace server {
class IUserInfoService;
}
}  // namespace qx

namespace qx::social {
class SocialService;
}

namespace qx::app {

// What the player's own information sets up beyond the user model: the partners'
// promo videos, the rewarded video, the offer wall (mapped where the ads are built).
class IUserAdsSetUp {
public:
    virtual ~IUserAdsSetUp() = default;
    virtual void setUp(const GetMyUserInfoContract& info) = 0;
};

// Fetches the player's own information (three attempts of 10 s), sets the server clock
// and fills the signed-in user; every failure is ServerError 9.
class GetMyUserInfoCommand final : public server::RetryingRequestCommand {
public:
    static constexpr int ATTEMPTS = 3;
    static constexpr double TIME_OUT_SECONDS = 10;
    static constexpr int TUTORIAL_STEP = 4;

    explicit GetMyUserInfoCommand(inject::Injector& injector);

    void execute() override;
    void executeInternal() override;

private:
    void apply(const GetMyUserInfoContract& info);
    void failAttempt();

    inject::Injector& injector_;
    std::shared_ptr<server::IUserInfoService> service_;
    std::shared_ptr<UserApplicationModel> user_;
    std::shared_ptr<social::SocialService> social_;
    std::shared_ptr<CurrentDateTimeUtil> clock_;
    std::shared_ptr<runtime::IRuntime> runtime_;
    logging::LoggerPtr logger_;
};

// "IOS", "ANDROID" or "PC".
const char* mobileOS(const runtime::IRuntime& runtime);

}  // namespace qx::app
