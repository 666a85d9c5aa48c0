#pragma once

#include <sigc++/signal.h>

#include <memory>

#include "platform/motion/Tween.h"
#include "platform/ui/PaddedControl.h"
#include "platform/ui/lists/ScrollBar.h"

namespace qx::ui {

// The content a scroller moves: told the size it shows and where it is scrolled to,
// it reports the size of its content.
class ViewPort : public Control {
public:
    double visibleWidth() const { return visibleWidth_; }
    double visibleHeight() const { return visibleHeight_; }
    void setVisibleSize(double w, double h);
    double horizontalScrollPosition() const { return scrollX_; }
    double verticalScrollPosition() const { return scrollY_; }
    void setScrollPosition(double x, double y);
    // The content's extent after the last layout pass.
    virtual double contentWidth() const { return actualWidth(); }
    virtual double contentHeight() const { return actualHeight(); }

protected:
    double visibleWidth_ = NAN, visibleHeight_ = NAN, scrollX_ = 0, scrollY_ = 0;
};

enum class ScrollPolicy { Auto, On, Off };
enum class ScrollBarDisplayMode { Float, Fixed, None };

// Scrolls a view port by drags, with momentum after a release (the speed decays by
// decelerationRate each millisecond), elastic edges that snap back, and scroll bars
// that float over the content and fade out after scrolling stops. A pull view below
// the content is drawn out when dragged beyond the end, reports how far it is pulled
// (0..1), and becomes active when let go beyond its height.
class Scroller : public PaddedControl {
public:
    Scroller();
    ~Scroller() override;
    static const StyleSlot& classStyleSlot();
    const StyleSlot& styleSlot() const override { return classStyleSlot(); }

    double horizontalScrollPosition() const { return scrollX_; }
    double verticalScrollPosition() const { return scrollY_; }
    double maxHorizontalScrollPosition() const { return maxX_; }
    double maxVerticalScrollPosition() const { return maxY_; }
    double minHorizontalScrollPosition() const { return minX_; }
    double minVerticalScrollPosition() const { return minY_; }
    void setHorizontalScrollPosition(double x);
    void setVerticalScrollPosition(double y);
    // Animates there (duration in seconds; 0 jumps).
    void scrollToPosition(double x, double y, double durationSeconds = 0);
    void stopScrolling();
    bool isScrolling() const { return scrolling_; }
    bool isDragging() const { return dragging_; }

    // Stylable.
    void setHorizontalScrollPolicy(ScrollPolicy p);
    void setVerticalScrollPolicy(ScrollPolicy p);
    ScrollPolicy horizontalScrollPolicy() const { return hPolicy_; }
    ScrollPolicy verticalScrollPolicy() const { return vPolicy_; }
    void setScrollBarDisplayMode(ScrollBarDisplayMode m);
    ScrollBarDisplayMode scrollBarDisplayMode() const { return barMode_; }
    void setVerticalScrollBarFactory(ScrollBarFactory f);
    void setHorizontalScrollBarFactory(ScrollBarFactory f);
    void setCustomVerticalScrollBarStyleName(std::string name);
    void setCustomHorizontalScrollBarStyleName(std::string name);
    void setHasElasticEdges(bool elastic);
    void setElasticity(double e);
    void setDecelerationRate(double r);
    double decelerationRate() const { return deceleration_; }
    void setElasticSnapDuration(double seconds);
    void setHideScrollBarAnimationDuration(double seconds);
    void setHideScrollBarAnimationDelay(double seconds);
    void setBackgroundSkin(std::unique_ptr<scene::Node> skin);

    IScrollBar* verticalScrollBar() const { return vBar_; }
    IScrollBar* horizontalScrollBar() const { return hBar_; }
    ViewPort* viewPort() const { return viewPort_; }

