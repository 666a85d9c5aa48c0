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
#include "table/model/flow/PokerGameModelWrapper.h"
#include "table/model/flow/TableServices.h"
#include "table/model/game/PokerGameModel.h"
#include "table/session/teardown/TeardownCommands.h"
#include "theme/popups/PopupManager.h"

namespace qx::app {

// Stand-in of the sign-out: stops the sounds and the ads, ends the current table, disconnects
// with the logout request, disposes the user, closes the popups, signs out and starts the
// run after a sign-out.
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
        endCurrentGame();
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
    // The seat is freed without waiting for the answer (the disconnect follows) and the
    // table torn down at once, so the next start-up finds no stale table and shows the lobby.
    void endCurrentGame() {
        const auto wrapper = injector_.tryGetInstance<table::PokerGameModelWrapper>();
        const auto model = wrapper ? wrapper->pokerGameModel() : nullptr;
        if (!model) {
            return;
        }
        if (model->tableNotNull() && model->mePokerPlayerNotNull()) {
            injector_.getInstance<table::IPlayerActionService>()->freePlayer(
                static_cast<std::uint32_t>(model->tableId()), {});
        }
        commands_->map<table::DestroyCurrentPokerGameCommand>()
            .withPayload<bool>(true, table::DestroyCurrentPokerGameCommand::IGNORE_LEAVE_PLACE)
            .execute();
    }

    inject::Injector& injector_;
    std::shared_ptr<inject::DirectCommandMap> commands_;
    std::shared_ptr<SocialService> social_;
    std::shared_ptr<IQXEventDispatcher> dispatcher_;
    logging::LoggerPtr logger_;
};

}  // namespace qx::app
