/*
 * Checks the geometry of small node trees without a stage: mapping between spaces, bounds, sizes,
 * hit testing and content revisions. Each test builds a tree, changes one property at a time and
 * compares the result with values worked out by hand. Several tests build on the state left by
 * their earlier lines, so their steps cannot be reordered freely.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "platform/scene/Container.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/Quad.h"

namespace qx::scene {
namespace {

constexpr double kPi = std::numbers::pi;

// Rotation brings in sines and cosines, so results are compared within a small tolerance. The
// first argument picks the overload, which lets callers write the expected value as a bare brace
// list.
void expectNear(Point p, Point q) {
    EXPECT_NEAR(p.x, q.x, 1e-9);
    EXPECT_NEAR(p.y, q.y, 1e-9);
}

void expectNear(Rect r, Rect s) {
    EXPECT_NEAR(r.x, s.x, 1e-9);
    EXPECT_NEAR(r.y, s.y, 1e-9);
    EXPECT_NEAR(r.width, s.width, 1e-9);
    EXPECT_NEAR(r.height, s.height, 1e-9);
}

TEST(Transforms, PivotRotationAndScaleComposeAroundThePivot) {
    Container root;
    auto& q = root.addChild(std::make_unique<Quad>(40, 20));
    q.setPivot(20, 10);
    q.setPosition(100, 50);
    expectNear(q.localToGlobal({20, 10}), {100, 50});  // the pivot sits at the position
    q.setRotation(kPi / 2);                            // clockwise on screen
    // The point lies (20, 0) from the pivot; a quarter turn makes that (0, 20), added to the
    // position (100, 50).
    expectNear(q.localToGlobal({40, 10}), {100, 70});
    q.setScale(2);
    // Scaling doubles the offset to (0, 40), while the pivot stays at (100, 50).
    expectNear(q.localToGlobal({40, 10}), {100, 90});
    expectNear(q.globalToLocal({100, 90}), {40, 10});
    // The scaled quad is 80 by 40 and the turn swaps its sides: 40 by 80 around (100, 50). Width
    // and height below follow this turned box, not the quad's own sides.
    expectNear(q.bounds(&root), {80, 10, 40, 80});
    EXPECT_NEAR(q.width(), 40, 1e-9);
    EXPECT_NEAR(q.height(), 80, 1e-9);
}

TEST(Transforms, NestedSpacesAndMirroring) {
    Container root;
    auto& outer = root.addChild(std::make_unique<Container>());
    outer.setPosition(10, 10);
    outer.setScale(0.5);
    auto& inner = outer.addChild(std::make_unique<Quad>(20, 20));
    inner.setPosition(20, 0);
    inner.setScaleX(-1);  // mirrored: runs leftwards from its x
    // In outer the quad covers x from 0 to 20; halving and adding 10 gives 10 to 20. The width
    // stays positive despite the negative scale.
    expectNear(inner.bounds(&root), {10, 10, 10, 10});
    expectNear(inner.bounds(&outer), {0, 0, 20, 20});
    expectNear(inner.transformationTo(&inner).map({3, 4}), {3, 4});
    expectNear(root.bounds(&root), {10, 10, 10, 10});
}

TEST(Bounds, ContainersUniteTheirChildrenAndClipToTheirRectangle) {
    Container c;
    // With no children there is nothing to unite, and the result is a zero rectangle.
    EXPECT_EQ(c.bounds(&c), (Rect{0, 0, 0, 0}));
    c.addChild(std::make_unique<Quad>(10, 10)).setPosition(-5, 0);
    c.addChild(std::make_unique<Quad>(10, 30)).setPosition(20, 5);
    // The quads span x -5 to 5 and 20 to 30, y 0 to 10 and 5 to 35, so the union also covers the
    // gap between them.
    expectNear(c.bounds(&c), {-5, 0, 35, 35});
    c.setClipRect(Rect{0, 0, 25, 25});
    // The clip cuts the union on the left, right and bottom; it does not replace it.
    expectNear(c.bounds(&c), {0, 0, 25, 25});
}

TEST(Sizes, ContainersScaleAndSizedNodesResize) {
    Container c;
    c.addChild(std::make_unique<Quad>(50, 10));
    // A container has no size of its own, so the width is reached by scale: 100 / 50 = 2.
    c.setWidth(100);
    EXPECT_DOUBLE_EQ(c.scaleX(), 2);
    EXPECT_DOUBLE_EQ(c.width(), 100);

    Quad q(10, 10);
    q.setScaleX(2);
    // A quad keeps its scale and changes its own size instead: 60 / 2 = 30.
    q.setWidth(60);
    EXPECT_DOUBLE_EQ(q.scaleX(), 2);
    EXPECT_DOUBLE_EQ(q.intrinsicWidth(), 30);
    EXPECT_DOUBLE_EQ(q.width(), 60);
}

// Hit testing through a small fixture: a back quad, a front quad, each at (0,0) 100x100.
struct HitTest : ::testing::Test {
    // The references below are filled by adding to root, so root must be declared first. Later
    // children lie on top, which puts front above back.
    Container root;
    Quad& back = root.addChild(std::make_unique<Quad>(100, 100));
    Container& holder = root.addChild(std::make_unique<Container>());
    Quad& front = holder.addChild(std::make_unique<Quad>(100, 100));
};

TEST_F(HitTest, TopmostTouchableVisibleNodeWins) {
    EXPECT_EQ(root.hitTest({50, 50}), &front);
    front.setTouchable(false);
    EXPECT_EQ(root.hitTest({50, 50}), &back);
    front.setTouchable(true);
    front.setVisible(false);
    EXPECT_EQ(root.hitTest({50, 50}), &back);
    front.setVisible(true);
    // front is touchable and visible again by now, so the parent's flag alone lets the touch
    // through to back.
    holder.setTouchable(false);  // a whole subtree
    EXPECT_EQ(root.hitTest({50, 50}), &back);
    EXPECT_EQ(root.hitTest({150, 50}), nullptr);
    EXPECT_EQ(root.hitTest({100, 50}), nullptr);  // right edge is outside
}

TEST_F(HitTest, ClipRectanglesAndShapeMasksCutTouches) {
    holder.setClipRect(Rect{0, 0, 50, 50});
    EXPECT_EQ(root.hitTest({25, 25}), &front);
    EXPECT_EQ(root.hitTest({75, 75}), &back);
    // The clip is lifted first so that the circle alone decides the next results.
    holder.setClipRect(std::nullopt);
    holder.setShapeMask(ShapeMask::circle(50, 50, 50));
    EXPECT_EQ(root.hitTest({50, 50}), &front);
    EXPECT_EQ(root.hitTest({5, 5}), &back);  // inside the square, outside the circle
    // 49 units below the centre, just within the radius of 50.
    EXPECT_EQ(root.hitTest({50, 99}), &front);
}

TEST_F(HitTest, MaskNodesCountTheirShapeEvenWhenNotTouchable) {
    auto mask = std::make_unique<Quad>(40, 40);
    mask->setPosition(60, 60);
    mask->setTouchable(false);
    // Kept because ownership moves to front, and the test moves the mask afterwards.
    Quad& maskRef = *mask;
    front.setMaskNode(std::move(mask), 0.5);
    // The mask covers 60 to 100 both ways in front's space, so (70, 70) is kept and (30, 30) falls
    // through to back.
    EXPECT_EQ(root.hitTest({70, 70}), &front);
    EXPECT_EQ(root.hitTest({30, 30}), &back);
    maskRef.setX(0);  // moving the mask changes the front quad
    EXPECT_EQ(root.hitTest({10, 70}), &front);
}

TEST(HitTestMesh, OnlyInsideTheTriangles) {
    // The slanted edge runs where x + y = 100. (90, 90) lies in the bounding box but beyond that
    // edge, so testing the box alone would wrongly hit.
    Mesh tri({{0, 0, 0, 0}, {100, 0, 1, 0}, {0, 100, 0, 1}}, {0, 1, 2});
    EXPECT_EQ(tri.hitTest({10, 10}), &tri);
    EXPECT_EQ(tri.hitTest({90, 90}), nullptr);
    // Index 1 has no vertex in a list of one, and the call must throw.
    EXPECT_THROW(tri.setVertices({{0, 0, 0, 0}}, {0, 0, 1}), std::invalid_argument);
}

TEST(Revisions, ChangesBubbleUpAndPlacementIsNotContent) {
    Container root;
    auto& child = root.addChild(std::make_unique<Quad>(10, 10));
    const auto rootContent = root.contentRevision();
    root.setX(5);
    EXPECT_EQ(root.contentRevision(), rootContent);  // moving a cached layer needs no redraw of it
    // The same change made to a child alters what root draws, so root's revision has to rise.
    child.setX(5);
    EXPECT_GT(root.contentRevision(), rootContent);
}

}  // namespace
}  // namespace qx::scene
