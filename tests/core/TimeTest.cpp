/*
 * Tests the time code against a runtime whose clock, frames and timers move only when told to.
 * ClockTest ticks the client clock by hand and checks how server time is derived from it, while
 * DateTimerTest feeds a countdown from its own variable. The remaining tests cover delayed calls,
 * frame listeners, and ISO 8601 parsing and formatting. Advancing the runtime and moving the time
 * source are separate steps in the timer tests, which lets them tell a timer firing from a value
 * changing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/errors/ArgumentError.h"
#include "core/errors/Error.h"
#include "core/format/DateTimeFormatter.h"
#include "core/time/CurrentDateTimeUtil.h"
#include "core/time/DateTimer.h"
#include "core/time/DelayedCall.h"
#include "core/time/EnterFrameUtil.h"
#include "core/time/TimeUtil.h"
#include "core/utils/Environment.h"
#include "platform/runtime/ManualRuntime.h"

namespace qx {
namespace {

// The wall time, in milliseconds since the Unix epoch, that the runtime reports at the start; it
// falls in November 2023.
constexpr std::int64_t kWall = 1'700'000'000'000;

// The log callback writes to lines, which is declared first so that it exists before the clock and
// outlives it.
class ClockTest : public ::testing::Test {
protected:
    ClockTest()
        : runtime(1'000'000), clock(runtime, [this](std::string_view line) { lines.emplace_back(line); }) {}

    // Moves the runtime's counter by ms and ticks, as one frame would.
    void step(std::int64_t ms) {
        // The counter has to move before the tick, since the tick measures what has passed since
        // the previous one.
        runtime.advance(ms);
        clock.updateTimeTick();
    }

    std::vector<std::string> lines;
    runtime::ManualRuntime runtime;  // frames far apart: the test ticks by hand
    CurrentDateTimeUtil clock;
};

TEST_F(ClockTest, StartsAtWallTimeAndLogsIt) {
    // Until the first tick the clock has no time at all, and says so with NaN instead of zero.
    EXPECT_TRUE(std::isnan(clock.getClientUTCDateTime()));
    clock.updateTimeTick();
    EXPECT_EQ(clock.getClientUTCDateTime(), static_cast<double>(kWall));
    EXPECT_EQ(clock.getClientUTCDateTimeSeconds(), kWall / 1000.0);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "[CurrentDateTimeUtil] localeDateTimeUTC: " + std::to_string(kWall));
    EXPECT_EQ(lines[1], "[CurrentDateTimeUtil] dateTimeStamp: 0");
}

// A step under 10,000 ms counts in full; one of 10,000 ms or more adds nothing, so a long pause
// does not make the clock jump. 9,999 and 10,000 pin the two sides of that limit.
TEST_F(ClockTest, StepRule) {
    struct Case {
        std::int64_t step;
        std::int64_t counted;
    };
    const std::vector<Case> cases = {{16, 16}, {9'999, 9'999}, {10'000, 0}, {25'000, 0}, {0, 0}};
    clock.updateTimeTick();
    for (const auto& c : cases) {
        // Measured afresh for each case, because all of them run on the same clock.
        const double before = clock.getClientUTCDateTime();
        step(c.step);
        EXPECT_EQ(clock.getClientUTCDateTime() - before, static_cast<double>(c.counted)) << "step " << c.step;
    }
}

TEST_F(ClockTest, WallClockChangesDoNotReachIt) {
    clock.updateTimeTick();
    // Moves the wall clock an hour ahead. The result may grow only by the 100 ms step, since wall
    // time is read for the start and ticks do the rest.
    runtime.setWallClock(kWall + 3'600'000);
    step(100);
    EXPECT_EQ(clock.getClientUTCDateTime(), static_cast<double>(kWall + 100));
}

TEST_F(ClockTest, ServerNowIsTheServerTimePlusTimeSinceTheSync) {
    // Client ahead, behind, far ahead, far behind: right after a sync server now
    // is S whatever the offset, and it then moves with the ticks.
    for (const double offset : {-400.0, 2'000.0, 30'000.0, -30'000.0}) {
        clock.updateTimeTick();
        // The offset is client minus server, so -400 means a server 400 ms ahead and 30,000 a
        // client half a minute ahead.
        const double s = clock.getClientUTCDateTime() - offset;
        clock.setServerUTCDateTime(s);
        // Holds for the 30,000 ms offsets too, although the stored delta is replaced once it
        // passes the boundary: server now does not depend on that delta.
        EXPECT_EQ(clock.getServerDateTime(), s) << offset;
        // 62 steps of 16 ms make 992, and the 8 ms step below completes one second.
        for (int i = 0; i < 62; ++i) {
            step(16);
        }
        step(8);
        EXPECT_EQ(clock.getServerDateTime(), s + 1'000) << offset;
        EXPECT_EQ(clock.getServerDateTimeSeconds(), (s + 1'000) / 1000.0);
    }
}

TEST_F(ClockTest, LargeDeltaIsReplacedAndWarned) {
    clock.updateTimeTick();
    const double client = clock.getClientUTCDateTime();
    // Drops the start-up lines, so the count below covers just the two syncs.
    lines.clear();
    clock.setServerUTCDateTime(client - 10'000);  // exactly the boundary: kept
    EXPECT_EQ(clock.deltaTimeMilliseconds(), 10'000);
    // The difference is now -30,000 ms. Its size is what counts against the boundary, and the
    // default of 1,000 takes its place.
    clock.setServerUTCDateTime(client + 30'000);
    EXPECT_EQ(clock.deltaTimeMilliseconds(), 1'000);
    const std::string warning =
        "[CurrentDateTimeUtil] Warning! 'deltaTimeMilliseconds' more than 10000 milliSeconds. New value is: "
        "1000";
    // Exactly one warning also shows that the sync at the boundary gave none.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), warning), 1);
    EXPECT_EQ(lines.back(), "[CurrentDateTimeUtil] deltaTimeMilliseconds: 1000");
}

// A server time equal to the last one is taken as the same sync. If the second call stamped it
// anew, the result would be s instead of s + 500.
TEST_F(ClockTest, SameServerTimeKeepsTheFirstStamp) {
    clock.updateTimeTick();
    const double s = clock.getClientUTCDateTime();
    clock.setServerUTCDateTime(s);
    step(500);
    clock.setServerUTCDateTime(s);
    EXPECT_EQ(clock.getServerDateTime(), s + 500);
}

TEST_F(ClockTest, SyncBeforeTheFirstTickStartsTheClock) {
    // No tick has run yet, so the sync itself has to start the clock; otherwise server time would
    // be computed from NaN.
    clock.setServerUTCDateTime(5'000'000);
    EXPECT_EQ(clock.getServerDateTime(), 5'000'000);
    step(20);
    EXPECT_EQ(clock.getServerDateTime(), 5'000'020);
}

TEST_F(ClockTest, Errors) {
    try {
        clock.getServerDateTime();
        FAIL();
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Server dateTime is NaN");
    }
    EXPECT_FALSE(clock.isSynchronized());
    const double nan = std::nan("");
    // Returns the error's text, or "no error" when nothing is thrown, so a missing exception shows
    // up as a text mismatch. Exceptions of other types pass through and fail the test.
    const auto message = [](auto&& f) {
        try {
            f();
        } catch (const ArgumentError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { clock.setServerUTCDateTime(nan); }), "Value is NaN");
    EXPECT_EQ(message([&] { clock.setDefaultDeltaTimeMilliseconds(nan); }), "Value is NaN");
    EXPECT_EQ(message([&] { clock.setBoundaryValueDeltaTimeMilliseconds(-1); }),
              "Value must be greater than zero");
    clock.setBoundaryValueDeltaTimeMilliseconds(5'000);
    EXPECT_EQ(clock.boundaryValueDeltaTimeMilliseconds(), 5'000);
}

TEST_F(ClockTest, DateTexts) {
    clock.setServerUTCDateTime(1'555'064'430'000);  // 2019-04-12 10:20:30 UTC
    EXPECT_EQ(clock.toServerUTCString(), "Fri Apr 12 10:20:30 2019 UTC");
    EXPECT_EQ(toMilliseconds(clock.getServerDate()), 1'555'064'430'000);
    // This text may be in the machine's local zone, so just the year is checked; a date in April
    // has the same year in every zone.
    EXPECT_NE(clock.toServerString().find("2019"), std::string::npos);
}

// The timer asks the callback for the time, so the test moves now by hand, apart from the runtime
// that fires the timer. Each update appends the time left to lefts.
class DateTimerTest : public ::testing::Test {
protected:
    DateTimerTest() : timer(runtime) {
        timer.setCurrentDateTimeCallback([this] { return now; });
        connection = timer.addTimerUpdateListener([this](DateTimer& t) { lefts.push_back(t.timeLeft()); });
    }
    // lefts is destroyed before timer, so the listener that writes to it is cut off first.
    ~DateTimerTest() override { connection.disconnect(); }

    runtime::ManualRuntime runtime;
    double now = 1'000'000;
    DateTimer timer;
    sigc::connection connection;
    std::vector<double> lefts;
};

TEST_F(DateTimerTest, CountsDownOnceASecondWhileValuesChange) {
    timer.setEndDateTime(now + 180'000);
    timer.start();
    // The first update is due as soon as the timer starts, without waiting out a delay.
    runtime.runPending();
    EXPECT_EQ(lefts, std::vector<double>{180'000});

    runtime.advance(1'000);  // clock did not move: no update
    EXPECT_EQ(lefts.size(), 1u);
    now += 1'000;
    runtime.advance(1'000);
    EXPECT_EQ(lefts.back(), 179'000);
    EXPECT_EQ(timer.timePassed(), now);  // start 0
    // The time left is returned as a date counted from the epoch: 179,000 ms is 00:02:59 on its
    // first day.
    EXPECT_EQ(toMilliseconds(timer.getLeftDate()), 179'000);

    // Past the end it goes on, negative, until a listener stops it.
    now += 200'000;
    runtime.advance(1'000);
    // now is 1,201,000 and the end 1,180,000, which leaves -21,000 ms.
    EXPECT_LT(timer.timeLeft(), 0);
    timer.stop();
    now += 1'000;
    runtime.advance(5'000);
    // Three updates so far: at the start, after one second and past the end. Neither the unmoved
    // clock nor the stopped timer added one.
    EXPECT_EQ(lefts.size(), 3u);
    EXPECT_FALSE(timer.isRunning());

    timer.start();  // again: at once
    runtime.runPending();
    EXPECT_EQ(lefts.size(), 4u);
}

TEST_F(DateTimerTest, NewDelayTakesEffectAtOnce) {
    timer.start();
    runtime.runPending();
    timer.setDelay(250);
    // An unchanged time makes no update, so now has to move by at least something for the new 250
    // ms delay to show.
    now += 1;
    runtime.advance(250);
    EXPECT_EQ(lefts.size(), 2u);
}

TEST_F(DateTimerTest, InvalidValues) {
    // A NaN start quietly becomes 0, whereas an invalid delay throws.
    timer.setStartDateTime(std::nan(""));
    EXPECT_EQ(timer.startDateTime(), 0);
    try {
        timer.setDelay(-1);
        FAIL();
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Delay '-1' is not valid");
    }
    EXPECT_THROW(timer.setDelay(std::nan("")), ArgumentError);
}

TEST_F(DateTimerTest, DisposeDropsListenersAndClock) {
    timer.start();
    // Disposed while the first update is still waiting to run, so the advance below also shows
    // that this update was cancelled.
    timer.dispose();
    EXPECT_EQ(timer.numListeners(), 0u);
    EXPECT_FALSE(timer.currentDateTimeCallback());
    runtime.advance(3'000);
    EXPECT_TRUE(lefts.empty());
    try {
        // Calling update directly needs the callback that dispose removed, and reports its absence
        // as an error.
        timer.update();
        FAIL();
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "CurrentDateTimeCallback is null");
    }
}

// Delays are given in seconds: 0.25 is due at 250 ms and 1.5 at 1,500 ms. The owner is passed as
// an address that serves as a key for killing its calls together.
TEST(DelayedCallTest, CallsOnceAfterTheDelayAndKillsByOwner) {
    runtime::ManualRuntime runtime;
    DelayedCall calls(runtime);
    std::vector<std::string> log;
    int owner = 0;
    calls.delayedCall(
        1.5, [&] { log.push_back("a"); }, &owner);
    calls.delayedCall(0.25, [&] { log.push_back("b"); });
    const auto c = calls.delayedCall(2, [&] { log.push_back("c"); });
    calls.delayedCall(
        3, [&] { log.push_back("d"); }, &owner);

    runtime.advance(249);
    EXPECT_TRUE(log.empty());
    runtime.advance(1);
    EXPECT_EQ(log, std::vector<std::string>{"b"});
    calls.killDelayedCall(c);
    // Brings the total to 1,500 ms, the moment "a" is due.
    runtime.advance(1'250);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
    // Of the owner's two calls "a" has already run, so this removes "d". "c" has no owner and was
    // killed through its own handle.
    calls.killDelayedCalls(&owner);
    // Runs well past 2,000 and 3,000 ms, when the killed calls would have been due.
    runtime.advance(5'000);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(calls.pending(), 0u);
}

TEST(DelayedCallTest, PendingCallsGoWithTheirOwner) {
    runtime::ManualRuntime runtime;
    bool called = false;
    {
        DelayedCall calls(runtime);
        calls.delayedCall(1, [&] { called = true; });
    }
    runtime.advance(2'000);
    EXPECT_FALSE(called);
    // The destructor has to cancel the runtime's timer too, as its callback would otherwise reach
    // a destroyed object.
    EXPECT_EQ(runtime.pendingTimers(), 0u);
}

TEST(EnterFrameUtilTest, ListenersFollowTheFrames) {
    runtime::ManualRuntime runtime(16);
    EnterFrameUtil frames(runtime.frame());
    int count = 0;
    auto connection = frames.addEnterFrameListener([&](std::int64_t) { ++count; });
    // 48 ms at 16 ms a frame gives three calls.
    runtime.advance(48);
    EXPECT_EQ(count, 3);
    frames.removeEnterFrameListener(connection);
    // Removing the same listener a second time has no effect.
    frames.removeEnterFrameListener(connection);
    runtime.advance(48);
    EXPECT_EQ(count, 3);
}

TEST(TimeUtilTest, ParsesIso8601Forms) {
    const std::int64_t midnight = 1'555'027'200'000;       // 2019-04-12T00:00:00Z
    // 10 hours, 20 minutes and 30 seconds are 37,230 seconds.
    const std::int64_t moment = midnight + 37'230'000;     // 10:20:30
    const std::int64_t noSeconds = midnight + 37'200'000;  // 10:20:00
    // Accepts the extended and basic forms, with seconds and zone optional. An offset is read but
    // does not move the result: +03:00 and -0330 both give 10:20:30 UTC. Fractions of a second are
    // dropped, and a date alone means midnight.
    const std::vector<std::pair<const char*, std::int64_t>> cases = {
        {"2019-04-12T10:20:30Z", moment},
        {"20190412T102030Z", moment},
        {"2019-04-12T10:20:30+03:00", moment},
        {"2019-04-12T10:20:30-0330", moment},
        {"2019-04-12T10:20:30+03", moment},
        {"2019-04-12T10:20:30.123Z", moment},
        {"2019-04-12T10:20:30,5", moment},
        {"2019-04-12T10:20:30", moment},
        {"2019-04-12T10:20Z", noSeconds},
        {"2019-04-12T10:20", noSeconds},
        {"20190412T1020+01:00", noSeconds},
        {"2019-04-12", midnight},
        {"20190412", midnight},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(toMilliseconds(TimeUtil::parseDateFromISO8601(text)), expected) << text;
    }
    // Refused are dates that do not exist (month 13, 30 February), hour 24 and minute 60, a space
    // in place of the T, fields cut short, a fraction without digits and text left over at the
    // end.
    for (const char* bad :
         {"", "2019-04", "garbage", "2019-13-12T10:20:30Z", "2019-02-30T00:00:00Z", "2019-04-12 10:20:30",
          "2019-04-12 ", "2019-04-12T", "2019-04-12T10", "2019-04-12T10:2", "2019-04-12T10:20:3",
          "2019-04-12T10:20:30.", "2019-04-12T10:20:30Zjunk", "2019-04-12T10:20:30+3", "2019-04-12x",
          "2019-04-12T24:00:00", "2019-04-12T10:60Z"}) {
        EXPECT_THROW(TimeUtil::parseDateFromISO8601(bad), ArgumentError) << bad;
    }
}

TEST(TimeUtilTest, BasicFormatRoundTrips) {
    // Month, day, hour, minute and second are all single digits, so each needs its leading zero in
    // the compact form.
    const Date date = TimeUtil::parseDateFromISO8601("2019-04-02T03:04:05Z");
    EXPECT_EQ(TimeUtil::formatBasicDateTimeIntoISO8601(date), "20190402T030405Z");
    EXPECT_EQ(TimeUtil::parseDateFromISO8601(TimeUtil::formatBasicDateTimeIntoISO8601(date)), date);
}

// Conversions keep fractions: 43,200,000 ms is half a day, not zero days.
TEST(TimeUtilTest, Conversions) {
    EXPECT_EQ(TimeUtil::getSecondsFromMilliseconds(1'500), 1.5);
    EXPECT_EQ(TimeUtil::getDaysFromMilliseconds(43'200'000), 0.5);
    EXPECT_EQ(TimeUtil::getMillisecondsFromMinutes(1.5), 90'000);
    EXPECT_EQ(TimeUtil::getMillisecondsFromHours(2), 7'200'000);
    EXPECT_EQ(TimeUtil::getSecondsFromMinutes(2), 120);
}

TEST(EnvironmentTest, ReleaseStageIsProduction) {
    EXPECT_EQ(releaseStage(), "production");
}

}  // namespace
}  // namespace qx

namespace qx {
namespace {

TEST(TimeUtilFormatTest, TimeAloneOnTheServersDay) {
    format::DateTimeFormatter formatter("en");
    // Fixes the zone, because whether two moments share a day depends on it.
    formatter.setLocalTimeZone("UTC");
    const Date date = TimeUtil::parseDateFromISO8601("2019-04-12T10:20:30Z");
    const double sameDay =
        static_cast<double>(toMilliseconds(TimeUtil::parseDateFromISO8601("2019-04-12T23:59:00Z")));
    // Two minutes after 23:59 is 00:01 on 13 April, just over the day boundary, so the text needs
    // its date.
    const double nextDay = sameDay + 120'000;
    const std::int64_t ms = toMilliseconds(date);
    EXPECT_EQ(TimeUtil::formatDateTimeStamp(formatter, date, sameDay), formatter.format(ms, "none", "short"));
    EXPECT_EQ(TimeUtil::formatDateTimeStamp(formatter, date, nextDay),
              formatter.format(ms, "short", "short"));
    // If both styles gave the same text, the two checks above could not tell which one was chosen.
    EXPECT_NE(formatter.format(ms, "none", "short"), formatter.format(ms, "short", "short"));
    EXPECT_EQ(TimeUtil::formatDateFromISO8601(formatter, "2019-04-12T10:20:30Z", "", "", "yyyy-MM-dd HH:mm"),
              "2019-04-12 10:20");
}

}  // namespace
}  // namespace qx
