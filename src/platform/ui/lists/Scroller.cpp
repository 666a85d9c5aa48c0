/*
 * Moves a view port behind a clip rectangle by drag, throw, eased move or scroll bar. draw()
 * measures the content and sets the limits minX_ to maxY_; every change of position then goes
 * through applyScroll(), which places the view port, the pull view and the bars and sends the
 * scrolled signal. A touch becomes a drag in touch(), its release goes to startThrow(), and
 * frame() carries the resulting motion until finishScrolling(). scrolling_ spans that whole run,
 * so a drag and the throw after it give one start and one complete signal. ScrollContainer puts
 * its children into a view port that a layout arranges.
 */
#include "platform/ui/lists/Scroller.h"

#include <algorithm>
#include <cmath>

#include "platform/motion/Easing.h"
#include "platform/motion/Juggler.h"
#include "platform/motion/NodeProperties.h"
#include "platform/scene/Touch.h"
#include "platform/ui/Toolkit.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace qx::ui {

namespace {

// Movement before a touch becomes a drag (a tap on a row must not scroll).
constexpr double kMinimumDragDistance = 3;
// Speed below which a throw has ended, in units per millisecond.
constexpr double kMinimumSpeed = 0.01;
// How far back the release velocity looks, in milliseconds.
constexpr std::int64_t kVelocityWindowMs = 100;

}  // namespace

void ViewPort::setVisibleSize(double w, double h) {
    // NAN stands for an open size and never equals itself, so without the isnan() tests an open
    // side would mark the view port stale at each call.
    const bool same = (w == visibleWidth_ || (std::isnan(w) && std::isnan(visibleWidth_))) &&
                      (h == visibleHeight_ || (std::isnan(h) && std::isnan(visibleHeight_)));
    if (!same) {
        visibleWidth_ = w;
        visibleHeight_ = h;
        markStale(Aspect::Size);
    }
}

void ViewPort::setScrollPosition(double x, double y) {
    if (x != scrollX_ || y != scrollY_) {
        scrollX_ = x;
        scrollY_ = y;
        markStale(Aspect::Scroll);
    }
}

// One running scroll: a throw (exponential slow-down) or an eased move to a target.
struct Scroller::Motion {
    enum class Kind { Throw, Tween };
    Kind kind = Kind::Throw;
    std::int64_t startMs = 0;
    // Position at startMs. frame() works out each position from here and the elapsed time, so the
    // path does not depend on the frame rate.
    double fromX = 0, fromY = 0;
    double vx = 0, vy = 0;    // throw, units per millisecond
    double toX = 0, toY = 0;  // tween
    double durationMs = 0;    // tween
    motion::Ease ease = motion::Ease::CubicOut;
};

Scroller::Scroller() {
    setTouchesWholeArea(true);  // a drag may start between the rows
    touched().connect([this](scene::TouchEvent& e) { touch(e); });
}

Scroller::~Scroller() {
    // The frame callback and the fade both hold a bare this, so neither may outlive the scroller.
    frameConnection_.disconnect();
    if (barHide_) {
        barHide_->kill();
    }
}

const StyleSlot& Scroller::classStyleSlot() {
    static const StyleSlot slot{"Scroller"};
    return slot;
}

void Scroller::setViewPort(std::unique_ptr<ViewPort> viewPort) {
    if (viewPort_) {
        Container::removeChild(*viewPort_);
    }
    // Taken before the move below empties the pointer.
    viewPort_ = viewPort.get();
    // The call names Container because ScrollContainer overrides insertChild() to send children
    // into its content. The view port sits just above the background, if there is one.
    Container::insertChild(std::move(viewPort), background_ ? 1 : 0);
    markStale(Aspect::Layout);
}

void Scroller::addRaw(std::unique_ptr<scene::Node> node) {
    Container::insertChild(std::move(node), numChildren());
}

void Scroller::setHorizontalScrollPosition(double x) {
    if (x != scrollX_) {
        // Not clamped here: draw() brings the position back within the limits once neither a drag
        // nor a motion runs.
        scrollX_ = x;
        applyScroll();
    }
}

