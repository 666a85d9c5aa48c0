#pragma once

#include <functional>
#include <memory>

#include "core/events/IQXEventDispatcher.h"
#include "core/logging/ILogger.h"
#include "platform/events/EventDispatcher.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/inject/SequenceCommand.h"

namespace qx::app {

// The resources step's report of its file progress, 0 to 1.
using ProgressCallback = std::function<void(double)>;

class ResourcesHeadStart;

// One start-up run: eighteen steps one after another, stopping at the first failure.
// Each step that succeeds or is skipped adds 1/18 to the progress ("load_progress");
// a network loss after the network step cancels the run. A successful run sends
// "init_application_complete"; a failed one runs the error hook chosen by the
// error's class and id.
//
// The resources need nothing from the server: their step starts once the configuration
// is read and works while the sign-in steps wait on the network. Step 16 takes its end
// at its own turn, so its progress, its failure and the order of the outcomes stay those
// of a step run in turn.
class InitApplicationCommandSequence final : public inject::SequenceCommand {
public:
    static constexpr int STEP_COUNT = 18;

    explicit InitApplicationCommandSequence(inject::Injector& injector);
    ~InitApplicationCommandSequence() override;

    void execute() override;
    void executeAfterLogout();
    bool executeAfterLogoutValue() const { return afterLogout_; }

    double ratio() const { return ratio_; }

protected:
    void stepSucceeded(std::size_t index, bool skipped) override;

private:
    void start(bool afterLogout);
    void addSteps();
    void reportProgress(double value, const char* line);
    void onNetworkLost();
    void stopNetworkWatch();
    void completed(const inject::CommandOutcome& outcome);
    void startSessionListeners();
    void dropResourcesHeadStart();

    std::shared_ptr<IQXEventDispatcher> dispatcher_;
    std::shared_ptr<inject::DirectCommandMap> commands_;
    logging::LoggerPtr logger_;
    bool afterLogout_ = false;
    bool ended_ = false;
    int stepsDone_ = 0;
    double ratio_ = 0;
    double part_ = 0;
    std::shared_ptr<events::Event> progressEvent_;
    events::ListenerId networkListener_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::shared_ptr<ResourcesHeadStart> resources_;
};

}  // namespace qx::app
