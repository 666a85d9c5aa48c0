#pragma once

#include "table/model/flow/HandSequence.h"

namespace qx::table {

// Makes the payload the current table game model.
class InitPokerGameModelCommand final : public inject::ICommand {
public:
    explicit InitPokerGameModelCommand(inject::Injector& injector);
    void execute() override;

private:
    PokerGameModelPtr model_;
    std::shared_ptr<class PokerGameModelWrapper> wrapper_;
    logging::LoggerPtr log_;
};

}  // namespace qx::table