void Scroller::setVerticalScrollPosition(double y) {
    if (y != scrollY_) {
        scrollY_ = y;
        applyScroll();
    }
}

void Scroller::scrollToPosition(double x, double y, double durationSeconds) {
    // Ends a running motion with its complete signal before a new one starts.
    stopScrolling();
    Toolkit* tk = toolkit();
    // Without a duration or a toolkit the position is set at once and no motion is created.
    if (durationSeconds <= 0 || !tk) {
        scrollX_ = x;
        scrollY_ = y;
        applyScroll();
        return;
    }
    motion_ = std::make_unique<Motion>();
    motion_->kind = Motion::Kind::Tween;
    motion_->startMs = tk->runtime().millisecondsSinceStart();
    motion_->fromX = scrollX_, motion_->fromY = scrollY_;
    motion_->toX = x, motion_->toY = y;
    motion_->durationMs = durationSeconds * 1000;
    // After a drag scrolling_ is still true, so the snap back belongs to the same scroll and sends
    // no second start.
    if (!scrolling_) {
        scrolling_ = true;
        showBars();
        scrollStart_.emit();
    }
    frameConnection_ = tk->runtime().frame().connect([this](std::int64_t ms) { frame(ms); });
}

// Sends the complete signal only if a motion was running; a drag held by a finger goes on.
void Scroller::stopScrolling() {
    frameConnection_.disconnect();
    const bool was = motion_ != nullptr;
    motion_.reset();
    if (was) {
        finishScrolling();
    }
}

// Stores a changed value and marks the given aspect. The properties with Aspect::None are read
// where drags, throws and bar fades use them and play no part in draw().
#define QX_SCROLLER_SETTER(name, type, field, property, aspect) \
    void Scroller::name(type v) {                               \
        if (styleRestricted(property) || field == v) {          \
            return;                                             \
        }                                                       \
        field = v;                                              \
        markStale(aspect);                                      \
    }
QX_SCROLLER_SETTER(setHorizontalScrollPolicy, ScrollPolicy, hPolicy_, "horizontalScrollPolicy",
                   Aspect::Layout)
QX_SCROLLER_SETTER(setVerticalScrollPolicy, ScrollPolicy, vPolicy_, "verticalScrollPolicy", Aspect::Layout)
QX_SCROLLER_SETTER(setScrollBarDisplayMode, ScrollBarDisplayMode, barMode_, "scrollBarDisplayMode",
                   Aspect::Layout)
QX_SCROLLER_SETTER(setHasElasticEdges, bool, elastic_, "hasElasticEdges", Aspect::None)
QX_SCROLLER_SETTER(setElasticity, double, elasticity_, "elasticity", Aspect::None)
QX_SCROLLER_SETTER(setDecelerationRate, double, deceleration_, "decelerationRate", Aspect::None)
QX_SCROLLER_SETTER(setElasticSnapDuration, double, snapDuration_, "elasticSnapDuration", Aspect::None)
QX_SCROLLER_SETTER(setHideScrollBarAnimationDuration, double, hideDuration_, "hideScrollBarAnimationDuration",
                   Aspect::None)
QX_SCROLLER_SETTER(setHideScrollBarAnimationDelay, double, hideDelay_, "hideScrollBarAnimationDelay",
                   Aspect::None)
#undef QX_SCROLLER_SETTER

void Scroller::setVerticalScrollBarFactory(ScrollBarFactory f) {
    setPartSource("verticalScrollBarFactory", vBarFactory_, std::move(f), [this] { makeBars(); });
}

void Scroller::setHorizontalScrollBarFactory(ScrollBarFactory f) {
    setPartSource("horizontalScrollBarFactory", hBarFactory_, std::move(f), [this] { makeBars(); });
}

void Scroller::setCustomVerticalScrollBarStyleName(std::string name) {
    if (!styleRestricted("customVerticalScrollBarStyleName")) {
        vBarStyleName_ = std::move(name);
        if (isInitialized()) {
            makeBars();
        }
    }
}

