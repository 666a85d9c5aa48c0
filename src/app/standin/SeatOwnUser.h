#pragma once

#include "app/standin/SessionListenerStandIns.h"
#include "table/scene/seat/SeatNeighbours.h"

namespace qx::app {

// The signed-in user as the seats read him, until the user model offers it: no ban,
// no respects to give.
class SeatOwnUser final : public StandInNeighbour<table::scene::ISeatOwnUser> {
public:
    explicit SeatOwnUser(inject::Injector& injector) : StandInNeighbour(injector, "ISeatOwnUser") {}
    std::optional<table::scene::VideoBoardBan> videoBoardBan() const override { return std::nullopt; }
    double availableRespectsAmount() const override { return 0; }
    void sendRespect(const std::shared_ptr<table::IUserBaseModel>&) override { said(); }
};

}  // namespace qx::app
