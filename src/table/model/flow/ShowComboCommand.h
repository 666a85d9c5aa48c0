#pragma once

#include "table/model/flow/TableStep.h"

namespace qx::table {

// Names and marks the own best hand ("new_combination"); nothing while the own cards are hidden.
class ShowComboCommand final : public inject::ICommand, TableStep {
public:
    using TableStep::TableStep;
    void execute() override;
};

}  // namespace qx::table