void Scroller::setCustomHorizontalScrollBarStyleName(std::string name) {
    if (!styleRestricted("customHorizontalScrollBarStyleName")) {
        hBarStyleName_ = std::move(name);
        if (isInitialized()) {
            makeBars();
        }
    }
}

void Scroller::setBackgroundSkin(std::unique_ptr<scene::Node> skin) {
    if (styleRestricted("backgroundSkin")) {
        return;
    }
    if (background_) {
        Container::removeChild(*background_);
        background_ = nullptr;
    }
    // A null skin just removes the old one. Index 0 keeps the skin under the view port.
    if (skin) {
        background_ = skin.get();
        Container::insertChild(std::move(skin), 0);
    }
    markStale(Aspect::Skin);
}

void Scroller::setBottomPullView(std::unique_ptr<Control> view) {
    if (pullView_) {
        Container::removeChild(*pullView_);
        pullView_ = nullptr;
    }
    if (view) {
        // Stays hidden until applyScroll() finds the content drawn past its end or the pull view
        // active.
        view->setVisible(false);
        pullView_ = view.get();
        addRaw(std::move(view));
    }
    pullActive_ = false;
    markStale(Aspect::Layout);
}

void Scroller::setIsBottomPullViewActive(bool active) {
    if (active == pullActive_ || !pullView_) {
        return;
    }
    pullActive_ = active;
    markStale(Aspect::Layout);
    if (!active) {
        // Lets draw() recompute maxY_ without the pull view before it serves as the target. For
        // content of 1000, a visible height of 400 and a pull view of 60, it falls from 660 to
        // 600.
        validate();
        scrollToPosition(scrollX_, std::min(scrollY_, maxY_), snapDuration_);
    }
}

void Scroller::initialize() {
    makeBars();
}

void Scroller::makeBars() {
    for (IScrollBar** bar : {&vBar_, &hBar_}) {
        if (*bar) {
            Container::removeChild(**bar);
            *bar = nullptr;
        }
    }
    // Both bars stay null in this mode, so all code that uses them tests for null.
    if (barMode_ == ScrollBarDisplayMode::None) {
        return;
    }
    auto make = [this](const ScrollBarFactory& factory, const std::string& styleName, Direction d) {
        std::unique_ptr<IScrollBar> bar = factory ? factory() : std::make_unique<SimpleScrollBar>();
        // A factory may return null to go without a bar in that direction.
        if (!bar) {
            return static_cast<IScrollBar*>(nullptr);
        }
        bar->setDirection(d);
        if (!styleName.empty()) {
            bar->addStyleName(styleName);
        }
        IScrollBar* raw = bar.get();
        addRaw(std::move(bar));
        if (barMode_ == ScrollBarDisplayMode::Float) {
            // A hidden floating bar lets the touches through to the content under it.
            raw->setAlpha(0);
            raw->setTouchable(false);
        }
        // Bars send changed() for drags and buttons only, so the setValue() calls in refreshBars()
        // do not come back here.
        raw->changed().connect([this, raw, d] {
            if (d == Direction::Vertical) {
                setVerticalScrollPosition(raw->value());
            } else {
                setHorizontalScrollPosition(raw->value());
            }
        });
        return raw;
    };
    vBar_ = make(vBarFactory_, vBarStyleName_, Direction::Vertical);
    hBar_ = make(hBarFactory_, hBarStyleName_, Direction::Horizontal);
    markStale(Aspect::Layout);
}

void Scroller::refreshViewPortSize(double visibleWidth, double visibleHeight) {
    viewPort_->setVisibleSize(visibleWidth, visibleHeight);
    viewPort_->validate();
}

double Scroller::pullDistance() const {
    return pullView_ ? pullView_->actualHeight() : 0;
}

