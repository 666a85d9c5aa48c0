#pragma once

#include <sigc++/signal.h>
#include <sigc++/trackable.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/inject/StageTree.h"
#include "platform/scene/Geometry.h"

namespace qx::scene {

class Container;
class Stage;
class TouchEvent;

// Whatever a renderer keeps for a node between frames (rasterised text, a cached
// composite). Owned by the node so it goes when the node goes.
struct RenderCache {
    virtual ~RenderCache() = default;
};

// A shape that limits what a node shows and where it can be touched, in the node's own space.
struct ShapeMask {
    enum class Kind { Rectangle, Circle };
    Kind kind = Kind::Rectangle;
    Rect rect;  // a circle is the ellipse inscribed in it

    static ShapeMask rectangle(Rect r) { return {Kind::Rectangle, r}; }
    static ShapeMask circle(double cx, double cy, double radius) {
        return {Kind::Circle, {cx - radius, cy - radius, 2 * radius, 2 * radius}};
    }
    bool contains(Point p) const;
};

// One object of the display list. Setters compare first and only a real change
// invalidates the node, so the renderer and caches above it see it.
// Transform: translate(x, y) * rotate(rotation) * scale(scaleX, scaleY) * translate(-pivot).
// Rotation is in radians, positive turns clockwise on screen (y points down).
//
// Every node can be a mediated view: a view class declares its class chain by
// overriding viewClassChain(); plain nodes declare none and get no mediators.
class Node : public sigc::trackable, public inject::IMediatedView {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Tree. Children are owned by their Container; see Container.
    Container* parent() const { return parent_; }
    Stage* stage() const { return stage_; }
    bool onStage() const { return stage_ != nullptr; }
    const Node* root() const;
    virtual std::size_t numChildren() const { return 0; }
    virtual Node* childAt(std::size_t) const { return nullptr; }
    // Takes this node out of its parent and destroys it (nothing when it has no parent).
    void removeFromParent();

    // Notices for this node; stage-wide ones are on Stage.
    sigc::signal<void()>& addedToStage() { return addedToStage_; }
    sigc::signal<void()>& removedFromStage() { return removedFromStage_; }
    // Sent from the destructor, after the derived parts are gone: only the address is
    // still good (to drop what is kept about the node).
    sigc::signal<void()>& destroying() { return destroying_; }
    // Touches whose target is this node or one below it, bubbling upwards.
    sigc::signal<void(TouchEvent&)>& touched() { return touched_; }

