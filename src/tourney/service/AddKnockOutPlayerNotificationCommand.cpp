/*
 * Turns a knockout record carried by the current event into a notification about the losing
 * player, and does nothing if the record or a needed service is missing.
 */
#include "tourney/service/AddKnockOutPlayerNotificationCommand.h"

#include <cmath>

#include "core/events/EventDataOf.h"
#include "platform/inject/DirectCommandMap.h"
#include "table/model/game/PokerGameModel.h"
#include "tourney/TourneyNeighbours.h"
#include "users/profile/UserService.h"

namespace qx::tourney {

AddKnockOutPlayerNotificationCommand::AddKnockOutPlayerNotificationCommand(inject::Injector& injector)
    : injector_(injector), logger_(injector.getInstance<logging::ILogger>()) {}

void AddKnockOutPlayerNotificationCommand::execute() {
    const auto event = injector_.tryGetInstance<events::Event>();
    const auto* record = event ? dataOf<KnockoutUserContract>(*event) : nullptr;
    auto notifications = injector_.tryGetInstance<ITourneyNotifications>();
    auto users = injector_.tryGetInstance<UserService>();
    // Tested before the user lookup, so no user is created when there is nothing to show or
    // nowhere to show it.
    if (!record || !notifications || !users) {
        return;
    }
    // A missing guid is looked up as empty text; if no user comes back, the warning below is the
    // only trace.
    auto loser = users->getOrCreateUserBaseModel(record->guidLoser.value_or(""));
    if (!loser) {
        logger_->warn("no user for the knocked-out guid: {0}", record->guidLoser.value_or(""));
        return;
    }
    notifications->addKnockOutPlayer(loser, record->knockoutBonus);
}

}  // namespace qx::tourney
