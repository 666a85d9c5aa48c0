#pragma once

#include "table/model/flow/AsyncTableStep.h"

namespace qx::table {

// Places the hand's pots: animated ("add_all_pots") or not ("add_pots").
class PutGeneralPotsCommand final : public AsyncTableStep {
public:
    explicit PutGeneralPotsCommand(inject::Injector& injector);
    void execute() override;

private:
    bool animate_;
    std::shared_ptr<IPotsFactory> factory_;
    inject::Injector& injector_;
};

}  // namespace qx::table