    // Mediation. The chain names the view's own class first, then the ancestor classes
    // that may have mediators:   return inject::viewClasses<GameAvatar, ExtendedAvatar, Avatar>();
    inject::ViewClassChain viewClassChain() const override { return {}; }
    inject::IMediatedView* mediationParent() const override;
    void forEachMediationChild(const std::function<void(inject::IMediatedView&)>& visit) const override;
    bool isOnStage() const override { return onStage(); }
    // Sent once before the node goes, children before parents. When its container
    // destroys it (removeFromParent, removeChildren, the container's own end) the node
    // is still whole; a node destroyed directly by its owner sends it from ~Node, when
    // only the Node part is left.
    sigc::signal<void()>& disposing() override { return disposing_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    double x() const { return x_; }
    double y() const { return y_; }
    double pivotX() const { return pivotX_; }
    double pivotY() const { return pivotY_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double rotation() const { return rotation_; }
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    bool touchable() const { return touchable_; }
    Color tint() const { return tint_; }
    void setX(double v) { setTransformValue(x_, v); }
    void setY(double v) { setTransformValue(y_, v); }
    void setPosition(double x, double y) { setX(x), setY(y); }
    void setPivotX(double v) { setTransformValue(pivotX_, v); }
    void setPivotY(double v) { setTransformValue(pivotY_, v); }
    void setPivot(double x, double y) { setPivotX(x), setPivotY(y); }
    void setScaleX(double v) { setTransformValue(scaleX_, v); }
    void setScaleY(double v) { setTransformValue(scaleY_, v); }
    void setScale(double s) { setScaleX(s), setScaleY(s); }
    void setRotation(double radians) { setTransformValue(rotation_, radians); }
    void setAlpha(double v);
    void setVisible(bool v);
    void setTouchable(bool v) { touchable_ = v; }
    // Multiplies the colours of this node and everything below it.
    void setTint(Color c);

    // Width and height of the bounds in the parent's space. Setting them scales a
    // container; sized nodes (quads, images, texts with a box) change their own size.
    double width() const { return bounds(parentSpace()).width; }
    double height() const { return bounds(parentSpace()).height; }
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    // Clipping and masks. A clip rectangle and a shape mask cut drawing and touches;
    // a mask node (drawn in this node's space, never shown itself) keeps the pixels
    // where its alpha is at least the threshold; at threshold 0 its whole shape counts.
    const std::optional<Rect>& clipRect() const { return clipRect_; }
    void setClipRect(std::optional<Rect> r);
    const std::optional<ShapeMask>& shapeMask() const { return shapeMask_; }
    void setShapeMask(std::optional<ShapeMask> m);
    Node* maskNode() const { return maskNode_.get(); }
    void setMaskNode(std::unique_ptr<Node> mask, double alphaThreshold = 0);
    double maskThreshold() const { return maskThreshold_; }
    void setMaskThreshold(double threshold);

    // Draw the subtree once into a cached layer and reuse it while nothing below changes.
    bool cached() const { return cached_; }
    void setCached(bool cached);

    // Transforms.
    const Matrix& transformationMatrix() const;
    // From this node's space into target's space; nullptr means the root's space.
    Matrix transformationTo(const Node* target) const;
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;

    // The content's box in this node's own space (before its transform).
    virtual Rect localBounds() const { return {}; }
    // Bounds in target's space (nullptr: the root's space).
    virtual Rect bounds(const Node* target) const;

    // The deepest node under a point given in this node's space. With forTouch,
    // untouchable and invisible nodes are skipped.
    virtual Node* hitTest(Point local, bool forTouch = true);

    // Bumped on every change of this node or anything below it.
    std::uint64_t revision() const { return revision_; }
    // Like revision, without this node's own placement (transform, alpha, visibility):
    // what a cached picture of the node depends on.
    std::uint64_t contentRevision() const { return revision_ - placementRevision_; }
    // A handle that expires when the node is destroyed.
    std::weak_ptr<void> lifetime() const;

    // For renderers only.
    RenderCache* renderCache() const { return renderCache_.get(); }
    void setRenderCache(std::unique_ptr<RenderCache> cache) const { renderCache_ = std::move(cache); }

protected:
    // Marks this node and its ancestors changed.
    void invalidate();
    // Whether the point (in own space) passes the clip rectangle and masks.
    bool passesMasks(Point local) const;
    const Node* parentSpace() const;

private:
    friend class Container;
    friend class Stage;
    void setTransformValue(double& field, double v);
    void placementChanged() {
        ++placementRevision_;
        invalidate();
    }
    void setStageRecursive(Stage* stage);
    void announceDisposal(bool includeSelf);

    Container* parent_ = nullptr;
    Node* maskOwner_ = nullptr;  // set on a mask node: the node it masks
    Stage* stage_ = nullptr;
    std::string name_;
    double x_ = 0, y_ = 0, pivotX_ = 0, pivotY_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool touchable_ = true;
    bool cached_ = false;
    bool announced_ = false;  // its arrival on the stage was told
    bool disposed_ = false;   // its disposal was told
    mutable bool matrixDirty_ = false;
    Color tint_;
    std::uint64_t revision_ = 1;
    std::uint64_t placementRevision_ = 0;
    mutable Matrix matrix_;
    std::optional<Rect> clipRect_;
    std::optional<ShapeMask> shapeMask_;
    std::unique_ptr<Node> maskNode_;
    double maskThreshold_ = 0;
    mutable std::shared_ptr<char> lifetime_;
    mutable std::unique_ptr<RenderCache> renderCache_;
    sigc::signal<void()> addedToStage_, removedFromStage_, destroying_, disposing_;
    sigc::signal<void(TouchEvent&)> touched_;
};

}  // namespace qx::scene
