#pragma once

// Stand-ins of the later features the table session calls: tourneys. Each call says
// it is a stand-in; questions get the answer of a run where the feature has nothing to say.

#include <cmath>
#include <memory>
#include <string>

#include "app/standin/SessionListenerStandIns.h"
#include "table/model/flow/TableServices.h"
#include "table/session/actions/SessionNeighbours.h"
#include "table/session/game/SessionNeighbours.h"
#include "table/session/leave/LeaveNeighbours.h"
#include "table/session/table/TableModel.h"

namespace qx::app {

class TourneyService final : public StandInNeighbour<table::ITourneyService> {
public:
    explicit TourneyService(inject::Injector& injector) : StandInNeighbour(injector, "TourneyService") {}
    void subscribeOnTourneyStatusTopic() override { said(); }
    void addSnGTourneyGameUpdateListeners(std::int32_t,
                                          const std::shared_ptr<table::PokerGameModel>&) override {
        said();
    }
    void addGameNotificationHandler() override { said(); }
    void removeOnGameNotification() override { said(); }
    void unSubscribeOnTourneyGameUpdate(std::int32_t,
                                        const std::shared_ptr<table::PokerGameModel>&) override {
        said();
    }
};

// No sit-and-go starts, so no seat-taking waits for one.
class TakePlaceIsTourneyComingGuard final : public StandInNeighbour<table::ITakePlaceIsTourneyComingGuard> {
public:
    explicit TakePlaceIsTourneyComingGuard(inject::Injector& injector)
        : StandInNeighbour(injector, "TakePlaceIsTourneyComingGuard") {}
    bool approve() override { return true; }
};

// The hand flow's calls into tourneys (the video calls go to the video services first).
class HandFlowNeighbours final : public StandInNeighbour<table::IHandFlowServices> {
public:
    explicit HandFlowNeighbours(inject::Injector& injector) : StandInNeighbour(injector, "TourneyService") {}
    void reBuy(const std::shared_ptr<table::PokerGameModel>&) override { said(); }
    void getUserStatistics() override { said(); }
    void getTourneyBlinds(const std::shared_ptr<table::PokerGameModel>&, Done done) override {
        said();
        done(true);
    }
    void getTimeStartTourney(const std::shared_ptr<table::PokerGameModel>&, Done done) override {
        said();
        done(true);
    }
    void prepareVideoService(const std::shared_ptr<table::PokerGameModel>&) override { said(); }
    void checkConnectionStatusOnVideoGame(const std::shared_ptr<table::PokerGameModel>&) override { said(); }
    void startDeactivateWatch(double) override { said(); }
};

// A tourney table's description until tourneys are built: the record's status, no clock.
class TourneyTableModel final : public table::TableModel, public table::ITourneyTableModel {
public:
    void init(const table::TableContract& record) override {
        TableModel::init(record);
        status_ = record.tourneyStatus;
    }

    int id() const override { return TableModel::id(); }
    std::string name() const override { return TableModel::name(); }
    int minBlind() const override { return minBlind_ > 0 ? minBlind_ : TableModel::minBlind(); }
    double minDeposit() const override { return TableModel::minDeposit(); }
    double maxDeposit() const override { return TableModel::maxDeposit(); }
    std::string pokerType() const override { return TableModel::pokerType(); }
    bool fast() const override { return TableModel::fast(); }
    bool video() const override { return TableModel::video(); }
    int usersCount() const override { return TableModel::usersCount(); }
    int tablePlacesCount() const override { return TableModel::tablePlacesCount(); }
    bool isTourney() const override { return TableModel::isTourney(); }
    std::string gameType() const override { return TableModel::gameType(); }
    int placesCount() const override { return TableModel::placesCount(); }
    double averageStack() const override { return TableModel::averageStack(); }
    void setAverageStack(double stack) override { TableModel::setAverageStack(stack); }
    bool isFriendSitting() const override { return TableModel::isFriendSitting(); }
    void setIsFriendSitting(bool sitting) override { TableModel::setIsFriendSitting(sitting); }
    std::unique_ptr<table::ITableModel> clone() const override { return TableModel::clone(); }
    void destroy() override { TableModel::destroy(); }

    std::string status() const override { return status_; }
    void setStatus(const std::string& status) override { status_ = status; }
    int timeLimit() const override { return 0; }
    std::string prizes() const override { return {}; }
    double startDateTime() const override { return std::nan(""); }
    void setStartDateTime(double) override {}
    void setUsersCount(int count) override { TableModel::setUsersCount(count); }
    void setMinBlind(int blind) override { minBlind_ = blind; }
    void addTickListener(const void*, TickHandler) override {}
    void removeTickListener(const void*) override {}

protected:
    std::unique_ptr<table::TableModel> makeEmpty() const override {
        return std::make_unique<TourneyTableModel>();
    }
    void internalClone(const table::TableModel& source) override {
        TableModel::internalClone(source);
        if (const auto* tourney = dynamic_cast<const TourneyTableModel*>(&source)) {
            status_ = tourney->status_;
            minBlind_ = tourney->minBlind_;
        }
    }

private:
    std::string status_;
    int minBlind_ = 0;
};

}  // namespace qx::app
