/*
 * Records what the spinner should do in its setters and carries it out in draw(). show() and
 * hide() change showing_ and mark a flag; the next pass then calls restart() or stopTurning(), so
 * isTurning() can lag behind isShowing(). The picture is owned by parked_ while off the bar and by
 * the bar while on it, with picture_ pointing at it throughout. The turning itself is a repeating
 * tween on the toolkit's juggler.
 */
#include "theme/controls/LoadingBar.h"

#include <numbers>

#include "core/errors/ArgumentError.h"
#include "platform/motion/Juggler.h"
#include "platform/motion/NodeProperties.h"
#include "platform/ui/Toolkit.h"

namespace qx::theme {
namespace {

constexpr ui::Aspect kShow = ui::Aspect(1u << 20);
constexpr ui::Aspect kDirection = ui::Aspect(1u << 21);
constexpr ui::Aspect kTimeRotation = ui::Aspect(1u << 22);
constexpr ui::Aspect kColor = ui::Aspect(1u << 23);

}  // namespace

LoadingBar::LoadingBar(const ui::IAssetManager& mainAssets) : texture_(mainAssets.getTexture(TEXTURE_NAME)) {}

LoadingBar::~LoadingBar() {
    // The juggler drops the tween with the picture; it may already be gone itself.
    turning_.reset();
}

// Each caller gets the same object, so changing its fields would affect every bar that uses it.
const std::shared_ptr<ui::AnchorLayoutData>& LoadingBar::sharedCenteredLayoutData() {
    static const auto data = [] {
        auto d = std::make_shared<ui::AnchorLayoutData>();
        d->horizontalCenter = 0;
        d->verticalCenter = 0;
        return d;
    }();
    return data;
}

void LoadingBar::centeredLayoutData() {
    setLayoutData(sharedCenteredLayoutData());
}

void LoadingBar::show() {
    if (!showing_) {
        showing_ = true;
        markStale(kShow);
    }
}

void LoadingBar::hide() {
    if (showing_) {
        showing_ = false;
        markStale(kShow);
    }
}

void LoadingBar::setSize(double width, double height) {
    // NaN never equals NaN, so the second test is what lets a pair of NaNs through. (40, 50) and
    // (40, NaN) both throw.
    if (width != height && !(std::isnan(width) && std::isnan(height))) {
        throw ArgumentError("width and height must be equal");
    }
    sideChanged(width);
}

void LoadingBar::setWidth(double w) {
    sideChanged(w);
}

void LoadingBar::setHeight(double h) {
    sideChanged(h);
}

// Calls the base versions by name: the overrides of setWidth and setHeight lead back here and
// would recurse without end.
void LoadingBar::sideChanged(double side) {
    Control::setWidth(side);
    Control::setHeight(side);
}

void LoadingBar::setTimeRotation(double seconds) {
    // Zero and negative durations are refused as well as NaN.
    if (std::isnan(seconds) || seconds <= 0) {
        throw ArgumentError("timeRotation cannot be NaN");
    }
    if (seconds != timeRotation_) {
        timeRotation_ = seconds;
        markStale(kTimeRotation);
    }
}

void LoadingBar::setDirection(std::string_view direction) {
    if (direction != DIRECTION_RIGHT && direction != DIRECTION_LEFT) {
        throw ArgumentError("direction invalid value: " + std::string(direction));
    }
    if (direction != direction_) {
        direction_ = std::string(direction);
        markStale(kDirection);
    }
}

void LoadingBar::setColor(std::uint32_t rgb) {
    if (rgb != color_) {
        color_ = rgb;
        markStale(kColor);
    }
}

void LoadingBar::setTexture(std::shared_ptr<scene::Texture> texture) {
    texture_ = std::move(texture);
    // Before initialize() there is no picture yet; it will be created from the stored texture_.
    if (picture_) {
        picture_->setTexture(texture_);
    }
}

void LoadingBar::initialize() {
    parked_ = std::make_unique<scene::Image>(texture_);
    parked_->setTouchable(false);
    picture_ = parked_.get();
    if (ui::Toolkit* tk = toolkit()) {
        clock_ = &tk->juggler();
    }
}

void LoadingBar::draw() {
    if (isStale(ui::Aspect::Size)) {
        const double natural = picture_->intrinsicWidth();
        saveMeasurements(natural, picture_->intrinsicHeight());
        const double side = actualWidth();
        // A texture 40 wide on a bar of side 20 gets factor 0.5, pivot 20 in unscaled units and
        // position 10, so it turns about the bar's centre. An empty texture keeps factor 1 instead
        // of dividing by zero.
        const double factor = natural > 0 ? side / natural : 1;
        picture_->setScale(factor);
        picture_->setPivot(natural / 2, picture_->intrinsicHeight() / 2);
        picture_->setPosition(side / 2, side / 2);
    }
    if (isStale(kColor)) {
        picture_->setTint(scene::Color::rgb(color_));
    }
    // Skipped when kShow is stale too, since the branch below restarts anyway. While the bar is
    // hidden nothing is needed: restart() reads direction_ at the next show.
    if (isStale(kDirection) && showing_ && !isStale(kShow)) {
        restart();
    }
    if (isStale(kShow | kTimeRotation)) {
        if (showing_) {
            restart();
        } else {
            stopTurning();
        }
    }
}

void LoadingBar::restart() {
    // The toolkit may have been absent in initialize(), so it is looked up again. Without a clock
    // the picture is shown but stands still.
    if (!clock_ && toolkit()) {
        clock_ = &toolkit()->juggler();
    }
    // Starting from the present angle avoids a jump. From 1.0 the target is about 7.28 to the
    // right or -5.28 to the left, a full turn either way, so each repeat joins the last smoothly.
    const double start = picture_->rotation();
    const double target = start + (direction_ == DIRECTION_RIGHT ? 2 : -2) * std::numbers::pi;
    if (parked_) {
        addChild(std::move(parked_));
    } else {
        setChildIndex(*picture_, numChildren() - 1);
    }
    if (turning_) {
        turning_->kill();
        turning_.reset();
    }
    if (clock_) {
        clock_->killTweensOf(picture_);
        turning_ = clock_->tween(static_cast<scene::Node*>(picture_), timeRotation_);
        turning_->fromTo(motion::props::rotation(*picture_), start, target).repeat(-1);
    }
}

void LoadingBar::stopTurning() {
    // A parked picture has no tween, because restart() puts it on the bar before making one.
    if (parked_) {
        return;
    }
    if (turning_) {
        turning_->kill();
        turning_.reset();
    }
    auto node = removeChild(*picture_);
    parked_.reset(static_cast<scene::Image*>(node.release()));
}

}  // namespace qx::theme