// Sizes the view port twice: first with open sides, to learn the natural size of the content, then
// with the size settled for the scroller. The limits use the content size read after the second
// round, since content may change its height when its width is fixed.
void Scroller::draw() {
    if (!viewPort_) {
        saveMeasurements(0, 0);
        return;
    }
    const double padX = paddingLeft() + paddingRight(), padY = paddingTop() + paddingBottom();
    const bool fixedBars = barMode_ == ScrollBarDisplayMode::Fixed;
    double barW = 0, barH = 0;
    if (vBar_ && vPolicy_ != ScrollPolicy::Off) {
        vBar_->validate();
        // Fixed bars take room from the content, even while refreshBars() hides them because all
        // of it fits; other bars lie over it.
        barW = fixedBars ? vBar_->actualWidth() : 0;
    }
    if (hBar_ && hPolicy_ != ScrollPolicy::Off) {
        hBar_->validate();
        barH = fixedBars ? hBar_->actualHeight() : 0;
    }
    refreshViewPortSize(needsWidth() ? NAN : explicitWidth() - padX - barW,
                        needsHeight() ? NAN : explicitHeight() - padY - barH);
    const double contentW = viewPort_->contentWidth(), contentH = viewPort_->contentHeight();
    saveMeasurements(contentW + padX + barW, contentH + padY + barH);
    // With a width of 300, paddings of 10 on each side and a fixed bar of 12, the content gets
    // 268.
    const double visibleW = std::max(0.0, actualWidth() - padX - barW);
    const double visibleH = std::max(0.0, actualHeight() - padY - barH);
    refreshViewPortSize(visibleW, visibleH);
    if (pullView_) {
        pullView_->setWidth(visibleW);
        pullView_->validate();
    }
    const double cw = viewPort_->contentWidth(), ch = viewPort_->contentHeight();
    minX_ = minY_ = 0;
    // The limit is the part of the content that does not fit: 1000 high in 400 visible gives 600.
    // An axis with policy Off has no range.
    maxX_ = hPolicy_ == ScrollPolicy::Off ? 0 : std::max(0.0, cw - visibleW);
    maxY_ = vPolicy_ == ScrollPolicy::Off ? 0 : std::max(0.0, ch - visibleH);
    if (pullActive_) {
        maxY_ += pullDistance();
    }
    // A drag or a snap back may stand beyond the limits on purpose, and clamping then would make
    // the content jump.
    if (!dragging_ && !motion_) {
        scrollX_ = std::clamp(scrollX_, minX_, maxX_);
        scrollY_ = std::clamp(scrollY_, minY_, maxY_);
    }
    if (background_) {
        background_->setPosition(0, 0);
        background_->setWidth(actualWidth());
        background_->setHeight(actualHeight());
    }
    setClipRect(scene::Rect{0, 0, actualWidth(), actualHeight()});
    applyScroll();
    refreshBars();
}

// Shows the current position and sends the scrolled signal on every call. draw() calls it too, so
// handlers can run in the middle of a draw.
void Scroller::applyScroll() {
    if (!viewPort_) {
        return;
    }
    // Content moves against the scroll position: scrolled by 120 with a top padding of 10, it
    // stands at -110.
    viewPort_->setPosition(paddingLeft() - scrollX_, paddingTop() - scrollY_);
    viewPort_->setScrollPosition(scrollX_, scrollY_);
    // The content height read below for the pull view has to match the new position.
    viewPort_->validate();
    if (pullView_) {
        // The pull view hangs on the end of the content. With content of 1000 scrolled to 640 and
        // no padding it starts at 360, so 40 of it show in a visible height of 400.
        const double contentEnd = paddingTop() + viewPort_->contentHeight() - scrollY_;
        const bool show = pullActive_ || scrollY_ > maxY_;
        pullView_->setVisible(show && pullDistance() > 0);
        pullView_->setPosition(paddingLeft(), contentEnd);
    }
    refreshBars();
    scrolled_.emit();
}

