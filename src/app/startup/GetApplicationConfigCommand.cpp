/*
 * Runs the configuration loads side by side while letting their replies through in list order.
 * execute builds a Load for each name, opens the first hold and starts the commands. A command's
 * end stores its outcome and calls advance, which moves next_ past the finished loads and opens
 * the hold of the next one. The first failure in that order, or a cancel, drops the holds and
 * cancels the loads still running.
 */
#include "app/startup/GetApplicationConfigCommand.h"

#include <exception>
#include <optional>

#include "app/startup/StartupSteps.h"
#include "platform/inject/Injector.h"
#include "server/ReplyHold.h"
#include "server/session/ExternalStepCommand.h"

namespace qx::app {

// Members are destroyed in reverse order, so the command goes before the injector it was built
// with. Keep injector declared above command.
struct GetApplicationConfigCommand::Load {
    std::unique_ptr<inject::Injector> injector;
    std::shared_ptr<server::ReplyHold> hold = std::make_shared<server::ReplyHold>();
    std::unique_ptr<server::ExternalStepCommand> command;
    std::optional<inject::CommandOutcome> outcome;
};

const std::vector<const char*>& GetApplicationConfigCommand::loads() {
    static const std::vector<const char*> names = {
        GET_GIFTS_CONFIG,    GET_COLLECTIONS_CONFIG, GET_ACHIEVEMENTS_CONFIG,
        GET_LEVELS_CONFIG,   step::GET_VIP_CONFIG,   step::GET_TABLE_BLINDS,
        GET_RESPECTS_CONFIG, INIT_WHEEL_OF_FORTUNE,  step::GET_BAN_REASONS};
    return names;
}

GetApplicationConfigCommand::GetApplicationConfigCommand(inject::Injector& injector)
    : injector_(injector), logger_(injector.getInstance<logging::ILogger>()) {
    registerCompleteCallback(
        [this](const inject::CommandOutcome& outcome) { logger_->debug("complete: {0}", outcome.success); });
}

GetApplicationConfigCommand::~GetApplicationConfigCommand() = default;

void GetApplicationConfigCommand::execute() {
    logger_->debug("execute");
    for (const char* name : loads()) {
        auto load = std::make_unique<Load>();
        // A child injector for each load keeps its ReplyHold mapping apart; in the shared injector
        // the loads would replace each other's hold.
        load->injector = injector_.createChild();
        load->injector->map<server::ReplyHold>().toValue(load->hold);
        load->command = std::make_unique<server::ExternalStepCommand>(*load->injector, name);
        loads_.push_back(std::move(load));
    }
    // All the loads must exist before one starts: a command may end inside execute, and advance
    // then indexes loads_ and opens the next hold.
    loads_.front()->hold->open();
    for (const auto& owned : loads_) {
        Load& load = *owned;
        load.command->registerCompleteCallback([this, &load](const inject::CommandOutcome& outcome) {
            load.outcome = outcome;
            advance();
        });
        try {
            load.command->execute();
        } catch (...) {
            // A load that cannot start fails as a throwing step of a sequence does.
            if (load.command->isRunning()) {
                load.command->dispatchFailure(std::current_exception());
            }
        }
        // A load that failed at once may have ended the whole step, and then the rest must not be
        // started.
        if (!isRunning()) {
            return;
        }
    }
}

void GetApplicationConfigCommand::advance() {
    // Opening a hold may end its load at once: the loop that opened it goes on from there.
    if (advancing_) {
        return;
    }
    advancing_ = true;
    std::optional<inject::CommandOutcome> end;
    // Loads can end out of turn. If 1 and 2 have ended when 0 succeeds, one pass takes next_ from
    // 0 to 3, opening holds 1, 2 and 3 on the way, and stops at 3, which has no outcome yet.
    while (isRunning() && next_ < loads_.size() && loads_[next_]->outcome) {
        if (!loads_[next_]->outcome->success) {
            end = *loads_[next_]->outcome;
            break;
        }
        if (++next_ < loads_.size()) {
            loads_[next_]->hold->open();
        }
    }
    advancing_ = false;
    if (!isRunning()) {
        return;
    }
    if (end) {
        // The later loads are silenced before the failure is reported, so that none of their
        // replies is applied afterwards.
        stopLoads();
        dispatchComplete(false, {}, end->error);
    } else if (next_ == loads_.size()) {
        dispatchComplete(true);
    }
}

void GetApplicationConfigCommand::cancel() {
    if (!isRunning()) {
        return;
    }
    AsyncCommand::cancel();
    stopLoads();
}

// The loads are stopped but not freed, since this can run inside the complete callback of one of
// them.
void GetApplicationConfigCommand::stopLoads() {
    for (const auto& load : loads_) {
        load->hold->drop();
        if (load->command->isRunning()) {
            load->command->cancel();
        }
    }
}

}  // namespace qx::app
