/*
 * Draws the start-up screen from quads, meshes and text, with sizes taken as fractions of the
 * stage. PreloaderView::layout has to run before the bar, the sign-in panel or the store button is
 * shown, since it stores the stage size and creates the bar. The bar is kept when hidden:
 * hiddenProgress_ owns it off the screen, the child list owns it on the screen, and progress_
 * points to it in both states. PreloaderProgressView moves its line and ball with tweens on a
 * juggler passed in by the caller, who also has to stop them.
 */
#include "app/root/PreloaderView.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "device/MobileStatusManagers.h"
#include "platform/motion/Juggler.h"
#include "platform/motion/NodeProperties.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/Quad.h"
#include "platform/scene/VectorText.h"
#include "social/panel/SocialAuthPanel.h"

namespace qx::app {

namespace {

// The preloader's own art: colours of the felt, the gold of the logo and the bar.
constexpr std::uint32_t kFelt = 0x0B3D2E;
constexpr std::uint32_t kFeltGlow = 0x145C45;
constexpr std::uint32_t kGold = 0xF2C14E;
constexpr std::uint32_t kTrack = 0x6E8F82;
constexpr std::uint32_t kText = 0xFFFFFF;

scene::VectorText& addText(scene::Container& parent, double size, std::uint32_t color) {
    auto& text = parent.addChild(std::make_unique<scene::VectorText>("", "DejaVu Sans", size));
    text.setColor(scene::Color::rgb(color));
    text.setAlign(scene::HAlign::Center, scene::VAlign::Top);
    return text;
}

// A fan of 48 triangles around vertex 0, the centre. The rim takes vertices 1 to 49, the last at
// the same place as the first, which closes the circle.
std::unique_ptr<scene::Mesh> makeDisc(double radius, scene::Color color) {
    constexpr int kSegments = 48;
    std::vector<scene::Mesh::Vertex> vertices{{0, 0, 0, 0}};
    std::vector<std::uint32_t> indices;
    for (int i = 0; i <= kSegments; ++i) {
        const double a = 2 * std::numbers::pi * i / kSegments;
        vertices.push_back({radius * std::cos(a), radius * std::sin(a), 0, 0});
        if (i > 0) {
            // Vertex i + 1 is the one just pushed: i = 1 gives the triangle 0, 1, 2. The first
            // pass has only one rim point and makes none.
            indices.insert(indices.end(),
                           {0, static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(i + 1)});
        }
    }
    return std::make_unique<scene::Mesh>(std::move(vertices), std::move(indices), nullptr, color);
}

}  // namespace

PreloaderProgressView::PreloaderProgressView(double stageHeight) : innerWidth_(stageHeight * 0.65) {
    const double h = stageHeight;
    track_ = &addChild(
        std::make_unique<scene::Quad>(innerWidth_, std::fmax(1, h * 0.003), scene::Color::rgb(kTrack)));
    // Track and line are centred on y = 0, where the ball's pivot also lies.
    track_->setY(-track_->height() / 2);
    fill_ = &addChild(std::make_unique<scene::Quad>(0, h * 0.01, scene::Color::rgb(kGold)));
    fill_->setY(-fill_->height() / 2);
    // A gold ball in its glow, the glow filling the ball's whole box.
    ball_ = &addChild(std::make_unique<scene::Container>());
    const double side = h * BALL_SHP / 100;
    // From the widest, faintest disc to the solid core, so the core ends up on top. On a stage 640
    // high the box is 76.8 wide and the radii are 38.4, 23.8 and 15.4.
    for (const auto& [part, alpha] : {std::pair{1.0, 0.22}, {0.62, 0.45}, {0.4, 1.0}}) {
        auto& disc = ball_->addChild(makeDisc(side / 2 * part, scene::Color::rgb(kGold)));
        disc.setPosition(side / 2, side / 2);
        disc.setAlpha(alpha);
    }
    // With the pivot at its centre, the ball's x is the point it marks on the track, so it can
    // take the same target as the line's width.
    ball_->setPivot(side / 2, side / 2);
    label_ = &addText(*this, std::fmax(8, h * 0.045), kText);
    label_->setBoxSize(innerWidth_, h * 0.08);
    label_->setY(h / 30);
    appear();
}

int PreloaderProgressView::percentOf(double ratio) {
    if (std::isnan(ratio)) {
        return 0;
    }
    // Ratios outside 0 to 1 are held at the ends: -0.2 gives 0 and 1.4 gives 100.
    const double clamped = std::fmin(1, std::fmax(0, ratio));
    // The inner rounding works on hundredths; the outer one only removes the floating-point
    // remainder of the multiplication, so 0.2778 ends as exactly 28.
    return static_cast<int>(std::lround(std::round(clamped * 100) / 100 * 100));
}

void PreloaderProgressView::progress(double ratio, const std::string& label, motion::Juggler& juggler) {
    // The rounded percent is used, so the bar agrees with the label: on a stage 640 high the track
    // is 416 wide and a ratio of 0.5 leads to 208.
    const double target = innerWidth_ / 100 * percentOf(ratio);
    // A report may come while the last move is still running; its tweens are ended first so that
    // two do not drive the same property. The new ones set out from wherever the line and the ball
    // stand.
    stop(juggler);
    juggler.tween(fill_, TWEEN_MOVE_DURATION)->to(motion::props::width(*fill_), target);
    juggler.tween(ball_, TWEEN_MOVE_DURATION)->to(motion::props::x(*ball_), target);
    label_->setText(label);
}

// Sets the values directly and leaves tweens alone, so a running move has to be stopped first or
// it would overwrite them.
void PreloaderProgressView::appear() {
    fill_->setWidth(0);
    ball_->setX(0);
    label_->setText(" ");
}

void PreloaderProgressView::stop(motion::Juggler& juggler) {
    juggler.killTweensOf(fill_);
    juggler.killTweensOf(ball_);
}

double PreloaderProgressView::fillWidth() const {
    return fill_->width();
}

double PreloaderProgressView::ballX() const {
    return ball_->x();
}

scene::Rect PreloaderProgressView::ballBounds() const {
    return ball_->bounds(this);
}

const std::string& PreloaderProgressView::label() const {
    return label_->text();
}

PreloaderView::PreloaderView() {
    // The whole stage answers a tap on a message that allows a restart.
    background_ = &addChild(std::make_unique<scene::Quad>(1, 1, scene::Color::rgb(kFelt)));
    glow_ = &addChild(std::make_unique<scene::Quad>(1, 1, scene::Color::rgb(kFeltGlow)));
    logo_ = &addText(*this, 40, kGold);
    logo_->setBold(true);
    logo_->setText("QX POKER");
    status_ = &addText(*this, 12, kText);
    status_->setWordWrap(true);
}

PreloaderView::~PreloaderView() = default;

// May be called again with another size. It places the texts, the bar and the sign-in panel, but
// not the store button, whose place is worked out once when it is added.
void PreloaderView::layout(double stageWidth, double stageHeight) {
    width_ = stageWidth;
    height_ = stageHeight;
    const double w = stageWidth, h = stageHeight;
    // One unit more: the logical width is cut to a whole number, the screen is not.
    background_->setSize(w + 1, h);
    glow_->setSize(w + 1, h * 0.42);
    glow_->setY(h * 0.29);
    glow_->setAlpha(0.6);
    logo_->setFontSize(h * 0.14);
    logo_->setBoxSize(h * 1.1, h * 0.3);
    logo_->setPosition(w / 2 - h * 0.55, h * 0.08);
    status_->setFontSize(h * 0.045);
    status_->setBoxSize(w * 0.5, h * 0.3);
    // The label's top sits 4 % of the stage height above the logo's bottom edge.
    status_->setPosition(w / 2 - w * 0.25, logo_->y() + h * 0.3 - h * 0.04);
    // The bar's sizes are fixed when it is built, so it is rebuilt when the stage height changes.
    // The exact comparison works because the bar computes its width by the same product; a change
    // of width alone keeps the bar and its progress.
    if (!progress_ || progress_->innerWidth() != h * 0.65) {
        // Read before hideProgressView clears the flag.
        const bool shown = progressShown_;
        // Brings a shown bar back into hiddenProgress_, so the assignment below destroys it
        // instead of leaving it among the children.
        hideProgressView();
        hiddenProgress_ = std::make_unique<PreloaderProgressView>(h);
        progress_ = hiddenProgress_.get();
        if (shown) {
            showProgressView();
        }
    }
    placeProgress();
    placeSocialAuthPanel();
}

// The panel is built for the current height_, so layout must come first. While a panel is up, a
// second call changes nothing, even with other realms.
void PreloaderView::showSocialAuthPanel(const std::vector<social::SocialAuthType>& authTypes,
                                        const locale::ILocaleUtil& texts, double textureScale) {
    if (panel_) {
        return;
    }
    panel_ = &addChild(std::make_unique<social::SocialAuthPanel>(authTypes, texts, height_, textureScale));
    // Its size is known once the toolkit has validated it.
    panel_->resized().connect([this] { placeSocialAuthPanel(); });
    placeSocialAuthPanel();
}

void PreloaderView::hideSocialAuthPanel() {
    if (!panel_) {
        return;
    }
    // The removed node stays alive in this local until dispose has run. panel_ is cleared before
    // that, so a resize signal sent meanwhile finds no panel to place.
    auto node = removeChild(*panel_);
    panel_ = nullptr;
    static_cast<social::SocialAuthPanel&>(*node).dispose();
}

void PreloaderView::placeSocialAuthPanel() {
    if (panel_) {
        panel_->setPosition((width_ - panel_->width()) / 2, height_ - panel_->height());
    }
}

void PreloaderView::placeProgress() {
    if (!progress_) {
        return;
    }
    // Left edge at the logo's x plus 27 % of its width, bottom 10 % of the height above the stage's.
    progress_->setPosition(logo_->x() + height_ * 1.1 * 0.27, height_ * 0.9 - height_ * 0.08);
}

void PreloaderView::showProgressView() {
    // Also returns when layout has not built a bar yet.
    if (progressShown_ || !hiddenProgress_) {
        return;
    }
    progress_ = &addChild(std::move(hiddenProgress_));
    progressShown_ = true;
}

void PreloaderView::hideProgressView() {
    if (!progressShown_) {
        return;
    }
    auto node = removeChild(*progress_);
    // The cast holds because the node removed is the one progress_ points to. Taking it back keeps
    // the same bar, with its line and label, for the next show.
    hiddenProgress_.reset(static_cast<PreloaderProgressView*>(node.release()));
    progress_ = hiddenProgress_.get();
    progressShown_ = false;
}

void PreloaderView::showStatusLabel(const std::string& text) {
    status_->setText(text);
}

const std::string& PreloaderView::statusText() const {
    return status_->text();
}

PreloaderView::Store PreloaderView::storeOf(bool iOS, int androidMarketType) {
    // Tested first, so on iOS the Android type plays no part.
    if (iOS) {
        return Store::AppStore;
    }
    switch (androidMarketType) {
        case device::AndroidMobileStatusManager::AMAZON_MARKET:
            return Store::Amazon;
        case device::AndroidMobileStatusManager::SAMSUNG_MARKET:
            return Store::Samsung;
        default:
            return Store::GooglePlay;
    }
}

// The first store wins and later calls do nothing. The badge is sized from height_ and placed from
// the status label, so layout must have run.
void PreloaderView::addVisitMarketButton(Store store) {
    if (market_) {
        return;
    }
    // Badge sizes in percent of the stage height, shown at 0.8 of that size.
    double bw = 34, bh = 14;
    std::string name = "Google Play", top = "GET IT ON";
    switch (store) {
        case Store::AppStore:
            bw = 34, bh = 10, name = "App Store", top = "Download on the";
            break;
        case Store::Amazon:
            bw = 36, bh = 12, name = "Amazon Appstore", top = "Available at";
            break;
        case Store::Samsung:
            bw = 36, bh = 12, name = "Galaxy Store", top = "Available on";
            break;
        case Store::GooglePlay:
            break;
    }
    // For Google Play on a stage 640 high: 640 * 0.34 * 0.8 = 174.08 wide and 640 * 0.14 * 0.8 =
    // 71.68 high.
    const double h = height_, width = h * bw / 100 * 0.8, height = h * bh / 100 * 0.8;
    market_ = &addChild(std::make_unique<scene::Container>());
    auto& frame =
        market_->addChild(std::make_unique<scene::Quad>(width, height, scene::Color::rgb(0xA6A6A6)));
    auto& face =
        market_->addChild(std::make_unique<scene::Quad>(width - 2, height - 2, scene::Color::rgb(0x000000)));
    // The black face is 2 units smaller and set in by 1, which leaves the grey quad visible as a
    // border one unit wide.
    face.setPosition(1, 1);
    (void)frame;
    auto& caption = addText(*market_, height * 0.22, kText);
    caption.setText(top);
    caption.setBoxSize(width, height * 0.35);
    caption.setY(height * 0.1);
    auto& title = addText(*market_, height * 0.3, kText);
    title.setBold(true);
    title.setText(name);
    title.setBoxSize(width, height * 0.5);
    title.setY(height * 0.4);
    // Its top 1 % of the stage height below the status label, centred on it.
    market_->setPosition(status_->x() + width_ * 0.25 - width / 2, status_->y() + h * 0.14 + h * 0.01);
}

}  // namespace qx::app
