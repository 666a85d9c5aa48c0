/*
 * Draws the small tourney panel as two caption and value rows with a clock label below them. The
 * constructor builds all labels once, and the setters then only format numbers and replace texts.
 * Each setter also keeps its string, so the shown text can be read back without asking the label.
 * The two free functions do the clock's arithmetic: one picks the milliseconds to show, the other
 * turns them into text.
 */
#include "tourney/view/tourneyPanel/PanelTourneyInfoView.h"

#include <cmath>
#include <cstdio>

#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"

namespace qx::tourney {

namespace {
constexpr double kPanelGapShp = 1;
constexpr double kPanelMinuteMs = 60000;
constexpr double kPanelDayMs = 86400000;
constexpr const char* kPanelBackground = "popupClaimBg";
constexpr const char* kPanelCaptionStyle = "theme_style_name_label_small";
constexpr const char* kPanelValueStyle = "theme_style_name_label_small";

// Whole numbers come out without a decimal point and fractions without trailing zeros: 50 gives
// "50" and 0.5 gives "0.5". From 1e15 upwards the format switches to an exponent.
std::string plain(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}
}  // namespace

std::string formatTimeOfDayUTC(double milliseconds) {
    // Part seconds are cut off before the days are. For example, 90061500 becomes 90061000, then
    // 3661000 within the day, which is 3661 seconds and prints "01:01:01".
    const double ofDay = std::fmod(std::floor(milliseconds / 1000) * 1000, kPanelDayMs);
    const auto seconds = static_cast<long long>(ofDay / 1000);
    char text[64];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

double tourneyClockValue(int timeLimitMinutes, double elapsedMs) {
    // With a limit of 30 minutes and 600000 ms played this gives 1800000 - 600000 = 1200000, shown
    // as "00:20:00". A limit of zero or less counts upwards instead.
    double value = timeLimitMinutes > 0 ? timeLimitMinutes * kPanelMinuteMs - elapsedMs : elapsedMs;
    // NaN needs its own test because NaN < 0 is false; left in, it would reach the integer
    // conversion in formatTimeOfDayUTC, where it has no defined result.
    if (std::isnan(value) || value < 0) {
        value = 0;
    }
    return value;
}

PanelTourneyInfoView::PanelTourneyInfoView(const ui::IAssetManager& assets, double stageHeight) {
    // One unit is a hundredth of the stage height: a stage 720 high gives 7.2, so the panel
    // measures 180 by 108.
    const double shp = stageHeight / 100;
    setSize(WIDTH_SHP * shp, HEIGHT_SHP * shp);
    setBackgroundSkin(assets.getScale9Image(kPanelBackground));
    auto layout = std::make_shared<ui::VerticalLayout>();
    layout->setGap(kPanelGapShp * shp);
    layout->setHorizontalAlign(ui::HorizontalAlign::Center);
    layout->setVerticalAlign(ui::VerticalAlign::Middle);
    setLayout(layout);
    // Rows are stacked in the order they are added, so these calls also fix the order on screen.
    blindsValue_ = &row(kPanelValueStyle, blindsCaption_);
    playersValue_ = &row(kPanelValueStyle, playersCaption_);
    auto clock = std::make_unique<ui::Label>();
    clock->setStyleName(kPanelValueStyle);
    clockLabel_ = &addChild(std::move(clock));
    // Gives the clock "00:00:00" until the first real value comes.
    setTimeLimit(0);
}

// Makes one line and hands back both labels: the caption through the reference parameter, the
// value as the result. Both stay owned by the line, which becomes a child of the panel.
ui::Label& PanelTourneyInfoView::row(const char* style, ui::Label*& caption) {
    auto line = std::make_unique<ui::LayoutGroup>();
    auto layout = std::make_shared<ui::HorizontalLayout>();
    layout->setGap(2);
    line->setLayout(layout);
    auto name = std::make_unique<ui::Label>();
    name->setStyleName(kPanelCaptionStyle);
    caption = &line->addChild(std::move(name));
    auto value = std::make_unique<ui::Label>();
    value->setStyleName(style);
    ui::Label& made = line->addChild(std::move(value));
    addChild(std::move(line));
    return made;
}

void PanelTourneyInfoView::setTourneyBlinds(double smallBlind, double bigBlind) {
    blinds_ = plain(smallBlind) + "/" + plain(bigBlind);
    blindsValue_->setText(blinds_);
}

void PanelTourneyInfoView::setPlayersCount(double players, double prizePlaces) {
    players_ = plain(players) + "/" + plain(prizePlaces);
    playersValue_->setText(players_);
}

void PanelTourneyInfoView::updateLabels(const std::string& blindsCaption, const std::string& playersCaption) {
    blindsCaption_->setText(blindsCaption);
    playersCaption_->setText(playersCaption);
}

void PanelTourneyInfoView::setTimeLimit(double milliseconds) {
    clock_ = formatTimeOfDayUTC(milliseconds);
    clockLabel_->setText(clock_);
}

}  // namespace qx::tourney