void Scroller::refreshBars() {
    const double visibleW = viewPort_ ? viewPort_->visibleWidth() : 0;
    const double visibleH = viewPort_ ? viewPort_->visibleHeight() : 0;
    if (vBar_) {
        vBar_->setVisible(vPolicy_ != ScrollPolicy::Off && maxY_ > 0);
        vBar_->setMinimum(minY_);
        vBar_->setMaximum(maxY_);
        vBar_->setPage(visibleH);
        // While the content is drawn past an edge, the thumb rests at the end of its track.
        vBar_->setValue(std::clamp(scrollY_, minY_, maxY_));
        vBar_->setHeight(std::isnan(visibleH) ? 0 : visibleH);
        vBar_->validate();
        vBar_->setPosition(actualWidth() - paddingRight() - vBar_->actualWidth(), paddingTop());
    }
    if (hBar_) {
        hBar_->setVisible(hPolicy_ != ScrollPolicy::Off && maxX_ > 0);
        hBar_->setMinimum(minX_);
        hBar_->setMaximum(maxX_);
        hBar_->setPage(visibleW);
        hBar_->setValue(std::clamp(scrollX_, minX_, maxX_));
        hBar_->setWidth(std::isnan(visibleW) ? 0 : visibleW);
        hBar_->validate();
        hBar_->setPosition(paddingLeft(), actualHeight() - paddingBottom() - hBar_->actualHeight());
    }
}

void Scroller::showBars() {
    if (barMode_ != ScrollBarDisplayMode::Float) {
        return;
    }
    // A fade still waiting or running would hide the bars again in the middle of the new scroll.
    if (barHide_) {
        barHide_->kill();
        barHide_.reset();
    }
    for (IScrollBar* bar : {vBar_, hBar_}) {
        if (bar) {
            bar->setAlpha(1);
            bar->setTouchable(true);
        }
    }
}

void Scroller::hideBarsLater() {
    Toolkit* tk = toolkit();
    if (barMode_ != ScrollBarDisplayMode::Float) {
        return;
    }
    // Without a toolkit there is no juggler to run a fade, so the bars vanish at once.
    if (!tk) {
        for (IScrollBar* bar : {vBar_, hBar_}) {
            if (bar) {
                bar->setAlpha(0);
                bar->setTouchable(false);
            }
        }
        return;
    }
    if (barHide_) {
        barHide_->kill();
    }
    auto tween = tk->juggler().tween(static_cast<scene::Node*>(this), hideDuration_);
    tween->delay(hideDelay_);
    for (IScrollBar* bar : {vBar_, hBar_}) {
        if (bar) {
            tween->to(motion::props::alpha(*bar), 0);
        }
    }
    // Touches are cut off only after the fade, so a bar can still be grabbed while it is visible.
    tween->onComplete([this] {
        for (IScrollBar* bar : {vBar_, hBar_}) {
            if (bar) {
                bar->setTouchable(false);
            }
        }
    });
    // Kept so that showBars() and the destructor can stop it.
    barHide_ = tween;
}

// Beyond an edge only a part of the way counts. With a maximum of 600 and an elasticity of 0.5, a
// value of 640 gives 620; without elastic edges it gives 600.
double Scroller::clampElastic(double value, double min, double max) const {
    if (value < min) {
        return elastic_ ? min - (min - value) * elasticity_ : min;
    }
    if (value > max) {
        return elastic_ ? max + (value - max) * elasticity_ : max;
    }
    return value;
}

