#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/IRuntime.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace qx::motion {
class Juggler;
}
namespace qx::scene {
class Container;
class Image;
}  // namespace qx::scene
namespace qx::theme {
class TimerView;
}
namespace qx::ui {
class IAssetManager;
class Label;
}  // namespace qx::ui

namespace qx::lobby {

// The two-style label maker: a text's parts in square brackets take the second style,
// the rest the first; every word (cut at blanks) is one label, in reading order.
struct StyledWord {
    std::string text;
    bool second = false;
};
std::vector<StyledWord> splitTwoStyles(const std::string& text);

// One row of labels made from a text by the two-style maker, centred and bottom-aligned.
class TwoStyleRow final : public ui::LayoutGroup {
public:
    static constexpr const char* FIRST_STYLE = "theme_style_name_label_large_while_shadow";
    static constexpr const char* SECOND_STYLE = "theme_style_name_label_large_yellow_shadow";
    static constexpr double GAP = 3;

    TwoStyleRow();
    void setText(const std::string& text);
    const std::string& text() const { return text_; }
    std::vector<ui::Label*> labels() const;

private:
    std::string text_;
};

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

class OfferWallBannerDescription final : public BannerDescription {
public:
    explicit OfferWallBannerDescription(const ui::IAssetManager& mainAssets) : BannerDescription(mainAssets) {
        build();
    }
};
class DoubleActionBannerDescription final : public BannerDescription {
public:
    explicit DoubleActionBannerDescription(const ui::IAssetManager& mainAssets)
        : BannerDescription(mainAssets) {
        build();
    }
};
class BenefitActionBannerDescription final : public BannerDescription {
public:
    explicit BenefitActionBannerDescription(const ui::IAssetManager& mainAssets)
        : BannerDescription(mainAssets) {
        build();
    }

protected:
    bool hasInfoRow() const override { return false; }
};

// Three pictures: the ends scaled to fit the banner's height and centred on it, the
// middle filling the width between them at the full height.
class BannerBackgroundSkin final : public ui::Control {
public:
    BannerBackgroundSkin(const ui::IAssetManager& lobbyAssets, const std::string& left,
                         const std::string& mid, const std::string& right);

protected:
    void draw() override;

private:
    scene::Image* left_ = nullptr;
    scene::Image* mid_ = nullptr;
    scene::Image* right_ = nullptr;
};

// One offer of the carousel: background, text block, a tap raises "triggered" (the
// button's signal); drawn at 0.99 while held down.
class BannerButton final : public ui::Button {
public:
    static constexpr double SCALE_WHEN_DOWN = 0.99;
    static constexpr double WIDTH = 165;

    enum class Kind { OfferWall, DoubleAction, BenefitAction };

    BannerButton(Kind kind, double width, double height, const ui::IAssetManager& mainAssets,
                 const ui::IAssetManager& lobbyAssets);

    Kind kind() const { return kind_; }
    void setCaption(const std::string& text);
    void setInfo(const std::string& text);
    void setTimeUTC(std::int64_t milliseconds);
    bool isTimerAvailable() const { return kind_ == Kind::BenefitAction; }
    BannerDescription& description() const { return *description_; }

private:
    Kind kind_;
    BannerDescription* description_ = nullptr;
};

// The carousel: the banners in the order they came, one shown at a time; every
// delayShow the next one cross-fades in over delayAnimation. The banners are the
// slot's children; one not shown is invisible.
class BannerManager {
public:
    static constexpr double DELAY_SHOW = 10;
    static constexpr double DELAY_ANIMATION = 1.5;

    BannerManager(scene::Container& slot, runtime::IRuntime& runtime, motion::Juggler& juggler);
    ~BannerManager();
    BannerManager(const BannerManager&) = delete;
    BannerManager& operator=(const BannerManager&) = delete;

    // The banner is a child of the slot already.
    void addBanner(scene::Node& banner);
    // Out of the rotation and out of the slot; the caller keeps what it returns.
    std::unique_ptr<scene::Node> removeBanner(scene::Node& banner);
    void start();
    void stop();
    void dispose();

    double delayShow() const { return delayShow_; }
    void setDelayShow(double seconds) { delayShow_ = seconds; }
    double delayAnimation() const { return delayAnimation_; }
    void setDelayAnimation(double seconds) { delayAnimation_ = seconds; }

    bool isStarted() const { return started_; }
    std::size_t currentIndex() const { return index_; }
    const std::vector<scene::Node*>& banners() const { return banners_; }

private:
    void schedule();
    void switchNext();
    void show(bool animate);
    void cancelSwitch();

    scene::Container* slot_;
    runtime::IRuntime& runtime_;
    motion::Juggler& juggler_;
    std::vector<scene::Node*> banners_;
    std::size_t index_ = 0;
    bool started_ = false;
    runtime::TimerId switch_ = runtime::kNoTimer;
    double delayShow_ = DELAY_SHOW;
    double delayAnimation_ = DELAY_ANIMATION;
};

}  // namespace qx::lobby
