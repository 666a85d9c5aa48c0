#include "platform/runtime/ManualRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

    rt.advance(30);

    EXPECT_EQ(log, (std::vector<std::string>{"t5@5", "t10@10", "frame@10+10", "frame@20+10", "t25@25",
                                             "frame@30+10"}));
    EXPECT_EQ(rt.millisecondsSinceStart(), 30);
}

TEST(ManualRuntime, IntervalRepeatsUntilClearedEvenFromItsOwnCallback) {
    ManualRuntime rt;
    rt.setFramesEnabled(false);
    int calls = 0;
    TimerId id = kNoTimer;
    id = rt.setInterval(100, [&] {
        if (++calls == 3) {
            rt.clearTimer(id);
        }
    });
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

}  // namespace
}  // namespace qx::runtime
