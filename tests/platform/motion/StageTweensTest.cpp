/*
 * Checks how tweens follow the life of the scene nodes they drive. A node that leaves the stage
 * pauses its tweens, and one that is destroyed takes them with it. The juggler learns of both
 * through signals on the node, so some tests also look for listeners left behind. The fixture owns
 * the tree through the stage, and taking the panel off moves the quad below it too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "platform/motion/Juggler.h"
#include "platform/motion/NodeProperties.h"
#include "platform/runtime/ManualRuntime.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Stage.h"

namespace qx::motion {
namespace {

// Frames every 10 ms; a panel on the stage holding a quad.
struct StageTweens : ::testing::Test {
    runtime::ManualRuntime rt{10};
    std::unique_ptr<Juggler> juggler = std::make_unique<Juggler>(rt);
    // Owns the tree that panel and quad point into, so it has to be declared before them. It also
    // comes after the juggler, so at teardown the nodes go while the juggler still exists.
    std::unique_ptr<scene::Stage> stage = std::make_unique<scene::Stage>();
    scene::Container* panel = &stage->addChild(std::make_unique<scene::Container>());
    scene::Quad* quad = &panel->addChild(std::make_unique<scene::Quad>(1, 1));

    // Ownership passes to the caller: dropping the result destroys the panel together with the
    // quad.
    std::unique_ptr<scene::Node> takePanelOff() { return stage->removeChild(*panel); }
};

TEST_F(StageTweens, NodeThatLeavesTheStagePausesItsTweensUntilItComesBack) {
    int calls = 0;
    auto own = juggler->tween(panel, 0.1);
    own->to(props::x(*panel), 100);
    juggler->tween(quad, 0.1)->to(props::y(*quad), 100);  // a node below it leaves too
    juggler->delayedCall(
        0.08, [&] { ++calls; }, panel);
    rt.advance(50);
    auto away = takePanelOff();
    EXPECT_TRUE(own->isPausedOffStage());
    rt.advance(500);
    EXPECT_EQ(panel->x(), 50);
    EXPECT_EQ(quad->y(), 50);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(juggler->hasTweensOf(panel));

    stage->addChild(std::move(away));
    // The 500 ms off the stage do not count. The tweens go on from 50 ms, so x reaches 80, and the
    // call due at 80 ms has just its last 30 ms to wait.
    rt.advance(30);
    EXPECT_EQ(panel->x(), 80);
    EXPECT_EQ(calls, 1);
    rt.advance(20);
    EXPECT_EQ(quad->y(), 100);
    EXPECT_TRUE(own->isComplete());
    EXPECT_EQ(juggler->size(), 0u);
}

TEST_F(StageTweens, TweenMadeOnANodeOffTheStageRunsSoViewsCanBePrepared) {
    // Kept until the end of the test, because panel would dangle otherwise. Only leaving the stage
    // pauses a tween; being off it at creation does not.
    auto away = takePanelOff();
    juggler->tween(panel, 0.1)->fromTo(props::alpha(*panel), 0, 1);
    rt.advance(100);
    EXPECT_EQ(panel->alpha(), 1);
}

// Each way a tweened node can be destroyed: its tweens never run again (a setter on
// the dead node would trip the address sanitizer) and nothing keeps its address.
struct Death {
    const char* name;
    std::function<void(StageTweens&)> kill;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const Death& c, std::ostream* os) {
    *os << c.name;
}

class StageTweenDeaths : public StageTweens, public ::testing::WithParamInterface<Death> {};

TEST_P(StageTweenDeaths, DropTheTweensOfTheDestroyedNode) {
    int updates = 0, completions = 0;
    auto t = juggler->tween(quad, 1.0);
    t->to(props::x(*quad), 100).onUpdate([&] { ++updates; }).onComplete([&] { ++completions; });
    juggler->delayedCall(
        0.5, [&] { ++completions; }, quad);
    rt.advance(100);
    const int before = updates;
    const scene::Node* dead = quad;
    GetParam().kill(*this);
    // Long enough to pass the ends of both the tween and the delayed call, so anything that
    // survived would show in completions.
    rt.advance(2000);
    EXPECT_LE(updates, before + 1);  // at most the update that destroyed it
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(t->isKilled());
    EXPECT_FALSE(juggler->hasTweensOf(dead));
    EXPECT_EQ(juggler->size(), 0u);
    juggler->add(t);  // a tween of a dead node is not taken again
    EXPECT_EQ(juggler->size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, StageTweenDeaths,
    ::testing::Values(Death{"RemovedFromItsParent", [](StageTweens& s) { s.quad->removeFromParent(); }},
                      Death{"AfterLeavingTheStage",
                            [](StageTweens& s) {
                                // The tweens are already paused when the node dies here, and
                                // paused ones have to be dropped as well.
                                auto away = s.takePanelOff();
                                s.rt.advance(100);
                                away.reset();
                            }},
                      Death{"WithTheStage", [](StageTweens& s) { s.stage.reset(); }},
                      Death{"FromAnUpdateOfItsTweens",
                            [](StageTweens& s) {
                                // This tween has no property to drive. Its update destroys the
                                // quad on the next frame, in the middle of the juggler's own
                                // advance.
                                s.juggler->tween(s.quad, 1.0)->onUpdate([&s] { s.quad->removeFromParent(); });
                            }}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(StageTweens, NodeWithoutTweensIsNoLongerWatched) {
    auto t = juggler->tween(quad, 0.05);
    t->to(props::x(*quad), 10);
    juggler->tween(quad, 0.2)->to(props::y(*quad), 10);
    EXPECT_FALSE(quad->destroying().empty());
    rt.advance(50);
    EXPECT_FALSE(quad->destroying().empty());  // one tween is left
    rt.advance(200);
    EXPECT_TRUE(quad->destroying().empty());
    EXPECT_TRUE(quad->removedFromStage().empty());

    // Moved to another juggler, the tween is watched by that one only.
    Juggler other(rt);
    auto moved = juggler->tween(quad, 1.0);
    // Resetting the first juggler must not take away the listeners the second one needs, or
    // leaving the stage would go unnoticed.
    other.add(moved);
    juggler.reset();
    auto away = takePanelOff();
    EXPECT_TRUE(moved->isPausedOffStage());
}

TEST_F(StageTweens, JugglerThatGoesFirstLeavesNothingOnTheNode) {
    juggler->tween(quad, 1.0)->to(props::x(*quad), 10);
    juggler.reset();
    EXPECT_TRUE(quad->destroying().empty());
    // Fires the node's signals after the juggler is gone; a listener left behind would call into a
    // destroyed object.
    quad->removeFromParent();
}

}  // namespace
}  // namespace qx::motion
