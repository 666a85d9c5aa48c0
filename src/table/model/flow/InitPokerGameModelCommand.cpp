/*
 * Hands the injected model to the shared wrapper, which announces it to the application unless it
 * is null or already the current one.
 */
#include "table/model/flow/InitPokerGameModelCommand.h"

#include "table/model/flow/PokerGameModelWrapper.h"

namespace qx::table {

InitPokerGameModelCommand::InitPokerGameModelCommand(inject::Injector& injector)
    : model_(injector.getInstance<PokerGameModel>()),
      wrapper_(injector.getInstance<PokerGameModelWrapper>()),
      log_(injector.getInstance<logging::ILogger>()) {}

void InitPokerGameModelCommand::execute() {
    log_->debug("execute");
    wrapper_->setPokerGameModel(model_);
}

}  // namespace qx::table
