#pragma once

#include <cmath>
#include <memory>
#include <string>

#include "core/logging/ILogger.h"
#include "platform/events/EventDispatcher.h"
#include "platform/inject/SequenceCommand.h"
#include "table/model/game/PokerGameModel.h"

namespace qx::table {

// The shared rules of a hand's sequences: every step runs (a failing one does not
// stop the others), guards are asked at the step's turn, and "destroy_game" on the
// table game model cancels the sequence (no later step, no completion handler).
class HandSequence : public inject::SequenceCommand {
public:
    HandSequence(inject::Injector& injector, PokerGameModelPtr model);
    ~HandSequence() override;

    void execute() override;
    void cancel() override;

protected:
    // The steps receive the model, and a flag named "animate" where given.
    Step addModelStep(Step step) {
        step.withPayload<PokerGameModel>(model_);
        return step;
    }
    template <class C>
    Step addTableStep() {
        return addModelStep(addStep<C>());
    }
    virtual void addSteps() = 0;
    // Called when the last step is done.
    virtual void completed(const inject::CommandOutcome& outcome);
    std::string ids() const;
    inject::GuardCheck modelGuard(std::function<bool(PokerGameModel&)> check) const {
        return [model = model_, check = std::move(check)](inject::Injector&) { return check(*model); };
    }

    PokerGameModelPtr model_;
    logging::LoggerPtr log_;

private:
    void stopListening();
    events::ListenerId destroyListener_ = 0;
};

// The model a hand event carries (its bus copy's data), or none.
PokerGameModelPtr modelOfHandEvent(inject::Injector& injector);

}  // namespace qx::table
