#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/IAssetManager.h"
#include "theme/controls/DotsBlock.h"
#include "theme/controls/TimeBlock.h"

namespace qx::theme {

// A span of time as HH:MM:SS: hours on orange plates, minutes on green, seconds on
// red, a colon in each gap. The owner feeds the milliseconds left; the view has no
// clock. A span is shown as the time of day of that moment in UTC (25 h shows 01:00:00);
// a negative span shows 00:00:00.
// The lobby's banners and the market's offer popups will count down with this.
class TimerView : public ui::Control {
public:
    static constexpr const char* HOURS_PLATE = "actionCountDown_orange";
    static constexpr const char* MINUTES_PLATE = "actionCountDown_green";
    static constexpr const char* SECONDS_PLATE = "actionCountDown_red";

    explicit TimerView(const ui::IAssetManager& mainAssets);
    ~TimerView() override;

    double gap() const { return gap_; }
    void setGap(double gap);
    const std::string& labelsStyleName() const { return labelsStyleName_; }
    void setLabelsStyleName(std::string name);
    void setTimeUTC(std::int64_t milliseconds);
    std::int64_t timeUTC() const { return timeUTC_; }

    // Hours, minutes, seconds (made when the view is initialised).
    TimeBlock* group(int index) const { return groups_[index]; }
    DotsBlock* colon(int index) const { return colons_[index]; }
    // "HH:MM:SS" as the digits show it now.
    std::string shownText() const;

protected:
    void initialize() override;
    void draw() override;

private:
    const ui::IAssetManager& assets_;
    TimeBlock* groups_[3] = {nullptr, nullptr, nullptr};
    DotsBlock* colons_[2] = {nullptr, nullptr};
    double gap_ = 6;
    std::string labelsStyleName_;
    std::int64_t timeUTC_ = 0;
};

}  // namespace qx::theme
