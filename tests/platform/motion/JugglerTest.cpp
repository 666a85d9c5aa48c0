/*
 * Steps a Juggler with a manual clock and checks what its tweens and delayed calls do to plain
 * doubles and scene nodes. Nothing moves between calls to advance(), so a test sets up its tweens,
 * lets simulated time pass and then reads the values. The fixture's tests share a clock, a juggler
 * and a node, while the parameterised suites build their own to start fresh or to choose the frame
 * length. Durations and delays are in seconds and the clock is in milliseconds, so a tween of 0.05
 * ends at 50.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/motion/Juggler.h"
#include "platform/motion/NodeProperties.h"
#include "platform/runtime/ManualRuntime.h"
#include "platform/scene/Container.h"

namespace qx::motion {
namespace {

// Frames every 10 ms, so times land on round numbers.
struct JugglerTest : ::testing::Test {
    // Declared before the juggler, which is built on it, and therefore destroyed after it.
    runtime::ManualRuntime rt{10};
    std::unique_ptr<Juggler> juggler = std::make_unique<Juggler>(rt);
    scene::Container node;
};

// --- Changes from inside callbacks come first: they are what breaks managers.

TEST_F(JugglerTest, TweenAddedFromACallbackStartsOnTheNextAdvance) {
    double a = 0, b = 0;
    // Five frames of 10 ms finish this tween, so its completion runs on the last frame of
    // advance(50). The nested tween then counts from there: one more frame is 10 of its 100 ms,
    // which gives 10 out of 100.
    juggler->tween(&a, 0.05)->to(props::value(a), 1).onComplete([&] {
        juggler->tween(&b, 0.1)->to(props::value(b), 100);
    });
    rt.advance(50);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);  // added during the advance: not moved yet
    rt.advance(10);
    EXPECT_NEAR(b, 10, 1e-9);
}

TEST_F(JugglerTest, RemovingOtherTweensFromACallbackStopsThemAtOnce) {
    double a = 0, b = 0;
    bool bCompleted = false;
    // This tween must be created before the one on b, because its completion has to run first on
    // the shared frame at 10 ms. With the order swapped, b would already have moved to 50, half of
    // its 20 ms run.
    juggler->tween(&a, 0.01)->to(props::value(a), 1).onComplete([&] { juggler->killTweensOf(&b); });
    auto tb = juggler->tween(&b, 0.02);
    tb->to(props::value(b), 100).onComplete([&] { bCompleted = true; });
    rt.advance(10);
    EXPECT_EQ(b, 0);  // killed before its turn in the same advance
    rt.advance(100);
    EXPECT_EQ(b, 0);
    EXPECT_FALSE(bCompleted);
    EXPECT_EQ(juggler->size(), 0u);
}

TEST_F(JugglerTest, KillingItselfInsideUpdateIsSafe) {
    double a = 0;
    int updates = 0;
    // Held by name so that the callback can reach the tween, and so that isKilled() can still be
    // asked once the juggler has let go of it.
    std::shared_ptr<Tween> t = juggler->tween(&a, 1);
    t->to(props::value(a), 100).onUpdate([&] {
        ++updates;
        t->kill();
    });
    rt.advance(100);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(t->isKilled());
    EXPECT_EQ(juggler->size(), 0u);
}

TEST_F(JugglerTest, DestroyingTheJugglerFromACallbackIsSafe) {
    double a = 0, b = 0;
    // The juggler is destroyed while its own advance is still on the call stack, and four more
    // frames of advance(50) follow without it. The tween on b is due on the same frame; its final
    // value is left open.
    juggler->tween(&a, 0.01)->to(props::value(a), 1).onComplete([&] { juggler.reset(); });
    juggler->tween(&b, 0.01)->to(props::value(b), 1);
    rt.advance(50);
    EXPECT_EQ(juggler, nullptr);
    EXPECT_EQ(a, 1);
}

TEST_F(JugglerTest, DisposingTheTargetInACallbackAndKillingItsTweens) {
    auto owner = std::make_unique<scene::Container>();
    // Outlives the node it points at, so after the advance it serves only as a key to ask about,
    // never as a node to read.
    scene::Node* raw = owner.get();
    juggler->tween(raw, 0.5)->to(props::x(*raw), 10);
    juggler->delayedCall(0.02, [&] {
        juggler->killTweensOf(raw);  // what dispose() does
        owner.reset();
    });
    rt.advance(1000);  // the tween of the dead node never runs again
    EXPECT_EQ(owner, nullptr);
    EXPECT_FALSE(juggler->hasTweensOf(raw));
}

// --- Values at chosen times

struct TimedValue {
    Ease ease;
    std::int64_t ms;
    // Where x stands after ms on a run from 0 to 200 that lasts one second.
    double expected;
};

class TweenValues : public ::testing::TestWithParam<TimedValue> {};

TEST_P(TweenValues, FollowTheEasing) {
    runtime::ManualRuntime rt(10);
    Juggler juggler(rt);
    scene::Container node;
    juggler.tween(&node, 1.0)->to(props::x(node), 200).ease(GetParam().ease);
    rt.advance(GetParam().ms);
    EXPECT_NEAR(node.x(), GetParam().expected, 1e-6);
}

// Half way, QuadOut gives 1 - 0.5^2 = 0.75, so 150, and CubicOut gives 1 - 0.5^3 = 0.875, so 175.
// BackIn dips below its start, so eased values must not be clamped to the range between the ends.
// The 1500 ms row checks that the end value holds after the tween is over.
INSTANTIATE_TEST_SUITE_P(
    Table, TweenValues,
    ::testing::Values(TimedValue{Ease::Linear, 0, 0}, TimedValue{Ease::Linear, 250, 50},
                      TimedValue{Ease::Linear, 500, 100}, TimedValue{Ease::Linear, 1000, 200},
                      TimedValue{Ease::Linear, 1500, 200}, TimedValue{Ease::QuadOut, 500, 150},
                      TimedValue{Ease::QuadIn, 500, 50}, TimedValue{Ease::CubicOut, 500, 175},
                      TimedValue{Ease::BackIn, 500, -17.5395}, TimedValue{Ease::BounceOut, 500, 153.125}));

// A tween is placed by the time it has run, not by frame times added up: on every
// frame it holds exactly elapsed / duration, and it ends on the first frame at or
// after its end, whatever the frame length.
class FrameLengths : public ::testing::TestWithParam<std::int64_t> {};

TEST_P(FrameLengths, EveryFrameSeesElapsedOverDurationAndTheEndComesOnItsFrame) {
    const std::int64_t frame = GetParam();
    runtime::ManualRuntime rt(frame);
    Juggler juggler(rt);
    double value = 0;
    std::int64_t firstWrong = -1, completedAt = -1;
    juggler.tween(&value, 20)
        ->to(props::value(value), 1)
        .onUpdate([&] {
            const std::int64_t t = rt.millisecondsSinceStart();
            const double expected = t >= 20000 ? 1.0 : static_cast<double>(t) / 20000;
            // Compared without a tolerance: the tween has to arrive at the very same double as t /
            // 20000. Only the first miss is kept, and -1 can stand for none because times are not
            // negative.
            if (value != expected && firstWrong < 0) {
                firstWrong = t;
            }
        })
        .onComplete([&] { completedAt = rt.millisecondsSinceStart(); });
    rt.advance(21000);
    EXPECT_EQ(firstWrong, -1) << "first off at " << firstWrong << " ms";
    // Integer division rounds the end up to a whole frame. With 7 ms frames, 20006 / 7 is 2858,
    // and 2858 * 7 = 20006. The latest end in the table is 20031, for 33 ms frames, so 21000 ms
    // covers them all.
    EXPECT_EQ(completedAt, (20000 + frame - 1) / frame * frame);
}

INSTANTIATE_TEST_SUITE_P(Frames, FrameLengths, ::testing::Values(7, 10, 16, 17, 33));

TEST_F(JugglerTest, FromToAppliesAtOnceAndHoldsDuringTheDelay) {
    // A value that fromTo() has to overwrite at once; a start read from the node would leave 5
    // here.
    node.setX(5);
    auto t = juggler->tween(&node, 0.1);
    t->fromTo(props::x(node), 50, 150).fromTo(props::alpha(node), 0, 1).delay(0.2);
    EXPECT_EQ(node.x(), 50);
    EXPECT_EQ(node.alpha(), 0);
    rt.advance(150);
    EXPECT_EQ(node.x(), 50);
    rt.advance(100);  // 50 ms into the run
    EXPECT_NEAR(node.x(), 100, 1e-9);
    EXPECT_NEAR(node.alpha(), 0.5, 1e-9);
}

TEST_F(JugglerTest, ToReadsItsStartWhenTheDelayEnds) {
    bool started = false;
    // The start is read at 100 ms, when x is already 60, so half of the run gives 60 + 40 / 2 =
    // 80. Read at creation, it would have been 0 and the result 50.
    juggler->tween(&node, 0.1)->to(props::x(node), 100).delay(0.1).onStart([&] { started = true; });
    rt.advance(50);
    node.setX(60);  // changed during the delay
    EXPECT_FALSE(started);
    rt.advance(100);  // start at 100 ms, 50 ms in
    EXPECT_TRUE(started);
    EXPECT_NEAR(node.x(), 80, 1e-9);
}

TEST_F(JugglerTest, RepeatWithReverseGoesBackAndForth) {
    int repeats = 0, completes = 0;
    juggler->tween(&node, 0.1)
        ->to(props::x(node), 100)
        .repeat(2)
        .reverse()
        .onRepeat([&] { ++repeats; })
        .onComplete([&] { ++completes; });
    // Each first number is a step from the row before, not an absolute time. repeat(2) adds two
    // runs to the first, so the whole takes 300 ms: up to 100, back down to 0 at 200 ms, and up
    // again.
    const std::vector<std::pair<std::int64_t, double>> table = {{50, 50}, {50, 100}, {50, 50},
                                                                {30, 20}, {70, 50},  {50, 100}};
    for (auto [ms, x] : table) {
        rt.advance(ms);
        EXPECT_NEAR(node.x(), x, 1e-9) << "after " << rt.millisecondsSinceStart() << " ms";
    }
    EXPECT_EQ(repeats, 2);
    EXPECT_EQ(completes, 1);
}

TEST_F(JugglerTest, LaterTweenTakesThePropertyOver) {
    bool firstCompleted = false;
    auto first = juggler->tween(&node, 1.0);
    first->to(props::x(node), 100).to(props::y(node), 100).onComplete([&] { firstCompleted = true; });
    rt.advance(500);
    auto second = juggler->tween(&node, 0.5);
    // Ownership goes by property, not by node: x is taken at 50 and led to 0, while the first
    // tween keeps y and still completes.
    second->to(props::x(node), 0);
    rt.advance(500);
    EXPECT_NEAR(node.x(), 0, 1e-9);    // the second one owns x
    EXPECT_NEAR(node.y(), 100, 1e-9);  // the first still drives y
    EXPECT_TRUE(firstCompleted);

    // A tween left with nothing to drive is killed, without its completion.
    bool thirdCompleted = false;
    auto third = juggler->tween(&node, 1.0);
    third->to(props::x(node), 50).onComplete([&] { thirdCompleted = true; });
    rt.advance(100);
    juggler->tween(&node, 0.1)->to(props::x(node), -10);
    rt.advance(200);
    EXPECT_TRUE(third->isKilled());
    EXPECT_FALSE(thirdCompleted);
    EXPECT_NEAR(node.x(), -10, 1e-9);
}

TEST_F(JugglerTest, KilledTweenStopsWhereItIsAndReplayStartsFromTheFirstRun) {
    int starts = 0, completes = 0;
    auto t = juggler->tween(&node, 0.2);
    t->to(props::scaleX(node), 0.1).delay(0.1).onStart([&] { ++starts; }).onComplete([&] { ++completes; });
    rt.advance(200);  // half way
    t->kill();
    const double where = node.scaleX();
    rt.advance(500);
    // 100 ms of delay leave 100 of the 200 ms run: 1 + 0.5 * (0.1 - 1) = 0.55.
    EXPECT_NEAR(where, 0.55, 1e-9);
    EXPECT_EQ(node.scaleX(), where);
    EXPECT_EQ(completes, 0);

    node.setScaleX(3);  // replay ignores the current value and the delay
    juggler->replay(t);
    // The start recorded by the first run, written back by replay() itself before a frame passes.
    EXPECT_EQ(node.scaleX(), 1);
    rt.advance(100);
    EXPECT_NEAR(node.scaleX(), 0.55, 1e-9);
    rt.advance(100);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(completes, 1);
}

TEST_F(JugglerTest, KillByTargetAndByGroup) {
    scene::Container other;
    juggler->tween(&node, 1)->to(props::x(node), 100).group("chips");
    juggler->tween(&other, 1)->to(props::x(other), 100).group("chips");
    juggler->tween(&other, 1)->to(props::y(other), 100);
    // The last argument ties the call to the node, so killTweensOf() takes it along with the
    // tweens.
    juggler->delayedCall(
        0.5, [] { FAIL() << "killed with its target"; }, &node);
    juggler->killTweensOf(&node);
    EXPECT_FALSE(juggler->hasTweensOf(&node));
    // Of four entries, the tween and the call on node are gone. The group then takes x of other,
    // and its y, which has no group, runs on.
    EXPECT_EQ(juggler->size(), 2u);
    juggler->killGroup("chips");
    EXPECT_EQ(juggler->size(), 1u);
    rt.advance(1000);
    EXPECT_EQ(node.x(), 0);
    EXPECT_EQ(other.x(), 0);
    EXPECT_NEAR(other.y(), 100, 1e-9);
}

TEST_F(JugglerTest, DelayedCallsFireOnTimeRepeatAndCanBeKilled) {
    std::vector<std::int64_t> at;
    auto call = juggler->delayedCall(0.05, [&] { at.push_back(rt.millisecondsSinceStart()); });
    // Two repeats after the first call make three in all, 50 ms apart.
    call->repeat(2);
    auto killed = juggler->delayedCall(0.03, [] { FAIL(); });
    killed->kill();
    rt.advance(400);
    EXPECT_EQ(at, (std::vector<std::int64_t>{50, 100, 150}));
}

TEST_F(JugglerTest, FinishAllJumpsToTheEndsAndDropsDelayedCalls) {
    bool completed = false, called = false;
    juggler->tween(&node, 2)->to(props::x(node), 40).onComplete([&] { completed = true; });
    juggler->delayedCall(1, [&] { called = true; });
    rt.advance(100);
    // At 100 ms x is only at 2 of 40. Tweens get their end value and their completion here, while
    // the delayed call is dropped without being run.
    juggler->finishAll();
    EXPECT_EQ(node.x(), 40);
    EXPECT_TRUE(completed);
    rt.advance(2000);
    EXPECT_FALSE(called);
    EXPECT_EQ(juggler->size(), 0u);
}

}  // namespace
}  // namespace qx::motion
