#pragma once

// Stand-ins of what the sit-and-go feature adds before the notifications exist: each call
// says it is a stand-in.

#include "app/standin/SessionListenerStandIns.h"
#include "tourney/TourneyNeighbours.h"

namespace qx::app {

// The notifications (NotificationOnGameTourney, NotificationKnockOutPlayer).
class TourneyNotifications final : public StandInNeighbour<tourney::ITourneyNotifications> {
public:
    explicit TourneyNotifications(inject::Injector& injector)
        : StandInNeighbour(injector, "NotificationService") {}
    bool hasOnGameTourney(int) const override { return false; }
    void removeOnGameTourney(int) override { said(); }
    void addOnGameTourney(const tourney::TourneyNotificationContract&) override { said(); }
    void addKnockOutPlayer(const std::shared_ptr<UserBaseModel>&, double) override { said(); }
};

}  // namespace qx::app
