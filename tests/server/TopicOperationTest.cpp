#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "server/operations/Subscribe.h"
#include "server/operations/UnSubscribe.h"

namespace qx::server {
namespace {

// A provider that keeps what it is handed and what it is told.
struct FakeHost final : IOperationListener, ISubscribeExecutor, IUnSubscribeExecutor {
    void onOperationPreResult(Operation&) override {}
    void onOperationPostResult(Operation&) override {}
    void onOperationPreError(Operation&) override {}
    void onOperationPostError(Operation&) override {}
    void onOperationPreTimeOut(Operation&) override {}
    void onOperationPostTimeOut(Operation&) override {}
    void onOperationDestroy(Operation&) override {}
    void onOperationCallbackFailed(const std::string& operation, const std::string& what) override {
        failed.emplace_back(operation, what);
    }
    void onListenerFailed(Operation&, const OperationError&) override {}
    void executeSubscribe(const std::shared_ptr<ISubscribe>&) override { ++handed; }
    void executeUnSubscribe(const std::shared_ptr<IUnSubscribe>&) override { ++handed; }

    OperationHost host(bool withExecutors = true) {
        OperationHost h;
        h.owner = this;
        if (withExecutors) {
            h.subscribeExecutor = this;
            h.unSubscribeExecutor = this;
        }
        h.alive = alive;
        return h;
    }

    std::shared_ptr<int> alive = std::make_shared<int>(0);
    int handed = 0;
    std::vector<std::pair<std::string, std::string>> failed;
};

// Subscribe and UnSubscribe told their outcome through their own contract.
struct AsSubscribe {
    using Type = Subscribe;
    static void complete(Subscribe& s) { s.onSubscribeComplete(); }
    static void fail(Subscribe& s, const OperationError& e) { s.onSubscribeError(e); }
};
struct AsUnSubscribe {
    using Type = UnSubscribe;
    static void complete(UnSubscribe& s) { s.onUnSubscribeComplete(); }
    static void fail(UnSubscribe& s, const OperationError& e) { s.onUnSubscribeError(e); }
};

template <class T>
class TopicOperationTest : public ::testing::Test {
protected:
    using Op = typename T::Type;

    std::shared_ptr<Op> make(OperationHost host) {
        auto op = std::make_shared<Op>(std::move(host), "GameTable_7");
        op->addResultHandler([this](const Result& r) { results.push_back(*r.get<std::string>()); });
        op->addErrorHandler([this](const OperationError& e) { errors.push_back(e.errorID()); });
        return op;
    }

    FakeHost provider;
    std::vector<std::string> results;
    std::vector<int> errors;
};

using Kinds = ::testing::Types<AsSubscribe, AsUnSubscribe>;
TYPED_TEST_SUITE(TopicOperationTest, Kinds);

TYPED_TEST(TopicOperationTest, IsHandedOnceAndSettlesOnceWithItsTopic) {
    auto op = this->make(this->provider.host());
    op->execute();
    op->execute();
    EXPECT_EQ(this->provider.handed, 1);
    TypeParam::complete(*op);
    TypeParam::fail(*op, OperationError(OperationError::NOT_CONNECTED, "late"));
    TypeParam::complete(*op);
    EXPECT_EQ(this->results, std::vector<std::string>{"GameTable_7"});
    EXPECT_TRUE(this->errors.empty());
    EXPECT_TRUE(op->settled());
}

TYPED_TEST(TopicOperationTest, FailsAsNotConnectedWithoutAnExecutorOrAProvider) {
    auto noExecutor = this->make(this->provider.host(false));
    noExecutor->execute();
    auto gone = this->make(this->provider.host());
    this->provider.alive.reset();
    gone->execute();
    EXPECT_EQ(this->provider.handed, 0);
    EXPECT_EQ(this->errors, (std::vector<int>{OperationError::NOT_CONNECTED, OperationError::NOT_CONNECTED}));
    EXPECT_TRUE(this->results.empty());
}

TYPED_TEST(TopicOperationTest, AThrowingCallbackIsReportedByTopicAndTheOthersStillRun) {
    auto op = std::make_shared<typename TypeParam::Type>(this->provider.host(), "chat_private");
    int after = 0;
    op->addErrorHandler([](const OperationError&) { throw std::runtime_error("handler broke"); });
    op->addErrorHandler([&](const OperationError&) { ++after; });
    TypeParam::fail(*op, OperationError(OperationError::NOT_CONNECTED, "gone"));
    EXPECT_EQ(after, 1);
    using Failure = std::pair<std::string, std::string>;
    EXPECT_EQ(this->provider.failed, (std::vector<Failure>{{"chat_private", "handler broke"}}));
}

}  // namespace
}  // namespace qx::server