// Follows one finger from Began to its release. Until it has moved far enough nothing is claimed,
// so the rows can still take the touch as a tap.
void Scroller::touch(scene::TouchEvent& e) {
    const scene::Touch& t = e.touch();
    Toolkit* tk = toolkit();
    if (!isEnabled() || !viewPort_) {
        return;
    }
    if (t.phase == scene::TouchPhase::Began) {
        // A second finger is ignored while the first is down.
        if (touchId_ >= 0) {
            return;
        }
        touchId_ = t.id;
        touchStart_ = t.position;
        scrollAtStart_ = {scrollX_, scrollY_};
        samples_.assign(1, {t.timeMs, t.position});
        if (motion_) {
            // A touch stops a throw and holds the content where it is.
            frameConnection_.disconnect();
            // Dropped without finishScrolling(), so the scroll counts as still running and the
            // release decides how it ends. As the touch is claimed at once, stopping a throw does
            // not trigger the row under the finger.
            motion_.reset();
            dragging_ = true;
            if (tk) {
                tk->claimTouch(t.id, this);
            }
        }
        return;
    }
    if (t.id != touchId_) {
        return;
    }
    if (t.phase == scene::TouchPhase::Moved) {
        // Measured from the first contact, so repeated moves add no rounding or clamping errors.
        const scene::Point delta = t.position - touchStart_;
        // Policy On lets an axis be dragged even if its content fits.
        const bool canX = hPolicy_ != ScrollPolicy::Off && (maxX_ > minX_ || hPolicy_ == ScrollPolicy::On);
        const bool canY = vPolicy_ != ScrollPolicy::Off && (maxY_ > minY_ || vPolicy_ == ScrollPolicy::On);
        if (!dragging_) {
            // Only axes that can scroll count: moving 20 sideways on a list that scrolls
            // vertically gives 0 and starts no drag.
            const double along = std::max(canX ? std::abs(delta.x) : 0.0, canY ? std::abs(delta.y) : 0.0);
            if (along < kMinimumDragDistance) {
                return;
            }
            dragging_ = true;
            if (tk) {
                // From here on the rows see another owner for this touch and ignore its release.
                tk->claimTouch(t.id, this);
            }
            if (!scrolling_) {
                scrolling_ = true;
                showBars();
                scrollStart_.emit();
            }
        }
        samples_.emplace_back(t.timeMs, t.position);
        // The sample just added is never dropped, so the list is not empty after this.
        std::erase_if(samples_, [&](const auto& s) { return s.first < t.timeMs - kVelocityWindowMs; });
        if (canX) {
            // The content follows the finger, so the scroll position runs the other way.
            scrollX_ = clampElastic(scrollAtStart_.x - delta.x, minX_, maxX_);
        }
        if (canY) {
            const double raw = scrollAtStart_.y - delta.y;
            if (pullView_ && raw > maxY_) {
                // Drawn out along with the finger up to its height.
                const double over = raw - maxY_, pull = pullDistance();
                // With maxY_ at 600, a pull view of 60, an elasticity of 0.5 and a raw position of
                // 700, the excess is 100: 60 count in full and 40 by half, which gives 680.
                scrollY_ = maxY_ + std::min(over, pull) + std::max(0.0, over - pull) * elasticity_;
                pulling_.emit(pull > 0 ? std::min(1.0, over / pull) : 1.0);
            } else {
                scrollY_ = clampElastic(raw, minY_, maxY_);
            }
        }
        applyScroll();
        return;
    }
    // Ended or cancelled.
    touchId_ = -1;
    // The finger never became a drag: a tap, which is left to the rows.
    if (!dragging_) {
        return;
    }
    dragging_ = false;
    if (pullView_ && !pullActive_ && scrollY_ > maxY_) {
        const double over = scrollY_ - maxY_;
        // The pull view has to be drawn out in full and the finger really lifted; a cancelled
        // touch does not start an update.
        if (over >= pullDistance() && t.phase == scene::TouchPhase::Ended) {
            pullActive_ = true;
            // Raised at once and not at the next draw, so that startThrow() below lets the content
            // rest with the pull view in sight instead of snapping it away.
            maxY_ += pullDistance();
            pullUpdate_.emit();
        }
    }
    double vx = 0, vy = 0;
    // A finger held still for longer than the window before it lifts gives no throw.
    if (samples_.size() >= 2 && t.timeMs - samples_.back().first <= kVelocityWindowMs) {
        const auto& first = samples_.front();
        const auto& last = samples_.back();
        const double dt = double(last.first - first.first);
        if (dt > 0) {
            // Negative because scrolling runs against the finger: 60 units upwards in 50 ms give a
            // speed of 1.2 towards the end of the content.
            vx = -(last.second.x - first.second.x) / dt;
            vy = -(last.second.y - first.second.y) / dt;
        }
    }
    samples_.clear();
    startThrow(vx, vy);
}

