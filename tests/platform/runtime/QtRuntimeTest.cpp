/*
 * Runs the Qt runtime on a real event loop and checks its callbacks, its handling of errors and
 * its active state. The loop tests register callbacks and call run, which blocks until a callback
 * calls exit; the exit code becomes the result of run. Time is real here, so the tests leave
 * margins and do not fix an order that depends on the loop. An error goes to the runtime's own
 * handler, then to a process-wide last resort, then to stderr.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/Boundary.h"
#include "platform/runtime/qt/QtRuntime.h"
#include "support/UncaughtErrors.h"

namespace qx::runtime {
namespace {

TEST(QtRuntime, RunsTimersPostsAndFramesOnTheQtLoop) {
    // Qt keeps a reference to argc and needs argv as long as the application exists, so both are
    // declared before app.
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
    // Three ticks of 5 ms take about 15, so 60 leaves the interval ample time to finish first and
    // keeps the log order stable.
    rt.setTimeout(60, [&] {
        log.push_back("timeout");
        rt.exit(7);
    });
    const auto start = rt.millisecondsSinceStart();

    EXPECT_EQ(rt.run(), 7);
    EXPECT_EQ(log, (std::vector<std::string>{"posted", "interval", "timeout"}));
    // start is read after the timeout was set, and a coarse Qt timer may fire slightly early, so
    // the bound is 55 and not 60.
    EXPECT_GE(rt.millisecondsSinceStart() - start, 55);
    EXPECT_GT(frames, 0);
    EXPECT_EQ(rt.platform().platform, Platform::Desktop);
    EXPECT_FALSE(rt.storagePath(StorageLocation::Data).empty());
}

class QtRuntimeBoundary : public ::testing::Test {
protected:
    // Throws what the first time it is called, then does nothing.
    static std::function<void()> throwsOnce(std::string what) {
        return [what, fired = std::make_shared<bool>(false)] {
            if (!*fired) {
                *fired = true;
                throw std::runtime_error(what);
            }
        };
    }

    // The order of these members matters: they are built from top to bottom and destroyed in
    // reverse. argc and argv outlive app, and rt is gone before app is.
    int argc = 1;
    char name[16] = "runtime_test";
    char* argv[2] = {name, nullptr};
    QCoreApplication app{argc, argv};
    QtRuntime rt{5};
};

TEST_F(QtRuntimeBoundary, ThrowsFromTimersPostsAndFramesReachTheHandlerAndTheLoopGoesOn) {
    std::vector<std::string> errors;
    rt.setUncaughtErrorHandler([&](std::exception_ptr error) { errors.push_back(errorMessage(error)); });
    rt.setTimeout(0, throwsOnce("timer"));
    rt.post(throwsOnce("posted"));
    const TimerId interval = rt.setInterval(5, throwsOnce("interval"));
    int intervalTicks = 0;
    const TimerId counter = rt.setInterval(5, [&] { ++intervalTicks; });
    int framesBefore = 0, framesAfter = 0;
    rt.frame().connect([&](std::int64_t) { ++framesBefore; });
    auto frameThrower = throwsOnce("frame");
    rt.frame().connect([frameThrower](std::int64_t) { frameThrower(); });
    rt.frame().connect([&](std::int64_t) { ++framesAfter; });
    bool posted = false;
    // Posted from a timer at 20 ms, well after the throwing post was queued, to show that posting
    // still works after an error.
    rt.setTimeout(20, [&] { rt.post([&] { posted = true; }); });
    // Done once each kind has run again after its throw; the guard gives up.
    const TimerId poll = rt.setInterval(5, [&] {
        if (posted && intervalTicks > 2 && framesBefore > 2) {
            rt.exit(3);
        }
    });
    // If the poll's condition is never met, the run ends with 1 and fails the check for 3 instead
    // of hanging.
    rt.setTimeout(10'000, [&] { rt.exit(1); });

    EXPECT_EQ(rt.run(), 3);
    // counter and poll refer to locals of this body, while rt belongs to the fixture and lives
    // longer.
    rt.clearTimer(interval);
    rt.clearTimer(counter);
    rt.clearTimer(poll);
    // Which source throws first is up to the loop, so the order is left open. Each error must
    // appear exactly once, though the interval and the frames keep firing.
    EXPECT_THAT(errors, ::testing::UnorderedElementsAre("timer", "posted", "interval", "frame"));
    EXPECT_EQ(framesAfter, framesBefore) << "a throwing frame listener kept a frame from the next one";
}

TEST_F(QtRuntimeBoundary, WithoutAHandlerTheErrorGoesToTheProcessLastResortAndTheLoopGoesOn) {
    rt.setTimeout(0, [] { throw std::runtime_error("nobody listens"); });
    bool after = false;
    // Due between the throw at 0 and the exit at 20, so it runs only if the loop outlived the
    // error.
    rt.setTimeout(5, [&] { after = true; });
    rt.setTimeout(20, [&] { rt.exit(0); });
    EXPECT_EQ(rt.run(), 0);
    EXPECT_TRUE(after);
    // The test program's last resort has it (and would fail the test if it were not taken).
    EXPECT_THAT(qx::testing::takeUncaughtErrors(), ::testing::ElementsAre("nobody listens"));
}

TEST_F(QtRuntimeBoundary, AHandlerThatThrowsStillKeepsTheLoopAlive) {
    rt.setUncaughtErrorHandler([](std::exception_ptr) { throw std::logic_error("the handler failed"); });
    rt.post([] { throw std::runtime_error("first"); });
    rt.setTimeout(20, [&] { rt.exit(0); });
    EXPECT_EQ(rt.run(), 0);
    // Both are reported, in order: the error being handled, then the one its handler threw.
    EXPECT_THAT(qx::testing::takeUncaughtErrors(), ::testing::ElementsAre("first", "the handler failed"));
}

TEST(UnhandledErrors, WithNoLastResortSetTheyArePrinted) {
    // The last resort is one setting for the whole process, so the previous one must be put back
    // for the tests that follow.
    const UncaughtErrorHandler previous = setUnhandledErrorHandler({});
    ::testing::internal::CaptureStderr();
    reportUnhandledError(std::make_exception_ptr(std::runtime_error("printed")));
    const std::string printed = ::testing::internal::GetCapturedStderr();
    setUnhandledErrorHandler(previous);
    EXPECT_EQ(printed, "uncaught error in a runtime callback: printed\n");
}

TEST(UnhandledErrors, ALastResortThatThrowsFallsBackToPrinting) {
    const UncaughtErrorHandler previous = setUnhandledErrorHandler(
        [](std::exception_ptr) { throw std::logic_error("the last resort failed"); });
    ::testing::internal::CaptureStderr();
    reportUnhandledError(std::make_exception_ptr(std::runtime_error("reported")));
    const std::string printed = ::testing::internal::GetCapturedStderr();
    setUnhandledErrorHandler(previous);
    // Neither error may hide the other, so both texts are looked for, without fixing the words
    // around them.
    EXPECT_NE(printed.find("reported"), std::string::npos) << printed;
    EXPECT_NE(printed.find("the last resort failed"), std::string::npos) << printed;
}

TEST(QtRuntimeDesktop, GoesToTheBackgroundOnlyWhileEveryWindowIsMinimisedOrHidden) {
    // Must be set before QGuiApplication is constructed, because that is when Qt loads its
    // platform plugin. The offscreen one needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "runtime_test";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    QtRuntime rt(5);
    std::vector<std::string> notices;
    rt.activated().connect([&] { notices.push_back("activated"); });
    rt.deactivated().connect([&] { notices.push_back("deactivated"); });
    auto settle = [&] {
        // Runs the loop for 30 ms after each step, so that pending window events and late notices
        // arrive before the checks.
        rt.setTimeout(30, [&] { rt.exit(0); });
        rt.run();
    };
    // Declared after app and so destroyed before it, as windows need the application.
    QWindow table, other;
    struct Case {
        const char* what;
        std::function<void()> act;
        bool active;
    };
    // Each step starts from the state the previous one left, so the order matters. With table
    // minimised, other is still visible and keeps the runtime active; hiding it too leaves no
    // window in view and deactivates. Losing the focus changes nothing, but Qt::ApplicationHidden
    // deactivates even while table is shown.
    const std::vector<Case> cases = {
        {"shown", [&] { table.show(); }, true},
        {"another window shown", [&] { other.show(); }, true},
        {"the focus elsewhere", [&] { Q_EMIT app.applicationStateChanged(Qt::ApplicationInactive); }, true},
        {"one of two minimised", [&] { table.showMinimized(); }, true},
        {"both away", [&] { other.hide(); }, false},
        {"restored", [&] { table.showNormal(); }, true},
        {"hidden", [&] { table.hide(); }, false},
        {"shown again", [&] { table.show(); }, true},
        {"the session hides it", [&] { Q_EMIT app.applicationStateChanged(Qt::ApplicationHidden); }, false},
        {"back", [&] { Q_EMIT app.applicationStateChanged(Qt::ApplicationActive); }, true},
    };
    // A new runtime counts as active before a window is shown, so the first case expects no
    // notice.
    bool was = true;
    for (const Case& c : cases) {
        notices.clear();
        c.act();
        settle();
        EXPECT_EQ(rt.isActive(), c.active) << c.what;
        std::vector<std::string> expected;
        // Only a change gives a notice, and exactly one: "restored" goes from false to true and
        // must log a single "activated".
        if (c.active != was) {
            expected.push_back(c.active ? "activated" : "deactivated");
        }
        EXPECT_EQ(notices, expected) << c.what;
        was = c.active;
    }
}

}  // namespace
}  // namespace qx::runtime