    // The pull view below the content.
    void setBottomPullView(std::unique_ptr<Control> view);
    Control* bottomPullView() const { return pullView_; }
    bool isBottomPullViewActive() const { return pullActive_; }
    // false retracts it.
    void setIsBottomPullViewActive(bool active);

    sigc::signal<void()>& scrolled() { return scrolled_; }
    sigc::signal<void()>& scrollStarted() { return scrollStart_; }
    sigc::signal<void()>& scrollCompleted() { return scrollComplete_; }
    // How far the pull view is drawn out, 0..1.
    sigc::signal<void(double)>& pulling() { return pulling_; }
    // The pull view became active after a release beyond its height.
    sigc::signal<void()>& pullUpdate() { return pullUpdate_; }

protected:
    void initialize() override;
    void draw() override;
    void setViewPort(std::unique_ptr<ViewPort> viewPort);
    // Raw children of the scroller itself (a ScrollContainer sends its own to the view port).
    void addRaw(std::unique_ptr<scene::Node> node);
    virtual void refreshViewPortSize(double visibleWidth, double visibleHeight);
    // A subclass's own default (not a value set by a view: the theme may change it).
    void setDefaultHorizontalScrollPolicy(ScrollPolicy p) { hPolicy_ = p; }

private:
    struct Motion;
    void touch(scene::TouchEvent& e);
    void startThrow(double vx, double vy);
    void frame(std::int64_t ms);
    void finishScrolling();
    void applyScroll();
    void refreshBars();
    void showBars();
    void hideBarsLater();
    void makeBars();
    double clampElastic(double value, double min, double max) const;
    double pullDistance() const;

    ViewPort* viewPort_ = nullptr;
    IScrollBar *vBar_ = nullptr, *hBar_ = nullptr;
    ScrollBarFactory vBarFactory_, hBarFactory_;
    std::string vBarStyleName_, hBarStyleName_;
    scene::Node* background_ = nullptr;
    Control* pullView_ = nullptr;
    bool pullActive_ = false;
    ScrollPolicy hPolicy_ = ScrollPolicy::Auto, vPolicy_ = ScrollPolicy::Auto;
    ScrollBarDisplayMode barMode_ = ScrollBarDisplayMode::Float;
    bool elastic_ = true;
    double elasticity_ = 0.33, deceleration_ = 0.998, snapDuration_ = 0.5;
    double hideDuration_ = 0.2, hideDelay_ = 0.2;
    double scrollX_ = 0, scrollY_ = 0, minX_ = 0, minY_ = 0, maxX_ = 0, maxY_ = 0;
    bool scrolling_ = false, dragging_ = false;
    int touchId_ = -1;
    scene::Point touchStart_, scrollAtStart_, lastTouch_;
    std::int64_t lastTouchMs_ = 0;
    std::vector<std::pair<std::int64_t, scene::Point>> samples_;
    std::unique_ptr<Motion> motion_;
    sigc::connection frameConnection_;
    std::shared_ptr<motion::Animatable> barHide_;
    sigc::signal<void()> scrolled_, scrollStart_, scrollComplete_, pullUpdate_;
    sigc::signal<void(double)> pulling_;
};

// A scroller of any children: addChild() adds to its view port, which lays them out
// with its layout.
class ScrollContainer : public Scroller {
public:
    ScrollContainer();
    static const StyleSlot& classStyleSlot();
    const StyleSlot& styleSlot() const override { return classStyleSlot(); }
    void setLayout(std::shared_ptr<class ILayout> layout);
    scene::Container& content() const;
    // After the content's last child: the index a plain container would pass counts the
    // scroller's own parts, not the content.
    template <class T>
    T& addChild(std::unique_ptr<T> child) {
        return addChildAt(std::move(child), content().numChildren());
    }

protected:
    void insertChild(std::unique_ptr<scene::Node> child, std::size_t index) override;
    void refreshViewPortSize(double visibleWidth, double visibleHeight) override;

private:
    class LayoutViewPort* content_ = nullptr;
};

}  // namespace qx::ui
