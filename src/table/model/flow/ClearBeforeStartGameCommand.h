/*
 * Declares a clearing step that adds no state to TableStep, whose constructor it inherits.
 */
#pragma once

#include "table/model/flow/TableStep.h"

namespace qx::table {

class ClearBeforeStartGameCommand final : public inject::ICommand, TableStep {
public:
    using TableStep::TableStep;
    void execute() override;
};

}  // namespace qx::table
