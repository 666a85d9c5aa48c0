/*
 * Drives the object tracker through simulated time and reads the lines it sends to its logger. The
 * fixture wires one tracker to a hand-driven runtime, a recording logger and a string stream for
 * debug output. Tests track objects, drop their last owners and advance the runtime; the tracker's
 * periodic or requested checks then turn dead objects into "collect: " lines. Nothing is reported
 * until the runtime advances, so each expectation about a collection follows an advance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/memory/GCConsoleLogger.h"
#include "core/memory/GCMemoryUtil.h"
#include "platform/runtime/ManualRuntime.h"

namespace qx {
namespace {

// Copies each message into a string, because a string_view may not outlive the call that delivers
// it.
struct Recorder final : IGCLogger {
    std::vector<std::string> lines;
    void log(std::string_view message) override { lines.emplace_back(message); }
};

struct Model {};

class MemoryTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so runtime, debug and recorder exist before the
    // tracker that uses them, and they are destroyed after it.
    MemoryTest() : tracker(runtime, debug) { tracker.setLogger(recorder); }

    // Filters out the "track", "start GC" and "complete GC" lines, so tests can count reports
    // whatever else was logged.
    std::vector<std::string> collected() const {
        std::vector<std::string> out;
        for (const auto& line : recorder->lines) {
            if (line.starts_with("collect: ")) {
                out.push_back(line);
            }
        }
        return out;
    }

    runtime::ManualRuntime runtime;
    std::ostringstream debug;
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    GCMemoryUtil tracker;
};

TEST_F(MemoryTest, TrackingNothingLogsAndHoldsNothing) {
    tracker.track(std::shared_ptr<Model>(), "popup");
    EXPECT_EQ(recorder->lines, std::vector<std::string>{"object is null: [popup] => null"});
    EXPECT_EQ(tracker.aliveCount(), 0u);
}

TEST_F(MemoryTest, ReportsALabelOnceAllItsObjectsAreGone) {
    auto a = std::make_shared<Model>();
    auto b = std::make_shared<Model>();
    tracker.track(a, "user");
    tracker.track(b, "user");
    EXPECT_EQ(recorder->lines[0], "track: user => [object Model]");

    a.reset();
    runtime.advance(2'000);
    EXPECT_TRUE(collected().empty());  // b still carries the label

    b.reset();
    runtime.advance(2'000);
    // One line comes per tracked object, not per label: two objects under "user" give two equal
    // lines.
    EXPECT_EQ(collected(), (std::vector<std::string>{"collect: [user]", "collect: [user]"}));
    // Reported entries are dropped, so later checks do not repeat them.
    runtime.advance(4'000);
    EXPECT_EQ(collected().size(), 2u);
}

TEST_F(MemoryTest, HeldObjectsAreNeverReported) {
    auto held = std::make_shared<Model>();
    tracker.track(held);  // label: the object's text
    runtime.advance(10'000);
    tracker.callGC();
    runtime.advance(1'000);
    EXPECT_TRUE(collected().empty());
    EXPECT_EQ(recorder->lines.back(), "complete GC, count = 1");
}

TEST_F(MemoryTest, RequestedCollectionChecksAfterAFrameAndTheWait) {
    auto model = std::make_shared<Model>();
    tracker.track(model, "m");
    tracker.callGC();
    EXPECT_EQ(recorder->lines.back(), "start GC, count = 1");
    model.reset();
    // 55 ms is one short of the 16 + 40 ms at which the check runs.
    runtime.advance(16 + 39);  // the first frame, then not quite 40 ms
    EXPECT_TRUE(collected().empty());
    runtime.advance(1);
    EXPECT_EQ(collected(), std::vector<std::string>{"collect: [m]"});
    EXPECT_EQ(recorder->lines.back(), "complete GC, count = 0");
}

TEST_F(MemoryTest, WithoutALoggerMessagesGoToTheDebugOutput) {
    tracker.setLogger(nullptr);
    tracker.log("hello");
    EXPECT_EQ(debug.str(), "hello\n");
}

TEST_F(MemoryTest, TrackersLiveSideBySide) {
    auto other = std::make_shared<Recorder>();
    auto model = std::make_shared<Model>();
    {
        GCMemoryUtil second(runtime, debug);
        second.setLogger(other);
        second.track(model, "theirs");
        // The temporary dies at the end of this statement, so aliveCount is 0 before any check has
        // run.
        tracker.track(std::make_shared<Model>(), "ours");
        EXPECT_EQ(second.aliveCount(), 1u);
        EXPECT_EQ(tracker.aliveCount(), 0u);
        runtime.advance(2'000);
        EXPECT_EQ(collected(), std::vector<std::string>{"collect: [ours]"});
        // The model is still held here, so the tracking line stays the last one this logger
        // received.
        EXPECT_EQ(other->lines.back(), "track: theirs => [object Model]");
    }
    model.reset();
    runtime.advance(2'000);  // the gone tracker checks nothing
    EXPECT_EQ(collected().size(), 1u);
}

TEST(GCConsoleLoggerTest, PrefixesItsLines) {
    std::ostringstream console;
    GCConsoleLogger logger(console);
    logger.log("track: x");
    EXPECT_EQ(console.str(), "GCConsoleLogger: track: x\n");
}

}  // namespace
}  // namespace qx
