#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/scene/Container.h"
#include "platform/scene/Keys.h"
#include "platform/scene/Touch.h"

namespace qx::scene {

// The root of a display list. Its logical space is 320 units high and as wide as
// the screen's aspect gives; the scale set (1, 2 or 3) picks the texture density.
// It is the stage of the mediator map: one notice per subtree that arrives or leaves.
class Stage : public Container, public inject::IViewStage {
public:
    static constexpr int kLogicalHeight = 320;

    Stage();
    ~Stage() override;

    // Logical width for a screen of w x h pixels: 320 * w / h, cut to a whole number.
    static int logicalWidthFor(int pixelWidth, int pixelHeight);
    // 1 up to 320 pixels of height, 2 up to 640, else 3.
    static int scaleSetFor(int pixelHeight);

    // Sets the screen size in pixels; the logical size and scale set follow.
    void setViewport(int pixelWidth, int pixelHeight);
    int viewportWidth() const { return viewportWidth_; }
    int viewportHeight() const { return viewportHeight_; }
    int stageWidth() const { return stageWidth_; }
    int stageHeight() const { return stageHeight_; }
    int scaleSet() const { return scaleSet_; }
    // Screen pixels per logical unit.
    double contentScaleFactor() const;
    sigc::signal<void()>& resized() { return resized_; }

    Color background() const { return background_; }
    void setBackground(Color c);

    // Every node that joins or leaves the stage, parent before children on the way
    // in and children before parent on the way out.
    sigc::signal<void(Node&)>& nodeAddedToStage() { return nodeAdded_; }
    sigc::signal<void(Node&)>& nodeRemovedFromStage() { return nodeRemoved_; }

    // The root of each subtree that arrived, once its nodes' own notices are done (a
    // subtree added by those notices is told after the one that holds it), and of each
    // that leaves, before its nodes' notices.
    sigc::signal<void(inject::IMediatedView&)>& viewAddedToStage() override { return viewAdded_; }
    sigc::signal<void(inject::IMediatedView&)>& viewRemovedFromStage() override { return viewRemoved_; }
    inject::IMediatedView* stageRoot() override { return this; }

    // Touch input in stage units (or in screen pixels). A touch keeps the target it
    // began on until it ends; a target that is destroyed meanwhile hands its
    // remaining phases to the stage.
    void processTouch(int id, TouchPhase phase, Point stagePosition, std::int64_t timeMs);
    void processTouchPixels(int id, TouchPhase phase, Point pixels, std::int64_t timeMs);
    // Ends every touch as cancelled (the window lost focus, the app went to the background).
    void cancelTouches(std::int64_t timeMs);
    const std::vector<Touch>& activeTouches() const { return active_; }

    // The deepest touchable node under a stage point, or the stage itself.
    Node* hitTestStage(Point stagePosition);

    // A pointer over the stage with no button held (the desktop's mouse): hovered()
    // names the node under it, nullptr once it left (endHover).
    void processHover(Point stagePosition);
    void processHoverPixels(Point pixels);
    void endHover();
    sigc::signal<void(Node*)>& hovered() { return hovered_; }
    // Keys and typed text, for whichever control takes keyboard input.
    void processKey(const KeyEvent& event) { keyPressed_.emit(event); }
    void processText(const std::string& text) { textEntered_.emit(text); }
    sigc::signal<void(const KeyEvent&)>& keyPressed() { return keyPressed_; }
    sigc::signal<void(const std::string&)>& textEntered() { return textEntered_; }

    // Whether anything changed since markDrawn().
    bool needsRedraw() const { return revision() != drawnRevision_ || drawnRevision_ == 0; }
    void markDrawn() { drawnRevision_ = revision(); }

private:
    friend class Node;
    struct Target {
        Node* node = nullptr;
        std::weak_ptr<void> alive;
    };
    void dispatchTouch(const Touch& touch, Node* target);

    // Arrivals inside another arrival's notices wait for it, so parents are told first.
    class ArrivalScope {
    public:
        explicit ArrivalScope(Stage* stage) : stage_(stage) {
            if (stage_) {
                ++stage_->arriving_;
            }
        }
        ~ArrivalScope() {
            if (stage_) {
                --stage_->arriving_;
            }
        }
        ArrivalScope(const ArrivalScope&) = delete;
        ArrivalScope& operator=(const ArrivalScope&) = delete;

    private:
        Stage* stage_;
    };
    void announceArrival(Node* root, const std::weak_ptr<void>& alive);

    int viewportWidth_ = 0, viewportHeight_ = 0;
    int stageWidth_ = 0, stageHeight_ = kLogicalHeight;
    int scaleSet_ = 1;
    Color background_ = Color::black();
    std::uint64_t drawnRevision_ = 0;
    std::vector<Touch> active_;
    std::map<int, Target> targets_;
    sigc::signal<void()> resized_;
    sigc::signal<void(Node&)> nodeAdded_, nodeRemoved_;
    sigc::signal<void(inject::IMediatedView&)> viewAdded_, viewRemoved_;
    sigc::signal<void(Node*)> hovered_;
    sigc::signal<void(const KeyEvent&)> keyPressed_;
    sigc::signal<void(const std::string&)> textEntered_;
    int arriving_ = 0;
    std::vector<std::pair<Node*, std::weak_ptr<void>>> arrivedInside_;
};

}  // namespace qx::scene
