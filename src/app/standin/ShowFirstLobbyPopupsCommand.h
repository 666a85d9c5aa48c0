#pragma once

#include "app/standin/StandInStep.h"

namespace qx::app {

class ShowFirstLobbyPopupsCommand final : public StandInStep {
public:
    explicit ShowFirstLobbyPopupsCommand(inject::Injector& injector)
        : StandInStep(injector, "ShowFirstLobbyPopupsCommand") {}
};

}  // namespace qx::app
