/*
 * Receives the popup requests of the table seats and turns each into the same log warning,
 * dropping the arguments.
 */
#pragma once

#include "app/standin/SessionListenerStandIns.h"
#include "table/scene/seat/SeatNeighbours.h"

namespace qx::app {

// The seats' popups are not built yet: each opening only says so.
class SeatPopups final : public StandInNeighbour<table::scene::ISeatPopups> {
public:
    explicit SeatPopups(inject::Injector& injector) : StandInNeighbour(injector, "ISeatPopups") {}
    void showUserProfile(const std::shared_ptr<table::IUserBaseModel>&) override { said(); }
    // All five calls log the one name ISeatPopups, so the log shows that a popup was asked for but
    // not which one.
    void showMarket(const std::string&, std::optional<int>) override { said(); }
    void showRebuy() override { said(); }
    void showGiftsShop(const std::shared_ptr<table::IUserBaseModel>&) override { said(); }
    void showClaimVideo(const std::string&, int, scene::Bitmap) override { said(); }
};

}  // namespace qx::app
