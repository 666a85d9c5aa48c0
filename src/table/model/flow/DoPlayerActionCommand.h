#pragma once

#include "table/model/flow/TableStep.h"

namespace qx::table {

// Sends the user's action ("player_do_action" {amount, tableId}); no retry.
class DoPlayerActionCommand final : public inject::AsyncCommand {
public:
    explicit DoPlayerActionCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<IPlayerActionService> service_;
    logging::LoggerPtr log_;
    PlayerActionData data_;
};

}  // namespace qx::table
