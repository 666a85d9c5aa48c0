/*
 * Builds the lobby banners and rotates them. A BannerButton picks its three background pictures
 * and its text block by kind, then passes caption, info and time on to that block, which turns
 * each text into a row of one-word labels. BannerManager knows nothing of this: it handles plain
 * scene nodes, showing one at a time and changing them on a timer that it sets again after each
 * switch. The slot owns the banners and the manager only points to them, so a banner must not be
 * destroyed while still listed.
 */
#include "lobby/view/top/Banners.h"

#include <algorithm>
#include <cmath>

#include "platform/motion/Juggler.h"
#include "platform/motion/NodeProperties.h"
#include "platform/scene/Container.h"
#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "theme/controls/TimerView.h"

namespace qx::lobby {

// Reads the text once, byte by byte, and closes a word at each blank or bracket. "Get [50 %] more"
// gives Get in the first style, 50 and % in the second, more in the first. Brackets do not nest,
// are never part of a word, and split words even without a blank: "a[b]c" gives three. An unclosed
// [ leaves the rest in the second style.
std::vector<StyledWord> splitTwoStyles(const std::string& text) {
    std::vector<StyledWord> words;
    std::string word;
    bool second = false;
    const auto flush = [&] {
        if (!word.empty()) {
            words.push_back({word, second});
            word.clear();
        }
    };
    for (char c : text) {
        if (c == '[' || c == ']') {
            // The word has to be closed before the style changes, because flush reads second at
            // the moment it runs.
            flush();
            second = c == '[';
        } else if (c == ' ' || c == '\t' || c == '\n') {
            flush();
        } else {
            word += c;
        }
    }
    flush();
    return words;
}

TwoStyleRow::TwoStyleRow() {
    auto layout = std::make_shared<ui::HorizontalLayout>();
    layout->setGap(GAP);
    layout->setHorizontalAlign(ui::HorizontalAlign::Center);
    layout->setVerticalAlign(ui::VerticalAlign::Bottom);
    setLayout(layout);
}

void TwoStyleRow::setText(const std::string& text) {
    // An unchanged text keeps its labels. A text without words leaves no children, so it passes
    // this check each time and rebuilds nothing.
    if (text == text_ && numChildren() > 0) {
        return;
    }
    text_ = text;
    removeChildren();
    for (const auto& word : splitTwoStyles(text)) {
        auto label = std::make_unique<ui::Label>();
        label->setStyleName(word.second ? SECOND_STYLE : FIRST_STYLE);
        label->setText(word.text);
        addChild(std::move(label));
    }
}

std::vector<ui::Label*> TwoStyleRow::labels() const {
    std::vector<ui::Label*> out;
    for (std::size_t i = 0; i < numChildren(); ++i) {
        if (auto* label = dynamic_cast<ui::Label*>(childAt(i))) {
            out.push_back(label);
        }
    }
    return out;
}

BannerDescription::BannerDescription(const ui::IAssetManager& mainAssets) : assets_(mainAssets) {
    auto layout = std::make_shared<ui::VerticalLayout>();
    layout->setGap(GAP);
    layout->setHorizontalAlign(ui::HorizontalAlign::Center);
    layout->setVerticalAlign(ui::VerticalAlign::Middle);
    setLayout(layout);
    setTouchable(false);
}

BannerDescription::~BannerDescription() = default;

// Called from the constructors of the derived kinds, where the virtual hasInfoRow() already
// resolves to their own version. From the base constructor it would always answer true, and the
// caption-only kind would get an info row.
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

BannerBackgroundSkin::BannerBackgroundSkin(const ui::IAssetManager& lobbyAssets, const std::string& left,
                                           const std::string& mid, const std::string& right) {
    setTouchable(false);
    mid_ = &addChild(std::make_unique<scene::Image>(lobbyAssets.getTexture(mid)));
    left_ = &addChild(std::make_unique<scene::Image>(lobbyAssets.getTexture(left)));
    right_ = &addChild(std::make_unique<scene::Image>(lobbyAssets.getTexture(right)));
}

void BannerBackgroundSkin::draw() {
    saveMeasurements(0, 0);
    const double w = actualWidth(), h = actualHeight();
    if (w <= 0 || h <= 0) {
        return;
    }
    // An end keeps its proportions inside the banner's box.
    const auto fit = [&](scene::Image& end, double atX) {
        // Without a texture the end counts as 1 by 1, so the scale below can still be worked out.
        const double tw = end.texture() ? end.texture()->width() : 1;
        const double th = end.texture() ? end.texture()->height() : 1;
        // The tighter side decides. In a 165 by 60 banner a 20 by 30 texture gets min(8.25, 2) = 2
        // and becomes 40 by 60, so with two such ends the middle starts at 40 and is 85 wide.
        const double scale = std::min(w / tw, h / th);
        end.setSize(tw * scale, th * scale);
        // atX is used only for its sign: below zero puts the end at the right edge, otherwise at
        // the left.
        end.setX(atX < 0 ? w - tw * scale : 0);
        end.setY((h - th * scale) / 2);
        return tw * scale;
    };
    const double leftWidth = fit(*left_, 0);
    const double rightWidth = fit(*right_, -1);
    mid_->setX(leftWidth);
    mid_->setY(0);
    // Two ends wider than the banner together would give a negative width, hence the floor of
    // zero.
    mid_->setSize(std::max(0.0, w - leftWidth - rightWidth), h);
}

namespace {

struct KindLook {
    const char* left;
    const char* mid;
    const char* right;
};

KindLook lookOf(BannerButton::Kind kind) {
    switch (kind) {
        case BannerButton::Kind::OfferWall:
            return {"banner_left_1", "banner_mid_1", "banner_right_1"};
        case BannerButton::Kind::DoubleAction:
            return {"banner_left_2", "banner_mid_2", "banner_right_2"};
        case BannerButton::Kind::BenefitAction:
            break;
    }
    // Reached by BenefitAction through its break, and by a kind that has no case above, so a new
    // kind shows these pictures until it gets its own case.
    return {"banner_left_3", "banner_mid_3", "banner_right_3"};
}

std::unique_ptr<BannerDescription> descriptionOf(BannerButton::Kind kind,
                                                 const ui::IAssetManager& mainAssets) {
    switch (kind) {
        case BannerButton::Kind::OfferWall:
            return std::make_unique<OfferWallBannerDescription>(mainAssets);
        case BannerButton::Kind::DoubleAction:
            return std::make_unique<DoubleActionBannerDescription>(mainAssets);
        case BannerButton::Kind::BenefitAction:
            break;
    }
    return std::make_unique<BenefitActionBannerDescription>(mainAssets);
}

}  // namespace

BannerButton::BannerButton(Kind kind, double width, double height, const ui::IAssetManager& mainAssets,
                           const ui::IAssetManager& lobbyAssets)
    : kind_(kind) {
    setSize(width, height);
    setScaleWhenDown(SCALE_WHEN_DOWN);
    const KindLook look = lookOf(kind);
    auto skin = std::make_unique<BannerBackgroundSkin>(lobbyAssets, look.left, look.mid, look.right);
    skin->setSize(width, height);
    setDefaultSkin(std::move(skin));
    // Each concrete description runs build() in its constructor, so its rows exist before the
    // first setCaption.
    auto description = descriptionOf(kind, mainAssets);
    description->setBannerSize(width, height);
    description->setIsTimerAvailable(isTimerAvailable());
    // The text block stands on the face, so it shrinks with the skin while held.
    description_ = description.get();
    // The move gives the block to the button; description_ was taken first because the local
    // pointer is null afterwards.
    setDefaultIcon(std::move(description));
    setPadding(0);
}

void BannerButton::setCaption(const std::string& text) {
    description_->setCaption(text);
}
void BannerButton::setInfo(const std::string& text) {
    description_->setInfo(text);
}
void BannerButton::setTimeUTC(std::int64_t milliseconds) {
    description_->setTimeUTC(milliseconds);
}

BannerManager::BannerManager(scene::Container& slot, runtime::IRuntime& runtime, motion::Juggler& juggler)
    : slot_(&slot), runtime_(runtime), juggler_(juggler) {}

BannerManager::~BannerManager() {
    dispose();
}

void BannerManager::addBanner(scene::Node& banner) {
    // Adding a banner twice is ignored; a second entry would give it two turns and leave one
    // pointer behind after removal.
    if (!slot_ || std::find(banners_.begin(), banners_.end(), &banner) != banners_.end()) {
        return;
    }
    banner.setVisible(false);
    banners_.push_back(&banner);
    if (banners_.size() == 1) {
        start();
    }
}

std::unique_ptr<scene::Node> BannerManager::removeBanner(scene::Node& banner) {
    juggler_.killTweensOf(&banner);
    const auto at = std::find(banners_.begin(), banners_.end(), &banner);
    std::unique_ptr<scene::Node> out =
        slot_ && slot_->contains(banner) ? slot_->removeChild(banner) : nullptr;
    if (at == banners_.end()) {
        return out;
    }
    const auto position = static_cast<std::size_t>(at - banners_.begin());
    banners_.erase(at);
    if (banners_.empty()) {
        stop();
        return out;
    }
    if (started_ && position == index_) {
        // The successor has moved into the freed place, so the index stays, except past the end:
        // with banners A, B, C and C shown, index 2 becomes 1 and B appears.
        index_ = std::min(index_, banners_.size() - 1);
        show(false);
        schedule();
    }
    return out;
}

void BannerManager::start() {
    if (started_ || banners_.empty()) {
        return;
    }
    started_ = true;
    index_ = 0;
    show(false);
    schedule();
}

void BannerManager::stop() {
    if (!started_) {
        return;
    }
    started_ = false;
    index_ = 0;
    cancelSwitch();
}

void BannerManager::dispose() {
    stop();
    for (scene::Node* banner : banners_) {
        juggler_.killTweensOf(banner);
    }
    banners_.clear();
    slot_ = nullptr;
}

void BannerManager::cancelSwitch() {
    if (switch_ != runtime::kNoTimer) {
        runtime_.clearTimer(switch_);
        switch_ = runtime::kNoTimer;
    }
}

void BannerManager::schedule() {
    cancelSwitch();
    // Seconds become whole milliseconds, so 10 gives 10000. A changed delayShow counts from the
    // next call here, not for the timer already running.
    switch_ = runtime_.setTimeout(static_cast<std::int64_t>(std::lround(delayShow_ * 1000)), [this] {
        switch_ = runtime::kNoTimer;
        switchNext();
    });
}

void BannerManager::switchNext() {
    if (!started_ || banners_.empty()) {
        return;
    }
    // Wraps round: with three banners, 2 is followed by 0. A lone banner stays at 0 and the timer
    // goes on, ready for a second one.
    index_ = (index_ + 1) % banners_.size();
    show(true);
    schedule();
}

void BannerManager::show(bool animate) {
    scene::Node& next = *banners_[index_];
    if (banners_.size() == 1 || !animate) {
        for (scene::Node* banner : banners_) {
            if (banner != &next) {
                juggler_.killTweensOf(banner);
                banner->setVisible(false);
            }
        }
        juggler_.killTweensOf(&next);
        next.setAlpha(1);
        next.setVisible(true);
        return;
    }
    bool anyShown = false;
    for (scene::Node* banner : banners_) {
        if (banner != &next && banner->visible()) {
            anyShown = true;
            juggler_.killTweensOf(banner);
            juggler_.tween(banner, delayAnimation_)
                ->to(motion::props::alpha(*banner), 0)
                .onComplete([banner] { banner->setVisible(false); });
        }
    }
    juggler_.killTweensOf(&next);
    // The incoming banner goes to the last child position, above those fading out.
    slot_->setChildIndex(next, slot_->numChildren() - 1);
    next.setVisible(true);
    if (!anyShown) {
        next.setAlpha(1);
        return;
    }
    next.setAlpha(0);
    juggler_.tween(&next, delayAnimation_)->to(motion::props::alpha(next), 1);
}

}  // namespace qx::lobby
