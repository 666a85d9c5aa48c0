#include "app/wiring/SimulatorWiring.h"

#include "platform/inject/CommandMap.h"
#include "platform/inject/MediatorMap.h"
#include "table/session/join/CreateGameCommand.h"
#include "table/session/simulator/SimulateGameCommand.h"
#include "table/session/simulator/TestGameView.h"
#include "table/session/simulator/TestGameViewMediator.h"
#include "video/service/MediaService.h"

namespace qx::app {

namespace {

// The fake table has no streams: a seat's request is taken and never answered.
class SimulatedMediaService final : public video::IMediaService {
public:
    void getStreamByPlayerIndex(std::int32_t, std::int32_t, std::shared_ptr<server::IResponder>,
                                double) override {}
};

// Runs on "simulate_game" ahead of the session's simulation; like the session's
// substitutes, it stays for the rest of the run.
class SimulateMediaCommand final : public inject::ICommand {
public:
    explicit SimulateMediaCommand(inject::Injector& injector) : injector_(table::rootInjectorOf(injector)) {}
    void execute() override {
        injector_.remap<video::IMediaService>().toValue(std::make_shared<SimulatedMediaService>());
    }

private:
    inject::Injector& injector_;
};

}  // namespace

void mapSimulatorWiring(inject::Injector& injector) {
    injector.map<table::SimulatorStorage>().toSingleton();
    injector.getInstance<inject::CommandMap>()
        ->map(table::SimulateGameCommand::SIMULATE_GAME)
        .toCommand<SimulateMediaCommand>();
    injector.getInstance<inject::MediatorMap>()
        ->map<table::TestGameView>()
        .toMediator<table::TestGameViewMediator>();
}

}  // namespace qx::app
