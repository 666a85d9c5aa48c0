#include "app/startup/GetApplicationConfigCommand.h"

#include "app/startup/StartupSteps.h"

namespace qx::app {

GetApplicationConfigCommand::GetApplicationConfigCommand(inject::Injector& injector)
    : SequenceCommand(injector, Mode::StopAtFirstFailure), logger_(injector.getInstance<logging::ILogger>()) {
    addStep<StartupStep<GET_GIFTS_CONFIG>>();
    addStep<StartupStep<GET_COLLECTIONS_CONFIG>>();
    addStep<StartupStep<GET_ACHIEVEMENTS_CONFIG>>();
    addStep<StartupStep<GET_LEVELS_CONFIG>>();
    addStep<StartupStep<step::GET_VIP_CONFIG>>();
    addStep<StartupStep<step::GET_TABLE_BLINDS>>();
    addStep<StartupStep<GET_RESPECTS_CONFIG>>();
    addStep<StartupStep<INIT_WHEEL_OF_FORTUNE>>();
    addStep<StartupStep<step::GET_BAN_REASONS>>();
    registerCompleteCallback(
        [this](const inject::CommandOutcome& outcome) { logger_->debug("complete: {0}", outcome.success); });
}

void GetApplicationConfigCommand::execute() {
    logger_->debug("execute");
    SequenceCommand::execute();
}

}  // namespace qx::app
