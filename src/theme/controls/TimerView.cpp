/*
 * Splits a span of milliseconds into six digits and hands them to three TimeBlocks, with a
 * DotsBlock in each gap between them. initialize() builds these children, and draw() needs them to
 * exist. Layout waits for a size from the owner, while digits are passed on without one.
 */
#include "theme/controls/TimerView.h"

#include <algorithm>

#include "core/format/DateTimeFormatter.h"
#include "platform/scene/Image.h"

namespace qx::theme {

TimerView::TimerView(const ui::IAssetManager& mainAssets) : assets_(mainAssets) {}
TimerView::~TimerView() = default;

void TimerView::setGap(double gap) {
    if (gap != gap_) {
        gap_ = gap;
        markStale(ui::Aspect::Styles);
    }
}

void TimerView::setLabelsStyleName(std::string name) {
    if (name != labelsStyleName_) {
        labelsStyleName_ = std::move(name);
        markStale(ui::Aspect::Styles);
    }
}

void TimerView::setTimeUTC(std::int64_t milliseconds) {
    if (milliseconds != timeUTC_) {
        timeUTC_ = milliseconds;
        markStale(ui::Aspect::Data);
    }
}

// This is where assets_ is used, so the asset manager must still be alive when the view is
// initialised. Both plates of a group show the same texture.
void TimerView::initialize() {
    const char* plates[3] = {HOURS_PLATE, MINUTES_PLATE, SECONDS_PLATE};
    for (int i = 0; i < 3; ++i) {
        auto group = std::make_unique<TimeBlock>();
        group->setFirstBackGround(std::make_unique<scene::Image>(assets_.getTexture(plates[i])));
        group->setSecondBackGround(std::make_unique<scene::Image>(assets_.getTexture(plates[i])));
        groups_[i] = &addChild(std::move(group));
        if (i < 2) {
            colons_[i] = &addChild(std::make_unique<DotsBlock>());
        }
    }
}

void TimerView::draw() {
    const bool styles = isStale(ui::Aspect::Styles);
    // While the name is empty, the blocks keep their own default label style.
    if (styles && !labelsStyleName_.empty()) {
        for (TimeBlock* g : groups_) {
            g->setLabelsStyleName(labelsStyleName_);
        }
    }
    saveMeasurements(0, 0);
    const double w = actualWidth(), h = actualHeight();
    // Without a size the groups stay unplaced until one comes.
    if ((styles || isStale(ui::Aspect::Size)) && w > 0 && h > 0) {
        // For 132x30 and gap 6 the groups are 40 wide at 0, 46 and 92. Each colon is 2.4 by 15,
        // the first at x = 40 + (6 - 2.4) / 2 = 41.8 and y = 7.5.
        const double groupWidth = (w - 2 * gap_) / 3;
        const double colonWidth = gap_ * 0.4;
        for (int i = 0; i < 3; ++i) {
            groups_[i]->setPosition(i * (groupWidth + gap_), 0);
            groups_[i]->setSize(groupWidth, h);
        }
        for (int i = 0; i < 2; ++i) {
            DotsBlock& c = *colons_[i];
            c.setSize(colonWidth, h / 2);
            const double groupRight = groups_[i]->x() + groupWidth;
            c.setPosition(groupRight + (gap_ - colonWidth) / 2, (h - h / 2) / 2);
        }
    }
    if (isStale(ui::Aspect::Data)) {
        // Before the epoch there is nothing left to count: the span shows as zero.
        const std::string digits = format::DateTimeFormatter::shared().patternFormatUTC(
            std::max<std::int64_t>(0, timeUTC_), "HHmmss");
        // 3723000 ms gives "010203", so the groups get 0 1, 0 2 and 0 3. A string too short for a
        // position yields "0" there. A block ignores a digit it already holds, so only blocks with
        // a changed digit are marked stale.
        for (int i = 0; i < 3; ++i) {
            const std::size_t at = std::size_t(i) * 2;
            groups_[i]->setFirstNumber(digits.size() > at ? digits.substr(at, 1) : "0");
            groups_[i]->setSecondNumber(digits.size() > at + 1 ? digits.substr(at + 1, 1) : "0");
        }
    }
}

// Reads the digits held by the groups, not timeUTC_, so a new time appears here only after the
// next draw. Before initialize() the result is empty.
std::string TimerView::shownText() const {
    std::string text;
    for (int i = 0; i < 3; ++i) {
        if (!groups_[i]) {
            return {};
        }
        if (i > 0) {
            text += ':';
        }
        text += groups_[i]->firstNumber() + groups_[i]->secondNumber();
    }
    return text;
}

}  // namespace qx::theme
