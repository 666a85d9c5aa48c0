/*
 * Drives promises from a hand-turned runtime, so each test decides when callbacks run: it settles
 * a Deferred, then turns the runtime and compares what the callbacks wrote into captured locals.
 * Except under synchronous dispatch, a settling call only queues work, and nothing is seen until
 * runPending or advance. The cases go from a single link to chains, errors, timeouts and whenAll.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/async/Promise.h"
#include "platform/runtime/ManualRuntime.h"

namespace qx::async {
namespace {

// gtest builds a new fixture for each test, so turns and timers left over in one cannot reach the
// next. As a member, rt also outlives the Deferreds a test body makes on it.
class PromiseTest : public ::testing::Test {
protected:
    runtime::ManualRuntime rt;
};

TEST_F(PromiseTest, SettlesOnceAndCallsBackOnTheNextTurn) {
    Deferred<int> d(rt);
    std::vector<std::string> log;
    d.promise().then([&](int v) { log.push_back("then " + std::to_string(v)); });
    d.promise().always([&] { log.push_back("always"); });

    // Only the first settling counts. It stores 5 and returns true; the later resolve and reject
    // return false and leave both the value and the callbacks alone.
    EXPECT_TRUE(d.resolve(5));
    EXPECT_FALSE(d.resolve(6));
    EXPECT_FALSE(d.reject(makeError<std::runtime_error>("late")));
    EXPECT_TRUE(log.empty()) << "callbacks must not run inside the settling call";
    rt.runPending();
    EXPECT_EQ(log, (std::vector<std::string>{"then 5", "always"}));
    EXPECT_EQ(d.promise().value(), 5);
}

TEST_F(PromiseTest, EachLinkOfAChainRunsOneTurnAfterThePrevious) {
    Deferred<int> d(rt);
    std::vector<std::string> log;
    auto second = d.promise()
                      .then([&](int v) {
                          log.push_back("first " + std::to_string(v));
                          return v + 1;
                      })
                      .then([&](int v) {
                          log.push_back("second " + std::to_string(v));
                          return v + 1;
                      });
    d.resolve(1);
    // Posted after the first link's turn was taken, so it runs between the links.
    rt.post([&] { log.push_back("another callback"); });
    // One call also drains work queued while it runs: the second link is queued only once the
    // first has returned 2, behind the posted callback, yet all three lines are there afterwards.
    rt.runPending();
    EXPECT_EQ(log, (std::vector<std::string>{"first 1", "another callback", "second 2"}));

    // A link added to a settled derived promise waits for its turn too.
    bool late = false;
    second.then([&](int) { late = true; });
    EXPECT_FALSE(late);
    rt.runPending();
    EXPECT_TRUE(late);
}

TEST_F(PromiseTest, SynchronousDispatchRunsInsideTheSettlingCall) {
    Deferred<void> d(rt, Dispatch::Synchronous);
    bool called = false;
    d.promise().then([&] { called = true; });
    // There is no runPending here, so called can only become true inside resolve itself.
    d.resolve();
    EXPECT_TRUE(called);
}

TEST_F(PromiseTest, ChainsValuesPromisesAndErrors) {
    Deferred<int> first(rt);
    Deferred<std::string> inner(rt);
    std::string result;
    std::string error;

    first.promise()
        .then([](int v) { return v * 2; })
        .then([&](int v) {
            // A link that returns a promise makes the next link wait for that promise and take its
            // string. With 21 the first link gives 42, so the last one receives "got 42".
            inner.resolve("got " + std::to_string(v));
            return inner.promise();
        })
        .then([&](const std::string& s) { result = s; });

    Deferred<int> failing(rt);
    // The throw rejects the promise this link made, so the next then is skipped and fail gets the
    // error. The explicit int return type is needed because a body that only throws would be
    // deduced as void, while the next link takes an int.
    failing.promise()
        .then([](int) -> int { throw std::runtime_error("boom"); })
        .then([&](int) { result = "must not run"; })
        .fail([&](const Error& e) { error = describe(e); });

    first.resolve(21);
    failing.resolve(1);
    rt.runPending();
    EXPECT_EQ(result, "got 42");
    EXPECT_EQ(error, "boom");
}

TEST_F(PromiseTest, RejectionSkipsThenAndReachesFailAndAlways) {
    Deferred<int> d(rt);
    std::vector<std::string> log;
    d.promise().then([&](int) { log.push_back("then"); }).fail([&](const Error& e) {
        log.push_back("fail " + describe(e));
    });
    d.promise().always([&] { log.push_back("always"); });
    d.reject(std::runtime_error("nope"));
    rt.runPending();
    // fail hangs on the promise that then returned and always on the source promise, so they are
    // separate branches and their order is left open.
    EXPECT_THAT(log, ::testing::UnorderedElementsAre("fail nope", "always"));
    EXPECT_TRUE(d.promise().isRejected());
    EXPECT_THROW(d.promise().value(), std::runtime_error);
}

TEST_F(PromiseTest, CallbacksAddedAfterSettlingStillRun) {
    auto p = Promise<int>::resolved(rt, 3);
    int got = 0;
    // Uses up any turn left from the settling, so the callback added next has to get a turn of its
    // own.
    rt.runPending();
    p.then([&](int v) { got = v; });
    rt.runPending();
    EXPECT_EQ(got, 3);
}

TEST_F(PromiseTest, TimeoutRejectsThroughTheRuntimeUnlessSettledFirst) {
    Deferred<int> slow(rt);
    Deferred<int> quick(rt);
    std::string slowError;
    int quickValue = 0;
    slow.promise().timeout(1000).fail([&](const Error& e) { slowError = describe(e); });
    quick.promise().timeout(1000).then([&](int v) { quickValue = v; });

    rt.advance(500);
    quick.resolve(9);
    // 500 + 499 = 999 ms, one short of the limit, so slow must still be unsettled; the next single
    // millisecond rejects it.
    rt.advance(499);
    EXPECT_TRUE(slowError.empty());
    rt.advance(1);
    EXPECT_EQ(slowError, "timed out after 1000 ms");
    EXPECT_EQ(quickValue, 9);
    // No timer may stay behind, neither the one that fired nor that of quick, which settled at 500
    // ms.
    EXPECT_EQ(rt.pendingTimers(), 0u);
}

TEST_F(PromiseTest, WhenAllResolvesAfterEveryOneAndRejectsOnTheFirstFailure) {
    Deferred<void> a(rt), b(rt), c(rt);
    bool all = false;
    std::string failed;
    whenAll(rt, {a.promise(), b.promise()}).then([&] { all = true; });
    // b belongs to both groups. Its success completes the first one but not this one, which then
    // fails through c.
    whenAll(rt, {b.promise(), c.promise()}).fail([&](const Error& e) { failed = describe(e); });

    a.resolve();
    rt.runPending();
    EXPECT_FALSE(all);
    b.resolve();
    c.reject(std::runtime_error("c failed"));
    rt.runPending();
    EXPECT_TRUE(all);
    EXPECT_EQ(failed, "c failed");
}

}  // namespace
}  // namespace qx::async
