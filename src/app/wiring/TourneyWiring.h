#pragma once

#include <memory>

#include "platform/inject/Injector.h"
#include "table/model/flow/TableServices.h"
#include "table/session/table/TableFactory.h"

namespace qx::app {

// With a server: the start-up validation, the finish listener of the user's data and
// the logout's deregistration.
void mapTourneyServerSteps(inject::Injector& injector);
// The table factory's maker of tourney tables, on the run's clock.
table::TableFactory::TourneyModelMaker tourneyTableMaker(inject::Injector& injector);
// The hand flow's tourney steps, in front of the others.
std::shared_ptr<table::IHandFlowServices> tourneyHandFlow(inject::Injector& injector,
                                                          std::shared_ptr<table::IHandFlowServices> next);

}  // namespace qx::app
