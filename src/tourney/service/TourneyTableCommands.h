#pragma once

#include <memory>

#include "core/logging/ILogger.h"
#include "platform/inject/Injector.h"
#include "server/RetryingRequestCommand.h"
#include "server/operations/IRequest.h"
#include "table/model/flow/TableServices.h"
#include "table/session/actions/SessionNeighbours.h"

namespace qx {
class CurrentDateTimeUtil;
class UserService;
}  // namespace qx
namespace qx::table {
class PokerGameModel;
class ITableFactory;
}  // namespace qx::table

namespace qx::tourney {

class TourneyService;
class TourneyTableModel;
class ITourneyNotifications;
class SnGTourneyGameService;

// The start of play of the entered tourney table, into its clock: 3 attempts of 3 s; a
// connection error or a time-out fails at once.
class GetTimeStartTourneyCommand final : public server::RetryingRequestCommand {
public:
    static constexpr int LIMIT = 3;
    static constexpr double TIME_OUT = 3;
    // How long a start the clock refuses counts as elapsed.
    static constexpr double REFUSED_START_ELAPSED_MS = 5000;

    explicit GetTimeStartTourneyCommand(inject::Injector& injector);
    void executeInternal() override;

private:
    std::shared_ptr<TourneyService> service_;
    std::shared_ptr<CurrentDateTimeUtil> clock_;
    std::weak_ptr<table::PokerGameModel> game_;
    int tableId_ = 0;
    logging::LoggerPtr logger_;
    std::shared_ptr<server::IRequest> request_;
};

// The current blinds of the entered tourney table: 3 attempts of 5 s; a connection
// error fails at once.
class GetTourneyBlindsCommand final : public server::RetryingRequestCommand {
public:
    static constexpr int LIMIT = 3;
    static constexpr double TIME_OUT = 5;

    explicit GetTourneyBlindsCommand(inject::Injector& injector);
    void executeInternal() override;

private:
    std::shared_ptr<TourneyService> service_;
    std::weak_ptr<table::PokerGameModel> game_;
    int tableId_ = 0;
    logging::LoggerPtr logger_;
    std::shared_ptr<server::IRequest> request_;
};

// The players of a tourney into its model: 3 attempts of 5 s, every failure counted.
class GetTourneyPlayersCommand final : public server::RetryingRequestCommand {
public:
    static constexpr int LIMIT = 3;
    static constexpr double TIME_OUT = 5;

    explicit GetTourneyPlayersCommand(inject::Injector& injector);
    void executeInternal() override;

private:
    std::shared_ptr<TourneyService> service_;
    std::shared_ptr<TourneyTableModel> model_;
    logging::LoggerPtr logger_;
    std::shared_ptr<server::IRequest> request_;
};

// The tables of a tourney into its model, made by the table factory.
class GetTourneyTablesModelCommand final : public server::RetryingRequestCommand {
public:
    static constexpr int LIMIT = 3;
    static constexpr double TIME_OUT = 5;

    explicit GetTourneyTablesModelCommand(inject::Injector& injector);
    void executeInternal() override;

private:
    std::shared_ptr<TourneyService> service_;
    std::shared_ptr<table::ITableFactory> factory_;
    std::shared_ptr<TourneyTableModel> model_;
    logging::LoggerPtr logger_;
    std::shared_ptr<server::IRequest> request_;
};

// "on_knockout_player": the notification that the player knocked someone out.
class AddKnockOutPlayerNotificationCommand final : public inject::ICommand {
public:
    explicit AddKnockOutPlayerNotificationCommand(inject::Injector& injector);
    void execute() override;

private:
    inject::Injector& injector_;
    logging::LoggerPtr logger_;
};

// The guard of "on_take_place": no seat elsewhere in the last seconds before the start.
class TakePlaceIsTourneyComingGuard final : public table::ITakePlaceIsTourneyComingGuard {
public:
    explicit TakePlaceIsTourneyComingGuard(inject::Injector& injector);
    bool approve() override;

private:
    std::shared_ptr<SnGTourneyGameService> tourneys_;
};

// The hand flow's two tourney steps, run as the tourney's commands.
class TourneyHandFlow final : public table::IHandFlowServices {
public:
    TourneyHandFlow(inject::Injector& injector, std::shared_ptr<table::IHandFlowServices> next);

    void reBuy(const std::shared_ptr<table::PokerGameModel>& model) override { next_->reBuy(model); }
    void getUserStatistics() override { next_->getUserStatistics(); }
    void getTourneyBlinds(const std::shared_ptr<table::PokerGameModel>& model, Done done) override;
    void getTimeStartTourney(const std::shared_ptr<table::PokerGameModel>& model, Done done) override;
    void prepareVideoService(const std::shared_ptr<table::PokerGameModel>& model) override {
        next_->prepareVideoService(model);
    }
    void checkConnectionStatusOnVideoGame(const std::shared_ptr<table::PokerGameModel>& model) override {
        next_->checkConnectionStatusOnVideoGame(model);
    }
    void startDeactivateWatch(double minutes) override { next_->startDeactivateWatch(minutes); }

private:
    inject::Injector& injector_;
    std::shared_ptr<table::IHandFlowServices> next_;
};

}  // namespace qx::tourney