void Scroller::startThrow(double vx, double vy) {
    Toolkit* tk = toolkit();
    // Tested before the speed, so a fast release beyond an edge snaps back and is not thrown.
    const bool outside = scrollX_ < minX_ || scrollX_ > maxX_ || scrollY_ < minY_ || scrollY_ > maxY_;
    if (outside) {
        // Snap back to the edge.
        const double x = std::clamp(scrollX_, minX_, maxX_), y = std::clamp(scrollY_, minY_, maxY_);
        scrollToPosition(x, y, snapDuration_);
        // scrollToPosition() leaves no motion behind when it had to jump, hence the test. The ease
        // can be replaced only now, as that call creates the motion.
        if (motion_) {
            motion_->ease = motion::Ease::QuadOut;
        }
        return;
    }
    if (!tk || (std::abs(vx) < kMinimumSpeed && std::abs(vy) < kMinimumSpeed)) {
        finishScrolling();
        return;
    }
    motion_ = std::make_unique<Motion>();
    motion_->kind = Motion::Kind::Throw;
    motion_->startMs = tk->runtime().millisecondsSinceStart();
    motion_->fromX = scrollX_, motion_->fromY = scrollY_;
    // A speed of 0 tells frame() that this axis is already done.
    motion_->vx = hPolicy_ == ScrollPolicy::Off ? 0 : vx;
    motion_->vy = vPolicy_ == ScrollPolicy::Off ? 0 : vy;
    frameConnection_ = tk->runtime().frame().connect([this](std::int64_t ms) { frame(ms); });
}

void Scroller::frame(std::int64_t) {
    Toolkit* tk = toolkit();
    if (!motion_ || !tk) {
        stopScrolling();
        return;
    }
    // Uses the same clock as startMs instead of the time passed in by the signal.
    const double t = double(tk->runtime().millisecondsSinceStart() - motion_->startMs);
    bool done = false;
    if (motion_->kind == Motion::Kind::Tween) {
        const double p = motion_->durationMs > 0 ? std::min(1.0, t / motion_->durationMs) : 1.0;
        const double e = motion::ease(motion_->ease, p);
        scrollX_ = motion_->fromX + (motion_->toX - motion_->fromX) * e;
        scrollY_ = motion_->fromY + (motion_->toY - motion_->fromY) * e;
        done = p >= 1;
    } else {
        // Speed v * d^t: the distance covered is v * (d^t - 1) / ln d.
        const double d = std::clamp(deceleration_, 0.5, 0.99999);
        // The clamp keeps the rate below 1, whose logarithm of 0 would divide by zero. At a rate
        // of 0.998, a speed of 1 and 500 ms, decay is about 0.37 and the distance about 316.
        const double decay = std::pow(d, t), lnd = std::log(d);
        // Moves one axis and returns true once it has stopped, at an edge or by running out of
        // speed.
        auto along = [&](double from, double v, double min, double max, double& pos) {
            pos = from + v * (decay - 1) / lnd;
            if (pos <= min || pos >= max) {
                pos = std::clamp(pos, min, max);
                return true;  // the edge stops it
            }
            return std::abs(v * decay) < kMinimumSpeed;
        };
        // Two separate values, because a single && expression would skip moving the second axis
        // while the first is still running.
        const bool doneX = motion_->vx == 0 || along(motion_->fromX, motion_->vx, minX_, maxX_, scrollX_);
        const bool doneY = motion_->vy == 0 || along(motion_->fromY, motion_->vy, minY_, maxY_, scrollY_);
        done = doneX && doneY;
    }
    // Comes before the end is handled, so the last position is shown and reported ahead of the
    // complete signal.
    applyScroll();
    if (done) {
        frameConnection_.disconnect();
        motion_.reset();
        finishScrolling();
    }
}

void Scroller::finishScrolling() {
    if (!scrolling_) {
        return;
    }
    // Cleared before the signal, so a handler may start a new scroll, whose showBars() then
    // cancels the fade set up here.
    scrolling_ = false;
    hideBarsLater();
    scrollComplete_.emit();
}

