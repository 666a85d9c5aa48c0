/*
 * Checks a runtime whose clock the test moves by hand, so times and callback order can be compared
 * exactly and without waiting. Callbacks are registered first; advance or runPending then runs
 * those that are due, and the lambdas record what they saw in locals that the expectations read.
 * The later tests arm each kind of callback source in turn with a callback that throws once, then
 * check where the error goes and that the neighbouring callbacks still run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/Boundary.h"
#include "platform/runtime/ManualRuntime.h"

namespace qx::runtime {
namespace {

TEST(ManualRuntime, FiresTimersAndFramesInTimeOrder) {
    ManualRuntime rt(10);
    std::vector<std::string> log;
    rt.frame().connect([&](std::int64_t elapsed) {
        log.push_back("frame@" + std::to_string(rt.millisecondsSinceStart()) + "+" + std::to_string(elapsed));
    });
    rt.setTimeout(25, [&] { log.push_back("t25@" + std::to_string(rt.millisecondsSinceStart())); });
    rt.setTimeout(5, [&] { log.push_back("t5@" + std::to_string(rt.millisecondsSinceStart())); });
    rt.setTimeout(10, [&] { log.push_back("t10@" + std::to_string(rt.millisecondsSinceStart())); });

    // The end of the range is included, so the frame at 30 still fires. Timers run by due time,
    // not in the order they were set. At 10 a timer and a frame fall due together, and the timer
    // goes first.
    rt.advance(30);

    EXPECT_EQ(log, (std::vector<std::string>{"t5@5", "t10@10", "frame@10+10", "frame@20+10", "t25@25",
                                             "frame@30+10"}));
    EXPECT_EQ(rt.millisecondsSinceStart(), 30);
}

TEST(ManualRuntime, IntervalRepeatsUntilClearedEvenFromItsOwnCallback) {
    ManualRuntime rt;
    rt.setFramesEnabled(false);
    int calls = 0;
    // Captured by reference, because the callback needs a value that is known only after
    // setInterval has returned.
    TimerId id = kNoTimer;
    id = rt.setInterval(100, [&] {
        if (++calls == 3) {
            rt.clearTimer(id);
        }
    });
    // 1000 has room for ten ticks. Clearing at the third, at 300, must stop the other seven and
    // leave no timer entry behind.
    rt.advance(1000);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(rt.pendingTimers(), 0u);
}

TEST(ManualRuntime, TimerSetInsideACallbackFiresInTheSameAdvanceWhenDue) {
    ManualRuntime rt;
    rt.setFramesEnabled(false);
    std::vector<std::int64_t> at;
    rt.setTimeout(10, [&] {
        at.push_back(rt.millisecondsSinceStart());
        // Delays count from the callback's own time, 10, not from the end of the advance: 0 is due
        // at 10 and 15 is due at 25. So the first fires within advance(20) and the second needs 5
        // more.
        rt.setTimeout(0, [&] { at.push_back(rt.millisecondsSinceStart()); });
        rt.setTimeout(15, [&] { at.push_back(rt.millisecondsSinceStart()); });
    });
    rt.advance(20);
    EXPECT_EQ(at, (std::vector<std::int64_t>{10, 10}));
    rt.advance(5);
    EXPECT_EQ(at, (std::vector<std::int64_t>{10, 10, 25}));
}

TEST(ManualRuntime, PostedCallbacksRunBeforeLaterTimersAndNotInsidePost) {
    ManualRuntime rt;
    std::vector<int> order;
    // Set before the post, so the result 1, 2 shows the posted callback overtaking a timer that is
    // already due.
    rt.setTimeout(0, [&] { order.push_back(2); });
    rt.post([&] { order.push_back(1); });
    EXPECT_TRUE(order.empty());
    rt.runPending();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(ManualRuntime, ScopedTimerClearsOnDestruction) {
    ManualRuntime rt;
    int calls = 0;
    {
        // The scope ends at time 0, before the timer is due at 10. Had the destructor left it
        // pending, the advance to 20 would count one call.
        ScopedTimer timer(rt, rt.setTimeout(10, [&] { ++calls; }));
        EXPECT_TRUE(timer.active());
    }
    rt.advance(20);
    EXPECT_EQ(calls, 0);
}

TEST(ManualRuntime, DeactivationStopsFramesAndActivationResumesThem) {
    ManualRuntime rt(10);
    std::vector<std::int64_t> frames;
    int activated = 0, deactivated = 0;
    rt.frame().connect([&](std::int64_t elapsed) { frames.push_back(elapsed); });
    rt.activated().connect([&] { ++activated; });
    rt.deactivated().connect([&] { ++deactivated; });

    rt.advance(20);
    rt.setActive(false);
    // The time spent inactive gives no frames and is not added to the next one, whose elapsed
    // value is 10 and not 110.
    rt.advance(100);
    EXPECT_EQ(frames.size(), 2u);
    rt.setActive(true);
    rt.advance(10);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{10, 10, 10}));
    EXPECT_EQ(activated, 1);
    EXPECT_EQ(deactivated, 1);
    EXPECT_TRUE(rt.isActive());
}

TEST(ManualRuntime, ReportsTheDesktopPlatformAndMovesTheWallClockWithTime) {
    ManualRuntime rt;
    EXPECT_EQ(rt.platform().platform, Platform::Desktop);
    rt.setWallClock(1'000'000);
    rt.advance(250);
    EXPECT_EQ(rt.wallClockMilliseconds(), 1'000'250);
    EXPECT_THROW(rt.advance(-1), std::invalid_argument);
}

// Each kind of callback the runtime calls, armed with one that throws the first time.
struct ThrowingSource {
    const char* name;
    // Registers the callback without running it, since the tests add its neighbours between arm
    // and fire.
    std::function<void(ManualRuntime&, std::function<void()>)> arm;
    std::function<void(ManualRuntime&)> fire;  // what makes the runtime call it
};

// The text is kept as a pointer, so it must outlive the callback, as a literal does.
std::function<void()> throwsOnce(const char* what) {
    // Shared: the runtime may copy the callback before each call.
    return [what, fired = std::make_shared<bool>(false)] {
        // The flag is set before the throw, since nothing after the throw runs. An interval
        // therefore throws at 5 and is quiet from 10 on.
        if (!*fired) {
            *fired = true;
            throw std::runtime_error(what);
        }
    };
}

std::vector<ThrowingSource> throwingSources() {
    // 20 is enough for each source fired this way: the timer and the interval are due at 5, and
    // frames at 10 and 20 with the period the tests use.
    auto advance = [](ManualRuntime& rt) { rt.advance(20); };
    return {
        {"timer", [](ManualRuntime& rt, std::function<void()> f) { rt.setTimeout(5, f); }, advance},
        {"interval", [](ManualRuntime& rt, std::function<void()> f) { rt.setInterval(5, f); }, advance},
        {"posted", [](ManualRuntime& rt, std::function<void()> f) { rt.post(f); }, advance},
        {"frame",
         [](ManualRuntime& rt, std::function<void()> f) { rt.frame().connect([f](std::int64_t) { f(); }); },
         advance},
        {"deactivation", [](ManualRuntime& rt, std::function<void()> f) { rt.deactivated().connect(f); },
         [](ManualRuntime& rt) { rt.setActive(false); }},
        {"back key", [](ManualRuntime& rt, std::function<void()> f) { rt.backKey().connect(f); },
         [](ManualRuntime& rt) { rt.pressBackKey(); }},
    };
}

TEST(ManualRuntime, WithAHandlerEveryCallbackThrowsIntoItAndTheRestStillRun) {
    for (const auto& source : throwingSources()) {
        SCOPED_TRACE(source.name);
        ManualRuntime rt(10);
        std::vector<std::string> errors;
        rt.setUncaughtErrorHandler([&](std::exception_ptr error) { errors.push_back(errorMessage(error)); });
        std::vector<std::string> ran;
        // Neighbours of each kind, made before and after the thrower.
        rt.frame().connect([&](std::int64_t) { ran.push_back("frame before"); });
        rt.deactivated().connect([&] { ran.push_back("deactivation before"); });
        rt.backKey().connect([&] { ran.push_back("back key before"); });
        source.arm(rt, throwsOnce("boom"));
        rt.frame().connect([&](std::int64_t) { ran.push_back("frame after"); });
        rt.deactivated().connect([&] { ran.push_back("deactivation after"); });
        rt.backKey().connect([&] { ran.push_back("back key after"); });
        rt.post([&] { ran.push_back("posted after"); });
        rt.setTimeout(5, [&] { ran.push_back("timer after"); });

        source.fire(rt);

        EXPECT_EQ(errors, std::vector<std::string>{"boom"});
        // The deactivation source leaves the runtime inactive, which would hold back frames. The
        // steps from here give each kind of notice another emission, and let the timer at 5 run
        // for the sources whose fire does not move time.
        rt.setActive(true);
        rt.advance(20);
        rt.setActive(false);
        rt.pressBackKey();
        auto count = [&](const char* what) { return std::count(ran.begin(), ran.end(), what); };
        // Every emission reached the listeners on both sides of the thrower.
        for (const char* notice : {"frame", "deactivation", "back key"}) {
            const std::string before = std::string(notice) + " before",
                              after = std::string(notice) + " after";
            EXPECT_GT(count(before.c_str()), 0) << notice;
            // Equal counts catch an emission cut short at the thrower: the listener before it
            // would be one ahead of the listener after it.
            EXPECT_EQ(count(before.c_str()), count(after.c_str())) << notice;
        }
        EXPECT_EQ(count("posted after"), 1);
        EXPECT_EQ(count("timer after"), 1);
        EXPECT_EQ(errors.size(), 1u) << "a source that threw once must not throw again";
    }
}

TEST(ManualRuntime, WithoutAHandlerTheErrorLeavesAdvanceAndNothingElseIsLost) {
    for (const auto& source : throwingSources()) {
        SCOPED_TRACE(source.name);
        ManualRuntime rt(10);
        std::vector<std::string> ran;
        source.arm(rt, throwsOnce("boom"));
        rt.frame().connect([&](std::int64_t) { ran.push_back("frame"); });
        rt.post([&] { ran.push_back("posted"); });
        rt.setTimeout(8, [&] { ran.push_back("timer"); });

        // Here the exception unwinds through the runtime in the middle of its work. With the timer
        // source it leaves at 5, while the timer at 8 is still waiting and has to survive for the
        // next advance.
        EXPECT_THROW(source.fire(rt), std::runtime_error);
        rt.setActive(true);
        EXPECT_NO_THROW(rt.advance(20));
        EXPECT_NE(std::find(ran.begin(), ran.end(), "frame"), ran.end());
        // Zero would mean the entry was lost with the throw, two that it was run again. Frames
        // repeat, so for them one or more is enough.
        EXPECT_EQ(std::count(ran.begin(), ran.end(), "posted"), 1);
        EXPECT_EQ(std::count(ran.begin(), ran.end(), "timer"), 1);
    }
}

TEST(ManualRuntime, AnEmptyHandlerGoesBackToRethrowing) {
    ManualRuntime rt;
    int reported = 0;
    rt.setUncaughtErrorHandler([&](std::exception_ptr) { ++reported; });
    rt.post([] { throw std::logic_error("first"); });
    rt.runPending();
    // With the handler removed, the second error leaves runPending and the count stays at 1.
    rt.setUncaughtErrorHandler({});
    rt.post([] { throw std::logic_error("second"); });
    EXPECT_THROW(rt.runPending(), std::logic_error);
    EXPECT_EQ(reported, 1);
}

}  // namespace
}  // namespace qx::runtime
