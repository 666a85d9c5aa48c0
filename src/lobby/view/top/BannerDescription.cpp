/*
 * Stacks a caption row, an info row where the kind has one, and an optional countdown in a centred
 * vertical layout that ignores touches. The rows exist only after build(), which must run before
 * setCaption. Time and size are kept in fields, so a countdown created later starts from them.
 */
#include "lobby/view/top/BannerDescription.h"

#include <memory>

#include "lobby/view/top/TwoStyleRow.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/layout/Layout.h"
#include "theme/controls/TimerView.h"

namespace qx::lobby {

BannerDescription::BannerDescription(const ui::IAssetManager& mainAssets) : assets_(mainAssets) {
    auto layout = std::make_shared<ui::VerticalLayout>();
    layout->setGap(GAP);
    layout->setHorizontalAlign(ui::HorizontalAlign::Center);
    layout->setVerticalAlign(ui::VerticalAlign::Middle);
    setLayout(layout);
    setTouchable(false);
}

BannerDescription::~BannerDescription() = default;

// Kept out of the constructor because hasInfoRow() is virtual: a call made while the base is being
// constructed would not reach the derived override.
void BannerDescription::build() {
    caption_ = &addChild(std::make_unique<TwoStyleRow>());
    if (hasInfoRow()) {
        info_ = &addChild(std::make_unique<TwoStyleRow>());
    }
}

void BannerDescription::setCaption(const std::string& text) {
    captionText_ = text;
    caption_->setText(text);
}

void BannerDescription::setInfo(const std::string& text) {
    infoText_ = text;
    if (info_) {
        info_->setText(text);
    }
}

void BannerDescription::setTimeUTC(std::int64_t milliseconds) {
    timeUTC_ = milliseconds;
    if (timer_) {
        timer_->setTimeUTC(milliseconds);
    }
}

void BannerDescription::setIsTimerAvailable(bool available) {
    timerAvailable_ = available;
    if (available && !timer_) {
        auto timer = std::make_unique<theme::TimerView>(assets_);
        timer->setLabelsStyleName(TIMER_STYLE);
        timer->setTimeUTC(timeUTC_);
        timer_ = &addChild(std::move(timer));
        // Runs the sizing again with the stored size, since setBannerSize skips the countdown
        // while there is none.
        setBannerSize(bannerWidth_, bannerHeight_);
    } else if (!available && timer_) {
        removeChild(*timer_);
        timer_ = nullptr;
    }
}

void BannerDescription::setBannerSize(double width, double height) {
    bannerWidth_ = width;
    bannerHeight_ = height;
    setSize(width, height);
    if (timer_) {
        timer_->setSize(width / 2, height * 0.4);
    }
}

}  // namespace qx::lobby
