#pragma once

#include <memory>

#include "core/logging/ILogger.h"
#include "platform/inject/Command.h"

namespace qx {
namespace inject {
class DirectCommandMap;
class Injector;
}  // namespace inject
namespace runtime {
class IRuntime;
}
namespace resources {
class AssetUtil;
}
namespace server {
class ISocialService;
}
namespace theme {
class PopupManager;
}
}  // namespace qx

namespace qx::rewards {

class BonusService;
class IPushNotificationsService;

// Lets the daily popup open only while the daily bonus can be collected.
class DailyBonusAvailableGuard final : public inject::IGuard {
public:
    explicit DailyBonusAvailableGuard(inject::Injector& injector);
    bool approve() override;

private:
    std::shared_ptr<BonusService> bonuses_;
};

// The first of the lobby's first popups: the lobby set (the days' pictures) is loaded,
// on a wheel day the mini-games set (the wheel's) too, then the daily popup opens for
// a signed-in player. On iOS from the cycle's second day on, the popup's close starts
// the push-notification set-up.
class ShowDailyBonusCommand final : public inject::AsyncCommand {
public:
    explicit ShowDailyBonusCommand(inject::Injector& injector);
    void execute() override;

private:
    void open();
    void setUpPushesOnClose();

    std::shared_ptr<BonusService> bonuses_;
    std::shared_ptr<theme::PopupManager> popups_;
    std::shared_ptr<server::ISocialService> social_;
    std::shared_ptr<resources::AssetUtil> assets_;
    std::shared_ptr<inject::DirectCommandMap> direct_;
    std::shared_ptr<runtime::IRuntime> runtime_;
    std::shared_ptr<IPushNotificationsService> pushes_;
    logging::LoggerPtr log_;
};

}  // namespace qx::rewards
