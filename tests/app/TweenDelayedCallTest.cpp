/*
 * Drives TweenDelayedCall on a Juggler over a hand-advanced runtime, so each test decides on which
 * frame a callback falls. Delays are given in seconds while the runtime advances in milliseconds:
 * 0.25 is due after advance(250). Callbacks append a word to a shared log, which shows what ran
 * and in which order, while pending() and juggler.size() show that finished, killed and orphaned
 * calls leave nothing behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/root/TweenDelayedCall.h"
#include "core/errors/ArgumentError.h"
#include "platform/motion/Juggler.h"
#include "platform/runtime/ManualRuntime.h"

namespace qx {
namespace {

// Frames every 10 ms, so delays land on whole frames.
struct TweenDelayedCallTest : ::testing::Test {
    runtime::ManualRuntime runtime{10};
    motion::Juggler juggler{runtime};
    // Held by pointer so that a test can destroy it while calls are pending. It is declared after
    // the juggler it refers to, so it is also destroyed before it.
    std::unique_ptr<TweenDelayedCall> calls = std::make_unique<TweenDelayedCall>(juggler);
    std::vector<std::string> log;

    auto note(std::string what) {
        return [this, what = std::move(what)] { log.push_back(what); };
    }
};

TEST_F(TweenDelayedCallTest, CallsOnceAfterTheDelayAndKillsByIdAndByOwner) {
    int owner = 0;
    calls->delayedCall(1.5, note("a"), &owner);
    calls->delayedCall(0.25, note("b"));
    const auto c = calls->delayedCall(2, note("c"));
    calls->delayedCall(3, note("d"), &owner);
    EXPECT_EQ(calls->pending(), 4u);

    runtime.advance(240);
    EXPECT_TRUE(log.empty());
    runtime.advance(10);
    EXPECT_EQ(log, std::vector<std::string>{"b"});
    calls->killDelayedCall(c);
    calls->killDelayedCall(c);  // twice is harmless
    // 240 + 10 + 1250 = 1500 ms, exactly the delay of "a".
    runtime.advance(1'250);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
    calls->killDelayedCalls(&owner);
    runtime.advance(5'000);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(calls->pending(), 0u);
    EXPECT_EQ(juggler.size(), 0u);
}

TEST_F(TweenDelayedCallTest, NoDelayMeansTheNextFrameNeverTheCallItself) {
    // Zero, negative, NaN and infinite delays are all treated as no delay.
    const double delays[] = {0, -1, std::nan(""), std::numeric_limits<double>::infinity()};
    for (double delay : delays) {
        calls->delayedCall(delay, note("now"));
    }
    EXPECT_TRUE(log.empty());
    runtime.advance(10);
    EXPECT_EQ(log.size(), 4u);
    EXPECT_THROW(calls->delayedCall(1, nullptr), ArgumentError);
}

TEST_F(TweenDelayedCallTest, WaitsWhileTheJugglerIsPaused) {
    calls->delayedCall(0.1, note("late"));
    runtime.advance(50);
    juggler.setPaused(true);  // the application went to the background
    runtime.advance(1'000);
    EXPECT_TRUE(log.empty());
    juggler.setPaused(false);
    // The paused second does not count: 50 + 40 = 90 ms leaves the call waiting, and 10 more reach
    // its 100.
    runtime.advance(40);
    EXPECT_TRUE(log.empty());
    runtime.advance(10);
    EXPECT_EQ(log, std::vector<std::string>{"late"});
}

TEST_F(TweenDelayedCallTest, CallbacksMayKillMakeCallsOrEndTheirOwner) {
    IDelayedCall::CallId doomed = 0;
    calls->delayedCall(0.1, [&] {
        log.push_back("first");
        // Captured by reference, because the id is assigned only after this callback is
        // registered.
        calls->killDelayedCall(doomed);                // due in this very frame
        calls->delayedCall(0, note("made by first"));  // waits for the next frame
    });
    doomed = calls->delayedCall(0.1, note("doomed"));
    calls->delayedCall(0.2, [&] {
        log.push_back("ender");
        // Destroys the object from inside its own callback; "after the end", due in the same
        // frame, must then not run.
        calls.reset();
    });
    calls->delayedCall(0.2, note("after the end"));
    runtime.advance(100);
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    runtime.advance(1'000);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "made by first", "ender"}));
    EXPECT_EQ(juggler.size(), 0u);
}

TEST_F(TweenDelayedCallTest, CallsEndWithTheirObjectOrWhenTheJugglerEndsThem) {
    int view = 0;
    calls->delayedCall(0.1, note("view"), &view);
    calls->delayedCall(0.1, note("other"));
    juggler.killTweensOf(&view);  // a view's dispose() ends its delayed calls as well
    EXPECT_EQ(calls->pending(), 1u);
    juggler.finishAll();  // going to the background drops delayed calls
    EXPECT_EQ(calls->pending(), 0u);

    calls->delayedCall(0.1, note("orphan"));
    calls.reset();
    runtime.advance(1'000);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(juggler.size(), 0u);
}

}  // namespace
}  // namespace qx
