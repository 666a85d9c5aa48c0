#pragma once

#include <sigc++/signal.h>

#include <memory>

#include "platform/motion/Tween.h"
#include "platform/ui/Control.h"

namespace qx::ui {

// A content with a left drawer that slides in above it: toggled by code, or opened
// by a drag that starts at the content's left edge. While the drawer is out an
// overlay skin covers the content (its alpha follows how far the drawer is out), and
// a tap on it closes the drawer. The control is as large as its content.
class Drawers : public Control {
public:
    Drawers();
    ~Drawers() override;
    static const StyleSlot& classStyleSlot();
    const StyleSlot& styleSlot() const override { return classStyleSlot(); }

    void setContent(std::unique_ptr<scene::Node> content);
    scene::Node* content() const { return content_; }
    void setLeftDrawer(std::unique_ptr<scene::Node> drawer);
    scene::Node* leftDrawer() const { return drawer_; }

    bool isLeftDrawerOpen() const { return open_; }
    // Slides the drawer in or out (durationSeconds < 0: the control's duration).
    void toggleLeftDrawer(double durationSeconds = -1);
    void openLeftDrawer(double durationSeconds = -1);
    void closeLeftDrawer(double durationSeconds = -1);

    // Stylable.
    void setOverlaySkin(std::unique_ptr<scene::Node> skin);
    scene::Node* overlaySkin() const { return overlay_; }
    void setOpenOrCloseDuration(double seconds);
    // The strip at the left edge where an opening drag may start, in stage units.
    void setOpenGestureEdgeSize(double units);
    // How far a finger must move before it drags the drawer, in inches of the screen
    // (1000: an open drawer cannot be dragged closed).
    void setMinimumDragDistance(double inches);
    double minimumDragDistance() const { return minDragInches_; }

    sigc::signal<void()>& opened() { return opened_; }
    sigc::signal<void()>& closed() { return closed_; }
    sigc::signal<void()>& beganInteraction() { return began_; }
    sigc::signal<void()>& endedInteraction() { return ended_; }

protected:
    void draw() override;

private:
    void touch(scene::TouchEvent& e);
    void slideTo(bool open, double durationSeconds);
    void setProgress(double progress);  // 0 closed, 1 open
    double drawerWidth() const;
    double dragThreshold() const;

    scene::Node* content_ = nullptr;
    scene::Node* drawer_ = nullptr;
    scene::Node* overlay_ = nullptr;
    double overlayAlpha_ = 1;
    bool open_ = false;
    double progress_ = 0;
    double duration_ = 0.25, edgeSize_ = 10, minDragInches_ = 0.04;
    int touchId_ = -1;
    bool dragging_ = false, fromEdge_ = false;
    scene::Point touchStart_;
    double progressAtStart_ = 0;
    std::shared_ptr<motion::Tween> slide_;
    sigc::signal<void()> opened_, closed_, began_, ended_;
};

}  // namespace qx::ui
