#include "social/commands/LogoutCommand.h"

#include <exception>

#include "base/ApplicationEvent.h"
#include "device/SoundService.h"
#include "device/ads/IRewardedVideoAdsService.h"
#include "device/ads/OfferWall.h"
#include "platform/inject/Injector.h"
#include "social/commands/LogoutNeighbours.h"
#include "social/commands/MappedCommand.h"
#include "social/commands/SocialCommands.h"
#include "theme/popups/ClearPopupsCommand.h"

namespace qx::social {

namespace {

template <class T>
inject::GuardCheck whenService(bool (*test)(const T&)) {
    return [test](inject::Injector& injector) {
        const auto service = injector.tryGetInstance<T>();
        return service && test(*service);
    };
}

}  // namespace

LogoutCommand::LogoutCommand(inject::Injector& injector)
    : inject::SequenceCommand(injector, Mode::RunEveryStep),
      logger_(injector.getInstance<logging::ILogger>()),
      dispatcher_(injector.getInstance<IQXEventDispatcher>()) {
    addStep<MappedCommand<DestroyCurrentPokerGameStep>>().withGuard(whenService<IPokerGameModelWrapper>(
        [](const IPokerGameModelWrapper& game) { return game.hasPokerGameModel(); }));
    addStep<MappedCommand<DeregisterTourneyAfterLogoutStep>>().withGuard(whenService<ISnGTourneyGameService>(
        [](const ISnGTourneyGameService& tourney) { return tourney.isTourneyAvailable(); }));
    addStep<SocialLogoutCommand>().withGuards<IsSocialAuthGuard>();
    addStep<MappedCommand<ServerDisconnectStep>>();
    addStep<MappedCommand<DisposeUserApplicationStep>>();
    addStep<theme::ClearPopupsCommand>();
    addStep<MappedCommand<ClearNotificationsStep>>();
    registerCompleteCallback(
        [dispatcher = dispatcher_, logger = logger_](const inject::CommandOutcome& outcome) {
            if (!outcome.success) {
                logger->warn("Logout step failed: {0}", async::describe(outcome.error));
            }
            dispatcher->dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::INIT_APPLICATION,
                                                                 InitApplicationData{true});
        });
}

void LogoutCommand::resetServices() {
    inject::Injector& in = injector();
    if (auto currency = in.tryGetInstance<ICurrencyService>()) {
        currency->setIsAlreadyLog(false);
    }
    if (auto rateUs = in.tryGetInstance<IRateUsData>()) {
        rateUs->setIsShowRateUs(false);
    }
    if (auto sound = in.tryGetInstance<device::SoundService>()) {
        sound->stopAll();
    }
    if (auto chat = in.tryGetInstance<IPrivateChatService>()) {
        chat->removeAllTopics();
    }
    if (auto rewarded = in.tryGetInstance<device::IRewardedVideoAdsService>()) {
        rewarded->dispose();
    }
    if (auto offerWall = in.tryGetInstance<device::IOfferWallAdsService>()) {
        offerWall->dispose();
        offerWall->setIsAvailable(false);
    }
    if (auto market = in.tryGetInstance<IMarketService>()) {
        market->dispose();
    }
}

void LogoutCommand::execute() {
    try {
        resetServices();
    } catch (const std::exception& error) {
        // The steps and the restart still run: the player must reach the sign-in.
        logger_->error("Logout reset failed: {0}", error.what());
    }
    inject::SequenceCommand::execute();
}

}  // namespace qx::social
