/*
 * Checks the error classes and the small tools that carry a result or a failure to whoever waits
 * for it. Errors are compared by their text form and typed data. Deferreds settle once and run
 * their callbacks only when the runtime is pumped, while the signal calls its listeners within the
 * dispatch and remembers its arguments for late ones. The handler tests cover callbacks with and
 * without the argument, and missing ones.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/errors/CompleteDeferred.h"
#include "core/errors/DataError.h"
#include "core/errors/Error.h"
#include "core/errors/Handler.h"
#include "core/errors/PromiseSignal.h"
#include "platform/runtime/ManualRuntime.h"

namespace qx {
namespace {

// A type with no JSON form. An error that carries it shows its data as null.
struct Opaque {};

TEST(DataErrorTest, TextFormShowsClassIdMessageAndData) {
    struct Case {
        DataError error;
        std::string text;
    };
    // Data is written as JSON, so text gets quotes. Object keys come out sorted: amount, rate,
    // list goes in and amount, list, rate comes out. Whole reals lose their fraction inside
    // objects and lists too, so 5000.0 becomes 5000 and -3.0 becomes -3, while 0.25 stays.
    const std::vector<Case> cases = {
        {DataError(), "qx::DataError(errorID: 0, message: , data: null)"},
        {DataError(3, nlohmann::json{{"code", 7}}, "failed"),
         R"(qx::DataError(errorID: 3, message: failed, data: {"code":7}))"},
        {DataError(4, std::string("plain"), "m"), R"(qx::DataError(errorID: 4, message: m, data: "plain"))"},
        {DataError(5, Opaque{}, "opaque"), "qx::DataError(errorID: 5, message: opaque, data: null)"},
        // Not valid as JSON (broken UTF-8), but text: shown as itself.
        {DataError(6, std::string("\xff"), "bad"), "qx::DataError(errorID: 6, message: bad, data: \xff)"},
        // Numbers as the request bodies write them: a whole real as a whole number.
        {DataError(7, 100000.0, "n"), "qx::DataError(errorID: 7, message: n, data: 100000)"},
        {DataError(8, 2.5, "n"), "qx::DataError(errorID: 8, message: n, data: 2.5)"},
        {DataError(9, nlohmann::json{{"amount", 5000.0}, {"rate", 0.25}, {"list", {1.0, -3.0}}}, "n"),
         R"(qx::DataError(errorID: 9, message: n, data: {"amount":5000,"list":[1,-3],"rate":0.25}))"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.error.toString(), c.text);
    }
    EXPECT_EQ(EnvironmentError(EnvironmentError::SUPPORT_ANDROID_PLATFORM_ERROR).toString(),
              "qx::EnvironmentError(errorID: 0, message: Support only for Android platform, data: null)");
}

TEST(DataErrorTest, DataIsReadBackTyped) {
    const DataError error(2, 42, "x");
    EXPECT_EQ(error.errorID(), 2);
    ASSERT_NE(error.dataAs<int>(), nullptr);
    EXPECT_EQ(*error.dataAs<int>(), 42);
    // Asking for another type gives null and does not throw, so callers test the pointer before
    // using it.
    EXPECT_EQ(error.dataAs<std::string>(), nullptr);
    EXPECT_STREQ(error.what(), "x");
}

TEST(PlainErrorsTest, DefaultMessages) {
    EXPECT_STREQ(SingletonError().what(), "Cannot instantiate singleton class");
    EXPECT_STREQ(AbstractClassError().what(), "Cannot instantiate abstract class");
    EXPECT_STREQ(EnumError(EnumError::NOT_FOUND_STRING).what(), "Enum not found");
    // The second argument is the error id, which is kept apart from the message.
    EXPECT_EQ(CloseError("Rewarded video closed", 1).errorID(), 1);
}

class CompleteDeferredTest : public ::testing::Test {
protected:
    runtime::ManualRuntime runtime;
};

// Once settled, a deferred ignores every later call, whichever way it was settled first. The value
// and the rejection can be read at once, without running the runtime.
TEST_F(CompleteDeferredTest, FirstSettlingWins) {
    CompleteDeferred<int> deferred(runtime);
    EXPECT_FALSE(deferred.isCompleted());
    deferred.resolve(5);
    deferred.reject(std::runtime_error("late"));
    EXPECT_TRUE(deferred.isCompleted());
    EXPECT_TRUE(deferred.isResolved());
    EXPECT_FALSE(deferred.isRejected());
    EXPECT_EQ(deferred.promise().value(), 5);

    CompleteDeferred<void> rejected(runtime);
    rejected.reject(std::runtime_error("no"));
    rejected.resolve();
    EXPECT_TRUE(rejected.isRejected());
    EXPECT_FALSE(rejected.isResolved());
    EXPECT_TRUE(rejected.promise().isRejected());
}

TEST_F(CompleteDeferredTest, CallbacksRunAfterTheSettlingCall) {
    CompleteDeferred<int> deferred(runtime);
    int seen = 0;
    // The callback is only queued when the deferred is resolved, so the caller's code finishes
    // first. That is why seen is still 0 until runPending().
    deferred.promise().then([&](int v) { seen = v; });
    deferred.resolve(3);
    EXPECT_EQ(seen, 0);
    runtime.runPending();
    EXPECT_EQ(seen, 3);
}

TEST_F(CompleteDeferredTest, ResolvingWithAPromiseFollowsIt) {
    async::Deferred<int> inner(runtime);
    CompleteDeferred<int> deferred(runtime);
    // Resolving with a promise uses up the one settling, so isResolved() is true at once. The
    // outcome is still open: the deferred's own promise stays pending until the inner one settles,
    // and takes over its rejection.
    deferred.resolve(inner.promise());
    EXPECT_TRUE(deferred.isResolved());
    EXPECT_TRUE(deferred.promise().isPending());
    inner.reject(std::runtime_error("inner failed"));
    runtime.runPending();
    EXPECT_TRUE(deferred.promise().isRejected());
}

// The helpers take shared, unique and plain pointers. With a null one they do nothing, so callers
// need no check of their own.
TEST_F(CompleteDeferredTest, DeferredUtilIgnoresAMissingDeferred) {
    std::shared_ptr<CompleteDeferred<int>> missing;
    DeferredUtil::resolve(missing, 1);
    DeferredUtil::reject(missing, std::runtime_error("x"));
    CompleteDeferred<int>* none = nullptr;
    DeferredUtil::resolve(none, 1);

    auto present = std::make_shared<CompleteDeferred<int>>(runtime);
    DeferredUtil::resolve(present, 9);
    EXPECT_EQ(present->promise().value(), 9);
    auto other = std::make_unique<CompleteDeferred<void>>(runtime);
    DeferredUtil::reject(other, std::runtime_error("x"));
    EXPECT_TRUE(other->isRejected());
}

TEST(PromiseSignalTest, RemembersItsDispatchForLateListeners) {
    PromiseSignal<int, std::string> signal;
    std::vector<std::string> calls;
    // A listener added before the dispatch waits for it and is dropped once called, so the count
    // is 0 afterwards.
    signal.addOnce([&](int n, const std::string& s) { calls.push_back("early " + std::to_string(n) + s); });
    EXPECT_FALSE(signal.isDispatched());

    signal.dispatch(1, "a");
    EXPECT_TRUE(signal.isDispatched());
    EXPECT_EQ(signal.numListeners(), 0u);

    // The dispatch has already happened, so this listener is called right here with the remembered
    // 1 and "a", and is not kept. The second dispatch changes nothing.
    signal.addOnce([&](int n, const std::string& s) { calls.push_back("late " + std::to_string(n) + s); });
    signal.dispatch(2, "b");  // ignored
    EXPECT_EQ(calls, (std::vector<std::string>{"early 1a", "late 1a"}));
    EXPECT_EQ(signal.numListeners(), 0u);
}

TEST(PromiseSignalTest, RemovedListenersAreNotCalled) {
    PromiseSignal<> signal;
    int calls = 0;
    // The handle names one listener, so removing it leaves the other. A result of 10 and not 11
    // shows that only the second ran.
    auto handle = signal.addOnce([&] { ++calls; });
    signal.addOnce([&] { calls += 10; });
    signal.remove(handle);
    signal.dispatch();
    EXPECT_EQ(calls, 10);
}

TEST(HandlerTest, CallsWithOrWithoutTheArgument) {
    std::vector<std::string> calls;
    // This handler's callbacks take the result and the error. The one below is built from
    // callbacks without parameters, and the value passed to it is dropped.
    Handler<std::string> withArgument(
        [&](const std::string& s) { calls.push_back("result " + s); },
        [&](const async::Error& e) { calls.push_back("error " + async::describe(e)); });
    withArgument.onResult("profile");
    // The error travels as an exception pointer, and describe() brings back its message.
    withArgument.onError(std::make_exception_ptr(CloseError("closed")));

    Handler<std::string> withoutArgument([&] { calls.push_back("result"); },
                                         [&] { calls.push_back("error"); });
    withoutArgument.onResult("ignored");
    withoutArgument.onError();
    EXPECT_EQ(calls, (std::vector<std::string>{"result profile", "error closed", "result", "error"}));
}

TEST(HandlerTest, MissingCallbacksFail) {
    // A handler may be built without an error callback. That only matters when onError() is
    // called, which then throws.
    const Handler<int> resultOnly([](int) {});
    EXPECT_NO_THROW(resultOnly.onResult(1));
    // Caught by hand so that the message can be compared. FAIL() ends the test if nothing was
    // thrown.
    try {
        resultOnly.onError();
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Callback must be not null");
    }
    // An empty function counts as no callback: hasResult() is false, and calling onResult() throws
    // the library's own Error.
    const Handler<int> empty(std::function<void(int)>{}, nullptr);
    EXPECT_FALSE(empty.hasResult());
    EXPECT_THROW(empty.onResult(1), Error);
}

}  // namespace
}  // namespace qx
