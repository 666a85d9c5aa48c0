#pragma once

#include "app/standin/SessionListenerStandIns.h"
#include "table/session/simulator/TestGameViewMediator.h"

namespace qx::app {

// The settings popup is not built yet: nothing is open, so closing it only says so.
class SettingsPopup final : public StandInNeighbour<table::ISettingsPopup> {
public:
    explicit SettingsPopup(inject::Injector& injector) : StandInNeighbour(injector, "ISettingsPopup") {}
    void close() override { said(); }
};

}  // namespace qx::app
