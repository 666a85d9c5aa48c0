#pragma once

#include <memory>
#include <optional>

#include "app/ExecuteLimitCommand.h"
#include "core/logging/ILogger.h"
#include "core/time/IDelayedCall.h"
#include "platform/events/EventDispatcher.h"
#include "platform/inject/Command.h"
#include "platform/inject/Injector.h"
#include "table/model/events/TableEvents.h"
#include "table/model/flow/TableServices.h"
#include "table/model/game/PokerGameModel.h"

namespace qx::table {

// The base of the hand's steps: each receives the table game model as payload.
class TableStep {
public:
    explicit TableStep(inject::Injector& injector);

protected:
    PokerGameModelPtr model_;
    logging::LoggerPtr log_;
};

// A step that ends later; a pending delayed call is dropped on cancel.
class AsyncTableStep : public inject::AsyncCommand, protected TableStep {
public:
    explicit AsyncTableStep(inject::Injector& injector);
    ~AsyncTableStep() override;
    void cancel() override;

protected:
    // Completes with success after the delay (logging "complete").
    void completeAfter(double seconds);

    std::shared_ptr<IDelayedCall> delayedCall_;
};

// --- hand start and round start ---

class ClearBeforeStartGameCommand final : public inject::ICommand, TableStep {
public:
    using TableStep::TableStep;
    void execute() override;
};

class UpdateGameDealerCommand final : public inject::ICommand, TableStep {
public:
    using TableStep::TableStep;
    void execute() override;
};

// Fetches the own pocket cards; up to three requests.
class GetMePlayerCardsCommand final : public ExecuteLimitCommand, TableStep {
public:
    explicit GetMePlayerCardsCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    std::shared_ptr<IPlayerActionService> service_;
    std::shared_ptr<IPokerUserService> users_;
};

// Deals each full hand of pocket cards with the table's schedule.
class DistributePocketCardsCommand final : public AsyncTableStep {
public:
    using AsyncTableStep::AsyncTableStep;
    void execute() override;
};

// Names and marks the own best hand ("new_combination"); nothing while the own cards are hidden.
class ShowComboCommand final : public inject::ICommand, TableStep {
public:
    using TableStep::TableStep;
    void execute() override;
};

// Lays the new board cards; with "animate" waits for "on_put_board_cards_complete".
class PutBoardCardsCommand final : public AsyncTableStep {
public:
    explicit PutBoardCardsCommand(inject::Injector& injector);
    void execute() override;
    void cancel() override;

private:
    bool animate_;
    events::ListenerId answer_ = 0;
};

class InitPlayersCommand final : public inject::ICommand, TableStep {
public:
    using TableStep::TableStep;
    void execute() override;
};

// The tourney steps of the hand start, through the tourney feature.
class TourneyBlindsStep final : public AsyncTableStep {
public:
    explicit TourneyBlindsStep(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<IHandFlowServices> services_;
};

class TourneyStartTimeStep final : public AsyncTableStep {
public:
    explicit TourneyStartTimeStep(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<IHandFlowServices> services_;
};

// --- round completion, hand finish, hand end ---

class CollectBetsCommand final : public AsyncTableStep {
public:
    using AsyncTableStep::AsyncTableStep;
    void execute() override;
};

// Places the hand's pots: animated ("add_all_pots") or not ("add_pots").
class PutGeneralPotsCommand final : public AsyncTableStep {
public:
    explicit PutGeneralPotsCommand(inject::Injector& injector);
    void execute() override;

private:
    bool animate_;
    std::shared_ptr<IPotsFactory> factory_;
    inject::Injector& injector_;
};

// Sends the refunded chips back to an occupied seat; payload: the refund record.
class RefundChipsCommand final : public inject::ICommand, TableStep {
public:
    explicit RefundChipsCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<PotContract> refund_;
};

// Builds the awards of the pots and plays them through the award queue. Ends
// when the queue has played every award, or when the table is cleared after the
// hand meanwhile (the awards are gone then).
class RewardPlayersCommand final : public AsyncTableStep {
public:
    using AsyncTableStep::AsyncTableStep;
    void execute() override;
    void cancel() override;

private:
    void stopListening();
    events::ListenerId cleared_ = 0;
};

class RefundPotToCroupierCommand final : public AsyncTableStep {
public:
    using AsyncTableStep::AsyncTableStep;
    void execute() override;
};

class RefundCardsCommand final : public AsyncTableStep {
public:
    using AsyncTableStep::AsyncTableStep;
    void execute() override;
};

class ClearGameCommand final : public inject::ICommand, TableStep {
public:
    using TableStep::TableStep;
    void execute() override;
};

// --- table entry ---

class PrepareVideoServiceStep final : public inject::ICommand, TableStep {
public:
    explicit PrepareVideoServiceStep(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<IHandFlowServices> services_;
};

class CheckConnectionStatusStep final : public inject::ICommand, TableStep {
public:
    explicit CheckConnectionStatusStep(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<IHandFlowServices> services_;
};

// --- the player's own requests ---

// Sends the user's action ("player_do_action" {amount, tableId}); no retry.
class DoPlayerActionCommand final : public inject::AsyncCommand {
public:
    explicit DoPlayerActionCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<IPlayerActionService> service_;
    logging::LoggerPtr log_;
    PlayerActionData data_;
};

}  // namespace qx::table