// The view port of a scroll container: its children laid out by its layout.
class LayoutViewPort : public ViewPort {
public:
    void setLayout(std::shared_ptr<ILayout> layout) {
        // The old layout may be shared and live on; its changes must no longer reach this view
        // port.
        layoutConnection_.disconnect();
        layout_ = std::move(layout);
        if (layout_) {
            layoutConnection_ = layout_->changed().connect([this] { markStale(Aspect::Layout); });
        }
        markStale(Aspect::Layout);
    }
    ~LayoutViewPort() override { layoutConnection_.disconnect(); }
    double contentWidth() const override { return contentW_; }
    double contentHeight() const override { return contentH_; }
    bool scrollsX = false, scrollsY = true;

protected:
    void insertChild(std::unique_ptr<scene::Node> child, std::size_t index) override {
        if (auto* c = dynamic_cast<Control*>(child.get())) {
            auto relayout = [this, c, alive = lifetime()] {
                // A child keeps this connection after it moves to another parent, and the layout
                // itself resizes children during draw(); neither case may mark the view port
                // stale.
                if (!alive.expired() && c->parent() == this && !isValidating()) {
                    markStale(Aspect::Layout);
                }
            };
            c->resized().connect(relayout);
        }
        Container::insertChild(std::move(child), index);
        markStale(Aspect::Layout);
    }
    void draw() override {
        std::vector<scene::Node*> items;
        for (std::size_t i = 0; i < numChildren(); ++i) {
            items.push_back(childAt(i));
        }
        LayoutResult r;
        if (layout_) {
            ViewPortBounds b;
            // A scrolling axis is left open so that the content can grow past the visible size;
            // the other axis is held to it.
            b.explicitWidth = scrollsX ? NAN : visibleWidth();
            b.explicitHeight = scrollsY ? NAN : visibleHeight();
            b.minWidth = std::isnan(visibleWidth()) ? 0 : visibleWidth();
            b.minHeight = std::isnan(visibleHeight()) ? 0 : visibleHeight();
            r = layout_->layout(items, b);
        } else {
            for (scene::Node* n : items) {
                if (auto* c = dynamic_cast<Control*>(n)) {
                    c->validate();
                }
                // Without a layout the children stay where they are, and the farthest right and
                // bottom edges give the content size.
                const scene::Rect box = n->bounds(this);
                r.contentWidth = std::max(r.contentWidth, box.right());
                r.contentHeight = std::max(r.contentHeight, box.bottom());
            }
        }
        contentW_ = r.contentWidth;
        contentH_ = r.contentHeight;
        // At least as large as the visible area, though contentWidth() and contentHeight() still
        // report the bare content.
        saveMeasurements(std::max(contentW_, std::isnan(visibleWidth()) ? 0 : visibleWidth()),
                         std::max(contentH_, std::isnan(visibleHeight()) ? 0 : visibleHeight()));
    }

private:
    std::shared_ptr<ILayout> layout_;
    sigc::connection layoutConnection_;
    double contentW_ = 0, contentH_ = 0;
};

ScrollContainer::ScrollContainer() {
    auto content = std::make_unique<LayoutViewPort>();
    // Not owned; the scroller's child list keeps the view port alive.
    content_ = content.get();
    setViewPort(std::move(content));
}

const StyleSlot& ScrollContainer::classStyleSlot() {
    static const StyleSlot slot{"ScrollContainer"};
    return slot;
}

void ScrollContainer::setLayout(std::shared_ptr<ILayout> layout) {
    content_->setLayout(std::move(layout));
}

void ScrollContainer::refreshViewPortSize(double visibleWidth, double visibleHeight) {
    // Set before the base call, which validates the view port and so may lay it out with these
    // flags.
    content_->scrollsX = horizontalScrollPolicy() != ScrollPolicy::Off;
    content_->scrollsY = verticalScrollPolicy() != ScrollPolicy::Off;
    Scroller::refreshViewPortSize(visibleWidth, visibleHeight);
}

scene::Container& ScrollContainer::content() const {
    return *content_;
}

void ScrollContainer::insertChild(std::unique_ptr<scene::Node> child, std::size_t index) {
    if (!content_) {
        Scroller::insertChild(std::move(child), index);  // the view port itself
        return;
    }
    // Positions count within the content, and one past its end appends: index 5 with two children
    // becomes 2.
    content_->addChildAt(std::move(child), std::min(index, content_->numChildren()));
    markStale(Aspect::Layout);
}

}  // namespace qx::ui
