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

// "game_start": clear, dealer, own cards, deal, own best hand, tourney facts.
class GameStartCommand final : public HandSequence {
public:
    explicit GameStartCommand(inject::Injector& injector);

protected:
    void addSteps() override;
};

// "round_start": the new board cards, then the own best hand.
class RoundStartCommand final : public HandSequence {
public:
    explicit RoundStartCommand(inject::Injector& injector);

protected:
    void addSteps() override;
    void completed(const inject::CommandOutcome& outcome) override;
};

// "round_complete": bets into the pots, refunded chips back to their owner.
class RoundCompleteCommand final : public HandSequence {
public:
    explicit RoundCompleteCommand(inject::Injector& injector);

protected:
    void addSteps() override;

private:
    PotContractListPtr pots_;
    std::optional<PotContract> refund_;
};

// "finish_game": the awards, pots without winners to the croupier, cards back.
class FinishGameCommand final : public HandSequence {
public:
    explicit FinishGameCommand(inject::Injector& injector);

protected:
    void addSteps() override;
};

// "end_game": the table cleared, then the low-chips notice, rebuy and statistics.
class EndGameCommand final : public HandSequence {
public:
    explicit EndGameCommand(inject::Injector& injector);

protected:
    void addSteps() override;
    void completed(const inject::CommandOutcome& outcome) override;

private:
    std::shared_ptr<class ICurrencyService> currency_;
    std::shared_ptr<class IHandFlowServices> services_;
};

// Makes the payload the current table game model.
class InitPokerGameModelCommand final : public inject::ICommand {
public:
    explicit InitPokerGameModelCommand(inject::Injector& injector);
    void execute() override;

private:
    PokerGameModelPtr model_;
    std::shared_ptr<class PokerGameModelWrapper> wrapper_;
    logging::LoggerPtr log_;
};

// The first drawing of an entered table: seats, dealer, pots, board, own best
// hand and the video checks; on success the awards of a showdown under way and
// the background-leave watch. Payload: the table game model.
class InitGameCommand final : public HandSequence {
public:
    explicit InitGameCommand(inject::Injector& injector);
    void execute() override;

protected:
    void addSteps() override;
    void completed(const inject::CommandOutcome& outcome) override;

private:
    std::shared_ptr<class IHandFlowServices> services_;
};

}  // namespace qx::table
