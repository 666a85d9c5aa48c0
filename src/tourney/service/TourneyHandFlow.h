/*
 * Wraps another hand flow service: the two tourney steps are answered here, and the remaining
 * calls pass unchanged to the wrapped one.
 */
#pragma once

#include <memory>

#include "platform/inject/Injector.h"
#include "table/model/flow/TableServices.h"

namespace qx::table {
class PokerGameModel;
}

namespace qx::tourney {

// The hand flow's two tourney steps, run as the tourney's commands.
class TourneyHandFlow final : public table::IHandFlowServices {
public:
    // next must not be null, because the forwarding methods call it without a check.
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
    // Held by reference and used again at each tourney step, so the injector must outlive this
    // object.
    inject::Injector& injector_;
    // Shared ownership keeps the wrapped service alive as long as this one.
    std::shared_ptr<table::IHandFlowServices> next_;
};

}  // namespace qx::tourney
