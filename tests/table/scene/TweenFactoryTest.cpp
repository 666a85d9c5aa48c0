/*
 * Checks the tween maker against a clock that moves only when a test advances it, in frames of 10
 * ms. Tween durations and delays are in seconds but advance() takes milliseconds, so a delay of
 * 0.5 ends after advance(500). Values reached in mid-tween are compared with a tolerance, start
 * and end values exactly.
 */
#include <gtest/gtest.h>

#include "platform/motion/Juggler.h"
#include "platform/runtime/ManualRuntime.h"
#include "platform/scene/Quad.h"
#include "table/scene/animation/TweenFactory.h"

namespace qx::table::scene {
namespace {

// The juggler needs the runtime and the tween maker needs the juggler, hence this order. A fresh
// fixture is made for each test, so the previous tween maker is gone before the next one is built.
struct TweenFactoryTest : ::testing::Test {
    runtime::ManualRuntime runtime{10};
    motion::Juggler juggler{runtime};
    TweenFactory tweens{juggler};
    qx::scene::Quad node{10, 10};
};

TEST_F(TweenFactoryTest, FromToShowsItsStartValuesDuringTheDelay) {
    TweenVars from;
    from.x = 100;
    from.alpha = 0;
    TweenVars to;
    to.x = 200;
    to.alpha = 1;
    to.delay = 0.5;
    to.ease = motion::Ease::Linear;
    tweens.fromTo(node, 1, from, to);
    EXPECT_EQ(node.x(), 100);
    EXPECT_EQ(node.alpha(), 0);
    runtime.advance(490);
    EXPECT_EQ(node.x(), 100);
    // 490 + 510 = 1000 ms, less the delay of 500, is half of the one-second tween: 100 + 100 * 0.5
    // = 150. One frame moves x by 1, which the tolerance of 1.5 covers.
    runtime.advance(510);
    EXPECT_NEAR(node.x(), 150, 1.5);
    runtime.advance(500);
    EXPECT_EQ(node.x(), 200);
    EXPECT_EQ(node.alpha(), 1);
}

TEST_F(TweenFactoryTest, ToStartsFromWhatTheTargetHoldsAfterTheDelayWithQuadraticEaseOut) {
    TweenVars vars;
    vars.x = 100;
    vars.delay = 0.2;
    tweens.tweenTo(node, 1, vars);
    runtime.advance(100);
    node.setX(50);  // moved meanwhile: the tween starts from here
    // 100 + 600 = 700 ms, less the delay of 200, is half of the tween. No ease is set here, so
    // this also fixes the default one.
    runtime.advance(600);
    // Half way, the ease-out has covered three quarters.
    EXPECT_NEAR(node.x(), 50 + 50 * 0.75, 1.5);
    runtime.advance(600);
    EXPECT_EQ(node.x(), 100);
}

TEST_F(TweenFactoryTest, AKilledTweenStopsWhereItIsAndAReplayRunsAgainFromTheFirstStart) {
    int starts = 0, completions = 0;
    TweenVars vars;
    vars.scaleX = 0;
    vars.delay = 0.3;
    vars.ease = motion::Ease::Linear;
    vars.onStart = [&] { ++starts; };
    vars.onComplete = [&] { ++completions; };
    auto tween = tweens.tweenTo(node, 0.4, vars);
    // 500 ms less the delay of 300 leaves 200 of 400 ms, so the scale has gone from 1 to about
    // 0.5.
    runtime.advance(500);
    const double stopped = node.scaleX();
    EXPECT_NEAR(stopped, 0.5, 0.05);
    tween->kill();
    runtime.advance(1000);
    EXPECT_EQ(node.scaleX(), stopped);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completions, 0);

    // The replay calls onStart again, which makes two starts, but only this second run reaches its
    // end and counts as a completion.
    tweens.replay(tween);
    EXPECT_EQ(node.scaleX(), 1);  // the start value of the first run, at once
    runtime.advance(200);         // no delay this time
    EXPECT_NEAR(node.scaleX(), 0.5, 0.05);
    runtime.advance(200);
    EXPECT_EQ(node.scaleX(), 0);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenFactoryTest, DelayedCallsAreCancelledByTheirKeyOnly) {
    int a = 0, b = 0;
    // Both keys hold 0 and differ only by address, so the calls must be matched by the pointer and
    // not by the value behind it.
    const int keyA = 0, keyB = 0;
    tweens.delayedCall(
        0.5, [&] { ++a; }, &keyA);
    tweens.delayedCall(
        0.7, [&] { ++a; }, &keyA);
    tweens.delayedCall(
        0.5, [&] { ++b; }, &keyB);
    runtime.advance(100);
    // Neither call of key A is due yet at 100 ms, so a single kill has to remove both. The next
    // 1000 ms pass both of their times, 500 and 700 ms.
    tweens.killDelayedCall(&keyA);
    runtime.advance(1000);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST_F(TweenFactoryTest, ALaterTweenTakesAPropertyOver) {
    TweenVars first;
    first.x = 100;
    first.ease = motion::Ease::Linear;
    tweens.tweenTo(node, 1, first);
    // The first tween is at about 50 here and would reach 100 at the moment the second one reaches
    // 0. If it still wrote x, the end value could be wrong.
    runtime.advance(500);
    TweenVars second;
    second.x = 0;
    second.ease = motion::Ease::Linear;
    tweens.tweenTo(node, 0.5, second);
    runtime.advance(1000);
    EXPECT_EQ(node.x(), 0);
}

TEST_F(TweenFactoryTest, OnlyOneTweenMakerLivesAtATime) {
    EXPECT_EQ(TweenFactory::getInstance(), &tweens);
    // The constructor throws while another maker lives, and the failed attempt must leave the
    // registered instance as it was.
    try {
        TweenFactory second(juggler);
        FAIL() << "a second tween maker was made";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Singleton... use getInstance()");
    }
    EXPECT_EQ(TweenFactory::getInstance(), &tweens);
}

}  // namespace
}  // namespace qx::table::scene
