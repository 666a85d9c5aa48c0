/*
 * Covers the server side's video interface, apart from the table's own one; destroying it only
 * logs a warning.
 */
#pragma once

#include "app/standin/SessionListenerStandIns.h"

namespace qx::app {

class TableVideoService final : public StandInNeighbour<server::ITableVideoService> {
public:
    explicit TableVideoService(inject::Injector& injector)
        : StandInNeighbour(injector, "TableVideoService") {}
    void destroy() override { said(); }
};

}  // namespace qx::app
