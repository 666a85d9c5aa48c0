/*
 * Slides a left drawer over a content and back. One number, progress_, drives the picture:
 * setProgress() turns it into the drawer's x and the overlay's alpha, whether a drag, a tween or a
 * setter calls it. touch() tracks one finger from press to release and hands the rest of the way
 * to slideTo(), which animates progress_ and reports the change. open_ holds the state aimed at,
 * so it changes when a slide starts and not when it ends.
 */
#include "platform/ui/controls/Drawers.h"

#include <algorithm>

#include "platform/motion/Juggler.h"
#include "platform/motion/NodeProperties.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Touch.h"
#include "platform/ui/Toolkit.h"

namespace qx::ui {

Drawers::Drawers() {
    setTouchesWholeArea(true);
    touched().connect([this](scene::TouchEvent& e) { touch(e); });
}

Drawers::~Drawers() {
    // The tween's callbacks capture this, so it must not outlive the control.
    if (slide_) {
        slide_->kill();
    }
}

const StyleSlot& Drawers::classStyleSlot() {
    static const StyleSlot slot{"Drawers"};
    return slot;
}

void Drawers::setContent(std::unique_ptr<scene::Node> content) {
    if (content_) {
        removeChild(*content_);
        content_ = nullptr;
    }
    if (content) {
        content_ = &addChildAt(std::move(content), 0);
    }
    markStale(Aspect::Layout);
}

void Drawers::setLeftDrawer(std::unique_ptr<scene::Node> drawer) {
    if (drawer_) {
        removeChild(*drawer_);
        drawer_ = nullptr;
    }
    if (drawer) {
        drawer_ = &addChild(std::move(drawer));  // above the content and the overlay
    }
    // Shut at once, not at the first draw: until then it would cover the content's
    // left side and take its taps.
    setProgress(progress_);
    markStale(Aspect::Layout);
}

void Drawers::setOverlaySkin(std::unique_ptr<scene::Node> skin) {
    if (styleRestricted("overlaySkin")) {
        return;
    }
    if (overlay_) {
        removeChild(*overlay_);
        overlay_ = nullptr;
    }
    if (skin) {
        // The skin's own alpha is kept as the value for a fully open drawer, because setProgress()
        // overwrites the node's.
        overlayAlpha_ = skin->alpha();
        // Above the content if there is one, and below the drawer.
        overlay_ = &addChildAt(std::move(skin), content_ ? 1 : 0);
    }
    // Hidden at once while shut: before the first draw it would lie over the whole
    // content and take the first tap.
    setProgress(progress_);
    markStale(Aspect::Skin);
}

void Drawers::setOpenOrCloseDuration(double seconds) {
    if (!styleRestricted("openOrCloseDuration")) {
        duration_ = seconds;
    }
}

void Drawers::setOpenGestureEdgeSize(double units) {
    if (!styleRestricted("openGestureEdgeSize")) {
        edgeSize_ = units;
    }
}

void Drawers::setMinimumDragDistance(double inches) {
    minDragInches_ = inches;
}

double Drawers::drawerWidth() const {
    if (!drawer_) {
        return 0;
    }
    if (auto* c = dynamic_cast<Control*>(drawer_)) {
        return c->actualWidth();
    }
    return drawer_->width();
}

double Drawers::dragThreshold() const {
    Toolkit* tk = toolkit();
    if (!tk) {
        return minDragInches_ * 96;
    }
    // Inches of the screen in stage units.
    const double dpi = tk->runtime().platform().dpi > 0 ? tk->runtime().platform().dpi : 96;
    // With 0.04 inches, 320 dpi and a scale factor of 2 this is 0.04 * 320 / 2 = 6.4 stage units.
    return minDragInches_ * dpi / tk->stage().contentScaleFactor();
}

void Drawers::toggleLeftDrawer(double durationSeconds) {
    slideTo(!open_, durationSeconds);
}

void Drawers::openLeftDrawer(double durationSeconds) {
    if (!open_) {
        slideTo(true, durationSeconds);
    }
}

void Drawers::closeLeftDrawer(double durationSeconds) {
    if (open_) {
        slideTo(false, durationSeconds);
    }
}

void Drawers::setProgress(double progress) {
    progress_ = std::clamp(progress, 0.0, 1.0);
    const double w = drawerWidth();
    if (drawer_) {
        // A drawer 200 wide at progress 0.25 sits at x = -150, with 50 units showing.
        drawer_->setX(-w + w * progress_);
        drawer_->setVisible(progress_ > 0);
    }
    if (overlay_) {
        overlay_->setAlpha(overlayAlpha_ * progress_);
        overlay_->setVisible(progress_ > 0);
    }
}

void Drawers::slideTo(bool open, double durationSeconds) {
    // Brings the layout up to date first, since the drawer's width scales the slide.
    validate();
    if (slide_) {
        slide_->kill();
        slide_.reset();
    }
    // Compared before open_ is overwritten: a drag that falls back to its starting state emits
    // neither opened nor closed.
    const bool changed = open != open_;
    open_ = open;
    const double seconds = durationSeconds < 0 ? duration_ : durationSeconds;
    Toolkit* tk = toolkit();
    auto done = [this, changed, open] {
        if (changed) {
            (open ? opened_ : closed_).emit();
        }
    };
    if (seconds <= 0 || !tk) {
        setProgress(open ? 1 : 0);
        done();
        return;
    }
    // The remaining way takes its share of the duration.
    const double from = progress_, to = open ? 1 : 0;
    // From progress 0.6 to 1 with a duration of 0.25 seconds the slide takes 0.25 * 0.4 = 0.1
    // seconds.
    slide_ = tk->juggler().tween(static_cast<scene::Node*>(this), seconds * std::abs(to - from));
    slide_
        ->to(motion::Property{this, 1, [this] { return progress_; }, [this](double v) { setProgress(v); }},
             to)
        .ease(motion::Ease::CubicOut)
        .onComplete(done);
}

void Drawers::touch(scene::TouchEvent& e) {
    const auto& t = e.touch();
    if (!isEnabled() || !drawer_) {
        return;
    }
    const scene::Point p = e.location(*this);
    if (t.phase == scene::TouchPhase::Began) {
        // One finger at a time: a second press is ignored until the tracked one is released.
        if (touchId_ >= 0) {
            return;
        }
        fromEdge_ = !open_ && p.x >= 0 && p.x < edgeSize_;
        // An open drawer is dragged or closed from the content beside it.
        const bool besideOpen = open_ && p.x >= drawerWidth();
        if (!fromEdge_ && !besideOpen) {
            return;
        }
        touchId_ = t.id;
        dragging_ = false;
        touchStart_ = p;
        progressAtStart_ = progress_;
        return;
    }
    if (t.id != touchId_) {
        return;
    }
    const double dx = p.x - touchStart_.x;
    if (t.phase == scene::TouchPhase::Moved) {
        if (!dragging_) {
            if (std::abs(dx) < dragThreshold()) {
                return;
            }
            dragging_ = true;
            // A slide still running would write progress_ against the finger, so it ends as the
            // drag begins.
            if (slide_) {
                slide_->kill();
                slide_.reset();
            }
            if (Toolkit* tk = toolkit()) {
                tk->claimTouch(t.id, this);
            }
            began_.emit();
        }
        const double w = drawerWidth();
        // Measured from the progress at the press, not step by step: 50 units to the left on an
        // open drawer 200 wide give 1 - 0.25 = 0.75. A drawer without width stays put.
        setProgress(progressAtStart_ + (w > 0 ? dx / w : 0));
        return;
    }
    touchId_ = -1;
    if (dragging_) {
        dragging_ = false;
        ended_.emit();
        // From halfway on the drawer slides open, below that it shuts.
        slideTo(progress_ >= 0.5, duration_);  // open_ still tells where the drag began
    } else if (open_ && t.phase == scene::TouchPhase::Ended) {
        closeLeftDrawer();  // a tap beside the open drawer
    }
}

void Drawers::draw() {
    double w = 0, h = 0;
    if (content_) {
        if (auto* c = dynamic_cast<Control*>(content_)) {
            if (!needsWidth()) {
                c->setWidth(explicitWidth());
            }
            if (!needsHeight()) {
                c->setHeight(explicitHeight());
            }
            c->validate();
        }
        w = content_->width();
        h = content_->height();
    }
    saveMeasurements(w, h);
    if (overlay_) {
        overlay_->setPosition(0, 0);
        overlay_->setWidth(actualWidth());
        overlay_->setHeight(actualHeight());
    }
    if (drawer_) {
        drawer_->setY(0);
        if (auto* c = dynamic_cast<Control*>(drawer_)) {
            c->setHeight(actualHeight());
            c->validate();
        }
    }
    // Applied again because the drawer's x depends on its width, which may have changed in
    // validate().
    setProgress(progress_);
}

}  // namespace qx::ui
