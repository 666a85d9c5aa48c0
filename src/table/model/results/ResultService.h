#pragma once

#include <sigc++/signal.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qx::table {

// One entry of the table's hand result log.
class ReportModel {
public:
    ReportModel(std::string nickName, double rewardAmount, std::string comboNameTag = {})
        : nickName_(std::move(nickName)),
          rewardAmount_(rewardAmount),
          comboNameTag_(std::move(comboNameTag)) {}
    virtual ~ReportModel() = default;

    const std::string& nickName() const { return nickName_; }
    double rewardAmount() const { return rewardAmount_; }
    // The category key when the hands were shown; empty otherwise and for refunds.
    const std::string& comboNameTag() const { return comboNameTag_; }

private:
    std::string nickName_;
    double rewardAmount_;
    std::string comboNameTag_;
};

// An entry of a tourney table: a knock-out (with lostNickName) or a finish in place.
class TourneyReportModel final : public ReportModel {
public:
    TourneyReportModel(std::string nickName, double rewardAmount, int place,
                       std::optional<std::string> lostNickName)
        : ReportModel(std::move(nickName), rewardAmount),
          place_(place),
          lostNickName_(std::move(lostNickName)) {}

    int place() const { return place_; }
    const std::optional<std::string>& lostNickName() const { return lostNickName_; }

private:
    int place_;
    std::optional<std::string> lostNickName_;
};

using ReportPtr = std::shared_ptr<const ReportModel>;

// The result log of one table visit, oldest entry first, with a signal per new entry.
class ResultService {
public:
    const std::vector<ReportPtr>& reports() const { return reports_; }
    sigc::signal<void(const ReportPtr&)>& oneReport();

    void addReportRound(std::string nickName, double rewardAmount, std::string comboNameTag);
    void addRefundReport(std::string nickName, double refundAmount);
    void addKnockoutRound(std::string nickNameWinner, std::string nickName, double knockoutBonus);
    void addPlayerFinishedReport(std::string nickName, int tourneyPosition, double tourneyPrize);

    // Drops the entries and the signal's listeners; the log takes no entries afterwards.
    void clear();

private:
    void add(ReportPtr report);

    std::vector<ReportPtr> reports_;
    std::unique_ptr<sigc::signal<void(const ReportPtr&)>> oneReport_;
    bool cleared_ = false;
};

}  // namespace qx::table
