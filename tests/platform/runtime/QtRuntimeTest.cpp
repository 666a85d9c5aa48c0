#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/runtime/qt/QtRuntime.h"

namespace qx::runtime {
namespace {

TEST(QtRuntime, RunsTimersPostsAndFramesOnTheQtLoop) {
    int argc = 1;
    char name[] = "runtime_test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    QtRuntime rt(5);

    std::vector<std::string> log;
    int frames = 0;
    rt.frame().connect([&](std::int64_t) { ++frames; });
    rt.post([&] { log.push_back("posted"); });
    TimerId cleared = rt.setTimeout(5, [&] { log.push_back("cleared"); });
    rt.clearTimer(cleared);
    int ticks = 0;
    TimerId interval = kNoTimer;
    interval = rt.setInterval(5, [&] {
        if (++ticks == 3) {
            rt.clearTimer(interval);
            log.push_back("interval");
        }
    });
    rt.setTimeout(60, [&] {
        log.push_back("timeout");
        rt.exit(7);
    });
    const auto start = rt.millisecondsSinceStart();

    EXPECT_EQ(rt.run(), 7);
    EXPECT_EQ(log, (std::vector<std::string>{"posted", "interval", "timeout"}));
    EXPECT_GE(rt.millisecondsSinceStart() - start, 55);
    EXPECT_GT(frames, 0);
    EXPECT_EQ(rt.platform().platform, Platform::Desktop);
    EXPECT_FALSE(rt.storagePath(StorageLocation::Data).empty());
}

}  // namespace
}  // namespace qx::runtime
