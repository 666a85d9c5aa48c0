#include "app/LoadApplicationAfterInitCommand.h"

#include "app/standin/CreateLobbyCommand.h"

namespace qx::app {

LoadApplicationAfterInitCommand::LoadApplicationAfterInitCommand(inject::Injector& injector)
    : SequenceCommand(injector, Mode::RunEveryStep), logger_(injector.getInstance<logging::ILogger>()) {
    addStep<CreateLobbyCommand>();
}

void LoadApplicationAfterInitCommand::execute() {
    logger_->debug("execute");
    SequenceCommand::execute();
}

}  // namespace qx::app
