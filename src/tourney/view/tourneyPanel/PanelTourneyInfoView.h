#pragma once

#include <memory>
#include <string>

#include "platform/inject/StageTree.h"
#include "platform/ui/UiFwd.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace qx::tourney {

// "HH:mm:ss" of the milliseconds after the epoch, in UTC: whole days drop out.
std::string formatTimeOfDayUTC(double milliseconds);
// What the tourney clock shows: the time left of a limited tourney, else the time played;
// never below zero, zero while the start is unknown.
double tourneyClockValue(int timeLimitMinutes, double elapsedMs);

// The blinds, the players against the prize places and the tourney clock, bottom left
// of a tourney table.
class PanelTourneyInfoView final : public ui::LayoutGroup {
public:
    static constexpr double WIDTH_SHP = 25;
    static constexpr double HEIGHT_SHP = 15;

    PanelTourneyInfoView(const ui::IAssetManager& assets, double stageHeight);

    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PanelTourneyInfoView, ui::LayoutGroup>();
    }

    void setTourneyBlinds(double smallBlind, double bigBlind);
    void setPlayersCount(double players, double prizePlaces);
    void updateLabels(const std::string& blindsCaption, const std::string& playersCaption);
    void setTimeLimit(double milliseconds);

    const std::string& blindsText() const { return blinds_; }
    const std::string& playersText() const { return players_; }
    const std::string& clockText() const { return clock_; }

private:
    ui::Label& row(const char* style, ui::Label*& caption);

    ui::Label* blindsCaption_ = nullptr;
    ui::Label* blindsValue_ = nullptr;
    ui::Label* playersCaption_ = nullptr;
    ui::Label* playersValue_ = nullptr;
    ui::Label* clockLabel_ = nullptr;
    std::string blinds_, players_, clock_;
};

}  // namespace qx::tourney
