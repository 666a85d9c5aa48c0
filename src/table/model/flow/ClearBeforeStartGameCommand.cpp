#include "table/model/flow/ClearBeforeStartGameCommand.h"

namespace qx::table {

void ClearBeforeStartGameCommand::execute() {
    log_->debug("execute");
    model_->clearBeforeGame();
}

}  // namespace qx::table
