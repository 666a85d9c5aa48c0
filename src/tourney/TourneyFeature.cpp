#include "tourney/TourneyFeature.h"

#include "platform/inject/CommandMap.h"
#include "platform/inject/MadeOnce.h"
#include "server/providers/IGameProvider.h"
#include "server/providers/IPokerUserProvider.h"
#include "tourney/TourneyNeighbours.h"
#include "tourney/model/TourneyEvent.h"
#include "tourney/service/RegistrationCommands.h"
#include "tourney/service/SnGTourneyGameService.h"
#include "tourney/service/TourneyPopups.h"
#include "tourney/service/TourneyService.h"
#include "tourney/service/TourneyTableCommands.h"

namespace qx::tourney {

void mapTourney(inject::Injector& injector, inject::CommandMap& commands) {
    injector.map<SnGTourneyGameService>().toSingleton();
    inject::mapMadeOnce<TourneyService>(injector, [&injector](inject::Injector& i) {
        TourneyService::Dependencies d;
        d.game = i.tryGetInstance<server::IGameProvider>();
        d.pokerUser = i.tryGetInstance<server::IPokerUserProvider>();
        d.notifications = i.tryGetInstance<ITourneyNotifications>();
        d.popups = i.tryGetInstance<ITourneyPopups>();
        d.logger = i.getInstanceFor<logging::ILogger>(inject::InjectionTarget(typeid(TourneyService)));
        d.registeredTableId = [&injector]() -> std::optional<int> {
            const auto service = injector.getInstance<SnGTourneyGameService>();
            return service->isTourneyAvailable() ? std::optional<int>(service->tableId()) : std::nullopt;
        };
        return std::make_shared<TourneyService>(std::move(d));
    });
    commands.map(TourneyEvent::ON_SNG_REGISTER).toCommand<RegisterSnGCommand>();
    commands.map(TourneyEvent::ON_SNG_DEREGISTER).toCommand<DeregisterSnGCommand>();
    commands.map(TourneyEvent::ON_KNOCKOUT_PLAYER).toCommand<AddKnockOutPlayerNotificationCommand>();
}

}  // namespace qx::tourney
