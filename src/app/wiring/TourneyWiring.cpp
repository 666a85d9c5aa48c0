/*
 * Connects the tourney code to the shell: commands under the step names that other flows run, a
 * maker of tourney tables, and the tourney link of the hand flow's chain. The table session wiring
 * calls the last two, while the step commands are mapped by a call of their own.
 */
#include "app/wiring/TourneyWiring.h"

#include "app/startup/StartupSteps.h"
#include "core/time/CurrentDateTimeUtil.h"
#include "platform/inject/Command.h"
#include "platform/runtime/IRuntime.h"
#include "social/commands/LogoutCommand.h"
#include "tourney/model/TourneyTableModel.h"
#include "tourney/service/DeregisterTourneyAfterLogoutCommand.h"
#include "tourney/service/SnGTourneyGameService.h"
#include "tourney/service/TourneyHandFlow.h"
#include "tourney/service/TourneyService.h"
#include "tourney/service/ValidateRegisterSnGCommand.h"

namespace qx::app {

using inject::Injector;

namespace {

// The user data's subscription of the finish push (InitUserCommand names it).
constexpr const char* kTourneyEnd = "SnGTourneyGameService.addTourneyEndListener";

class AddUserFinishTourneyListenerCommand final : public inject::ICommand {
public:
    explicit AddUserFinishTourneyListenerCommand(Injector& injector)
        : service_(injector.getInstance<tourney::TourneyService>()) {}
    // The service is resolved in the constructor, so a missing mapping shows when the command is
    // made and not here.
    void execute() override { service_->addUserFinishTourneyListener(); }

private:
    std::shared_ptr<tourney::TourneyService> service_;
};

}  // namespace

void mapTourneyServerSteps(Injector& injector) {
    mapStepCommand<tourney::ValidateRegisterSnGCommand>(injector, step::VALIDATE_REGISTER_SNG);
    mapStepCommand<AddUserFinishTourneyListenerCommand>(injector, kTourneyEnd);
    mapStepCommand<tourney::DeregisterTourneyAfterLogoutCommand>(
        injector, social::DeregisterTourneyAfterLogoutStep::name);
}

table::TableFactory::TourneyModelMaker tourneyTableMaker(Injector& injector) {
    auto runtime = injector.getInstance<runtime::IRuntime>();
    auto clock = injector.getInstance<CurrentDateTimeUtil>();
    // The clock source takes the runtime as a raw pointer. The maker's captured pointer keeps the
    // runtime alive only as long as the maker, so a table that outlives it needs another owner of
    // the runtime. The server clock is captured by value and kept alive by the table's own
    // callback.
    return [runtime, clock] {
        return std::make_unique<tourney::TourneyTableModel>(
            tourney::TourneyClockSource{runtime.get(), [clock] { return clock->getServerDateTime(); }});
    };
}

std::shared_ptr<table::IHandFlowServices> tourneyHandFlow(Injector& injector,
                                                          std::shared_ptr<table::IHandFlowServices> next) {
    return std::make_shared<tourney::TourneyHandFlow>(injector, std::move(next));
}

}  // namespace qx::app
