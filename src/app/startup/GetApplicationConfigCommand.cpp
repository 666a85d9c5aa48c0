#include "app/startup/GetApplicationConfigCommand.h"

#include "app/standin/AchievementsConfigReadyGuard.h"
#include "app/standin/CollectionsConfigReadyGuard.h"
#include "app/standin/GetAchievementsConfigCommand.h"
#include "app/standin/GetBanReasonsCommand.h"
#include "app/standin/GetCollectionsConfigCommand.h"
#include "app/standin/GetGiftsConfigCommand.h"
#include "app/standin/GetLevelsConfigCommand.h"
#include "app/standin/GetRespectsConfigCommand.h"
#include "app/standin/GiftsConfigReadyGuard.h"
#include "app/standin/InitWheelOfFortuneCommand.h"
#include "app/standin/LevelsConfigReadyGuard.h"
#include "app/standin/RespectsConfigReadyGuard.h"
#include "app/startup/StartupSteps.h"

namespace qx::app {

GetApplicationConfigCommand::GetApplicationConfigCommand(inject::Injector& injector)
    : SequenceCommand(injector, Mode::StopAtFirstFailure), logger_(injector.getInstance<logging::ILogger>()) {
    addStep<GetGiftsConfigCommand>().withGuards<GiftsConfigReadyGuard>();
    addStep<GetCollectionsConfigCommand>().withGuards<CollectionsConfigReadyGuard>();
    addStep<GetAchievementsConfigCommand>().withGuards<AchievementsConfigReadyGuard>();
    addStep<GetLevelsConfigCommand>().withGuards<LevelsConfigReadyGuard>();
    addStep<StartupStep<step::GET_VIP_CONFIG>>();
    addStep<StartupStep<step::GET_TABLE_BLINDS>>();
    addStep<GetRespectsConfigCommand>().withGuards<RespectsConfigReadyGuard>();
    addStep<InitWheelOfFortuneCommand>();
    addStep<GetBanReasonsCommand>();
    registerCompleteCallback(
        [this](const inject::CommandOutcome& outcome) { logger_->debug("complete: {0}", outcome.success); });
}

void GetApplicationConfigCommand::execute() {
    logger_->debug("execute");
    SequenceCommand::execute();
}

}  // namespace qx::app
