/*
 * Wires the mini-games into the application: one shared games service and three bonus events, each
 * tied to the command that carries out its play. The service must be mapped here because each
 * command asks the injector for it when it is constructed.
 */
#include "miniGames/command/MiniGamesCommandsConfig.h"

#include "miniGames/service/GameCommands.h"
#include "platform/inject/CommandMap.h"
#include "platform/inject/MadeOnce.h"
#include "rewards/model/bonus/BonusEvent.h"
#include "server/providers/IGameProvider.h"

namespace qx::miniGames {

void MiniGamesCommandsConfig::configure(inject::Injector& injector, inject::CommandMap& commands) {
    // The provider is looked up with tryGetInstance when the service is made, so the mapping
    // itself needs no provider yet.
    inject::remapMadeOnce<GamesService>(injector, [](inject::Injector& i) {
        return std::make_shared<GamesService>(i.tryGetInstance<server::IGameProvider>());
    });
    commands.map<rewards::BonusEvent>(rewards::BonusEvent::GUESS_SUITE).toCommand<GuessSuiteCommand>();
    commands.map<rewards::BonusEvent>(rewards::BonusEvent::LAUNCH_AUTOMATE).toCommand<SlotAutomateCommand>();
    commands.map<rewards::BonusEvent>(rewards::BonusEvent::ON_MINI_WHEEL_SPIN)
        .toCommand<MiniWheelSpinCommand>();
}

}  // namespace qx::miniGames
