#pragma once

#include <memory>

#include "tourney/model/TourneyNotificationContract.h"

namespace qx {
class UserBaseModel;
}

// What the sit-and-go feature asks of folders built above it, under the names their
// features give them; the shell backs each with the real class.
namespace qx::tourney {

// The in-app notifications (NotificationService with its kinds NotificationOnGameTourney
// and NotificationKnockOutPlayer).
class ITourneyNotifications {
public:
    virtual ~ITourneyNotifications() = default;
    // A shown or preparing NotificationOnGameTourney of that table exists.
    virtual bool hasOnGameTourney(int tableId) const = 0;
    virtual void removeOnGameTourney(int tableId) = 0;
    // Added with preparation: it loads its table before it shows.
    virtual void addOnGameTourney(const TourneyNotificationContract& record) = 0;
    // Added with preparation: it loads the player's avatar first.
    virtual void addKnockOutPlayer(const std::shared_ptr<UserBaseModel>& user, double knockoutBonus) = 0;
};

}  // namespace qx::tourney
