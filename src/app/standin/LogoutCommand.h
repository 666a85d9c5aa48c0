#pragma once

#include <nlohmann/json.hpp>

#include "app/StartupSteps.h"
#include "app/base/ApplicationEvent.h"
#include "app/standin/DisposeUserApplicationCommand.h"
#include "app/standin/SocialService.h"
#include "core/events/IQXEventDispatcher.h"
#include "device/SoundService.h"
#include "device/ads/IRewardedVideoAdsService.h"
#include "device/ads/OfferWall.h"
#include "platform/inject/DirectCommandMap.h"
#include "theme/popups/PopupManager.h"

namespace qx::app {

// Stand-in of the sign-out: stops the sounds and the ads, disconnects with the logout request,
// disposes the user, closes the popups, signs out and starts the run after a sign-out.
class LogoutCommand final : public inject::ICommand {
public:
    explicit LogoutCommand(inject::Injector& injector)
        : injector_(injector),
          commands_(injector.getInstance<inject::DirectCommandMap>()),
          social_(injector.getInstance<SocialService>()),
          dispatcher_(injector.getInstance<IQXEventDispatcher>()),
          logger_(injector.getInstance<logging::ILogger>()) {}

    void execute() override {
        logger_->warn("stand-in: {0}", std::string("LogoutCommand"));
        if (auto sound = injector_.tryGetInstance<device::SoundService>()) {
            sound->stopAll();
        }
        if (auto rewarded = injector_.tryGetInstance<device::IRewardedVideoAdsService>()) {
            rewarded->dispose();
        }
        if (auto offerWall = injector_.tryGetInstance<device::IOfferWallAdsService>()) {
            offerWall->dispose();
            offerWall->setIsAvailable(false);
        }
        commands_->map<StartupStep<step::SERVER_DISCONNECT>>().execute();
        commands_->map<DisposeUserApplicationCommand>().execute();
        if (auto popups = injector_.tryGetInstance<theme::PopupManager>()) {
            popups->closeAll();
        }
        social_->logout();
        dispatcher_->dispatchEventClassWith<ApplicationEvent>(
            ApplicationEvent::INIT_APPLICATION, nlohmann::json{{"afterLogoutInitialize", true}});
    }

private:
    inject::Injector& injector_;
    std::shared_ptr<inject::DirectCommandMap> commands_;
    std::shared_ptr<SocialService> social_;
    std::shared_ptr<IQXEventDispatcher> dispatcher_;
    logging::LoggerPtr logger_;
};

}  // namespace qx::app
