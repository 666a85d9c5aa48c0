#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/layout/LayoutGroup.h"

namespace qx::theme {
class TimerView;
}
namespace qx::ui {
class IAssetManager;
}

namespace qx::lobby {

class TwoStyleRow;

// The banner's text block: its rows over the optional countdown, centred both ways.
class BannerDescription : public ui::LayoutGroup {
public:
    static constexpr const char* TIMER_STYLE = "theme_style_name_label_semilarge";
    static constexpr double GAP = 3;

    explicit BannerDescription(const ui::IAssetManager& mainAssets);
    ~BannerDescription() override;

    void setCaption(const std::string& text);
    void setInfo(const std::string& text);
    void setTimeUTC(std::int64_t milliseconds);
    void setIsTimerAvailable(bool available);
    // Keeps the block at the banner's size (the countdown is half as wide, 40 % as high).
    void setBannerSize(double width, double height);

    theme::TimerView* timer() const { return timer_; }
    TwoStyleRow* captionRow() const { return caption_; }
    TwoStyleRow* infoRow() const { return info_; }

protected:
    // The kinds differ in their rows: caption over info, or the caption alone.
    virtual bool hasInfoRow() const { return true; }
    void build();

private:
    const ui::IAssetManager& assets_;
    TwoStyleRow* caption_ = nullptr;
    TwoStyleRow* info_ = nullptr;
    theme::TimerView* timer_ = nullptr;
    std::string captionText_, infoText_;
    std::int64_t timeUTC_ = 0;
    bool timerAvailable_ = false;
    double bannerWidth_ = 0, bannerHeight_ = 0;
};

}  // namespace qx::lobby
