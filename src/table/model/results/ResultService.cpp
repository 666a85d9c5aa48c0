/*
 * Keeps the result log and announces new entries through a signal. The public add methods differ
 * in the report they build and all end in add(), which stores the entry before it emits. clear()
 * closes the log for good.
 */
#include "table/model/results/ResultService.h"

namespace qx::table {

sigc::signal<void(const ReportPtr&)>& ResultService::oneReport() {
    // The signal is made on first request; until then add() has nobody to tell and skips the emit.
    if (!oneReport_) {
        oneReport_ = std::make_unique<sigc::signal<void(const ReportPtr&)>>();
    }
    return *oneReport_;
}

void ResultService::addReportRound(std::string nickName, double rewardAmount, std::string comboNameTag) {
    add(std::make_shared<ReportModel>(std::move(nickName), rewardAmount, std::move(comboNameTag)));
}

void ResultService::addRefundReport(std::string nickName, double refundAmount) {
    add(std::make_shared<ReportModel>(std::move(nickName), refundAmount));
}

void ResultService::addKnockoutRound(std::string nickNameWinner, std::string nickName, double knockoutBonus) {
    // A knock-out has no finishing place, so 0 fills it and the loser's name marks the kind of
    // entry.
    add(std::make_shared<TourneyReportModel>(std::move(nickNameWinner), knockoutBonus, 0,
                                             std::move(nickName)));
}

void ResultService::addPlayerFinishedReport(std::string nickName, int tourneyPosition, double tourneyPrize) {
    add(std::make_shared<TourneyReportModel>(std::move(nickName), tourneyPrize, tourneyPosition,
                                             std::nullopt));
}

void ResultService::add(ReportPtr report) {
    if (cleared_) {
        return;
    }
    // Stored first, so a listener that reads reports() finds the new entry there.
    reports_.push_back(report);
    if (oneReport_) {
        oneReport_->emit(report);
    }
}

void ResultService::clear() {
    reports_.clear();
    oneReport_.reset();
    cleared_ = true;
}

}  // namespace qx::table
