/*
 * Checks the version request from the service down to the provider and back to the responder, with
 * a fake client in place of a connection. The service is taken from an injector, each request it
 * makes lands in the client's list, and a test answers by handing the provider a message built
 * from that request. The outcome arrives at a Recorder as a result, an error or a time-out, and
 * the tests hold that a request is answered at most once. Time passes through the manual runtime,
 * so time-outs need no waiting.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/startup/ApplicationService.h"
#include "core/errors/ArgumentError.h"
#include "platform/inject/Injector.h"
#include "platform/runtime/ManualRuntime.h"
#include "server/FakeProviderClient.h"
#include "server/providers/PokerUserProvider.h"
#include "server/records/AppVersionContract.h"

namespace qx::server {
namespace {

using app::ApplicationService;

using nlohmann::json;
using testing::FakeProviderClient;
using testing::replyTo;

// Keeps the three kinds of answer apart, while total() adds them up. A check on total() therefore
// also catches a second answer of another kind, such as a time-out after a result.
struct Recorder final : IResponder {
    std::vector<Result> results;
    std::vector<int> errors;
    int timeOuts = 0;
    std::size_t total() const { return results.size() + errors.size() + static_cast<std::size_t>(timeOuts); }

    void resultHandler(const Result& data) override { results.push_back(data); }
    void errorHandler(const OperationError& error) override { errors.push_back(error.errorID()); }
    void timeOutHandler() override { ++timeOuts; }
};

// The service as the application gets it: a singleton over the injected provider.
class ApplicationServiceTest : public ::testing::Test {
protected:
    ApplicationServiceTest() {
        client.shared.messageType(2);
        // The client has to be attached before a request is made, as the requests are read back
        // from its list. The service is fetched last, once its provider is mapped.
        client.attach(*provider);
        injector.map<IPokerUserProvider>().toValue(provider);
        injector.map<ApplicationService>().toSingleton();
        service = injector.getInstance<ApplicationService>();
    }

    // Delivers an answer at once, in the caller's stack, so a test can check the responder without
    // advancing the runtime. The properties come from the request itself, which ties the answer to
    // it.
    void reply(const IRequest& request, std::string_view body, std::optional<std::string> status = "ok") {
        provider->onMessage(replyTo(request, std::move(status)), body, std::nullopt);
    }

    runtime::ManualRuntime runtime;
    FakeProviderClient client;
    std::shared_ptr<PokerUserProvider> provider = std::make_shared<PokerUserProvider>(runtime);
    inject::Injector injector;
    std::shared_ptr<ApplicationService> service;
    std::shared_ptr<Recorder> responder = std::make_shared<Recorder>();
};

TEST_F(ApplicationServiceTest, AsksThePokerUserProviderWithAnEmptyBodyAndTheGivenTimeOut) {
    EXPECT_EQ(injector.getInstance<ApplicationService>(), service);
    auto request = service->getMobileVersion(responder, 5);
    ASSERT_EQ(client.sent.size(), 1u);
    // The caller gets the very object that was sent, which is what lets it destroy the request
    // later.
    EXPECT_EQ(client.sent[0], request);
    EXPECT_EQ(request->destination(), "poker_user_provider");
    ASSERT_NE(request->headers(), nullptr);
    EXPECT_EQ(request->headers()->getText("method_name"), "getMobileVersion");
    // The body is an empty JSON object and not null.
    EXPECT_EQ(request->message(), json::object());
    EXPECT_EQ(request->timeOutSeconds(), 5);
}

TEST_F(ApplicationServiceTest, RepliesAreReadIntoTheVersionContract) {
    // The rows separate three levels of absence: no contract at all, a contract without a list,
    // and a list whose entries lack fields. A null or an object in place of the array gives a
    // contract without a list, and a version of the wrong type, "new", reads as NaN while its
    // entry is kept.
    struct Case {
        const char* body;
        bool contract;                      // false: the result holds no contract
        std::optional<std::size_t> models;  // nullopt: the reply has no list
        const char* firstNet;
        double firstVersion;  // NaN: absent
    };
    const double nan = std::nan("");
    const std::vector<Case> cases = {
        {R"({"mobileVersionDTO":[{"mobileNet":"Android","version":1002003},{"mobileNet":"ios","version":7}]})",
         true, 2, "Android", 1002003},
        {R"({"mobileVersionDTO":[]})", true, 0, "", nan},
        {R"({"mobileVersionDTO":[{"mobileNet":"IOS"}]})", true, 1, "IOS", nan},
        {R"({"mobileVersionDTO":[{"version":"new"}]})", true, 1, "", nan},
        {R"({"mobileVersionDTO":null})", true, std::nullopt, "", nan},
        {R"({"mobileVersionDTO":{"mobileNet":"ios"}})", true, std::nullopt, "", nan},
        {R"({"other":1})", true, std::nullopt, "", nan},
        {"{}", false, std::nullopt, "", nan},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // A new recorder for each row keeps the counts of one reply apart from the next.
        auto recorder = std::make_shared<Recorder>();
        reply(*service->getMobileVersion(recorder, 5), c.body);
        ASSERT_EQ(recorder->results.size(), 1u);
        ASSERT_EQ(recorder->total(), 1u);
        const Result& result = recorder->results[0];
        if (!c.contract) {
            // The empty object still reaches the result handler, only without a contract inside.
            EXPECT_FALSE(result.is<AppVersionContract>());
            continue;
        }
        const auto& contract = result.as<AppVersionContract>();
        ASSERT_EQ(contract.models.has_value(), c.models.has_value());
        if (!c.models) {
            continue;
        }
        ASSERT_EQ(contract.models->size(), *c.models);
        // front() is undefined on an empty vector, so the row with no entries ends here.
        if (*c.models == 0) {
            continue;
        }
        const AppVersionModel& first = contract.models->front();
        EXPECT_EQ(first.mobileNet, c.firstNet);
        // NaN is not equal to itself, so an absent version needs isnan() in place of a comparison.
        if (std::isnan(c.firstVersion)) {
            EXPECT_TRUE(std::isnan(first.version));
        } else {
            EXPECT_EQ(first.version, c.firstVersion);
        }
    }
}

TEST_F(ApplicationServiceTest, TimeOutsAndErrorsReachTheResponderOnce) {
    service->getMobileVersion(responder, 5);
    // A time-out of 5 seconds is 5000 ms: nothing may arrive at 4999, and the next millisecond has
    // to bring it.
    runtime.advance(4999);
    EXPECT_EQ(responder->total(), 0u);
    runtime.advance(1);
    EXPECT_EQ(responder->timeOuts, 1);

    auto errored = std::make_shared<Recorder>();
    reply(*service->getMobileVersion(errored, 5), R"({"a":1})", "Error");
    EXPECT_EQ(errored->errors, std::vector<int>{OperationError::ERROR_STATUS});

    // With no connection the error comes before getMobileVersion returns, so a caller must have
    // its responder ready beforehand.
    client.connected = false;
    auto offline = std::make_shared<Recorder>();
    service->getMobileVersion(offline, 5);
    EXPECT_EQ(offline->errors, std::vector<int>{OperationError::NOT_CONNECTED}) << "inside the call";

    // A minute is twelve times the time-out. If an answered or refused request had left its timer
    // running, a total would rise to 2.
    runtime.advance(60000);
    EXPECT_EQ(responder->total(), 1u);
    EXPECT_EQ(errored->total(), 1u);
    EXPECT_EQ(offline->total(), 1u);
}

TEST_F(ApplicationServiceTest, ADestroyedRequestAnswersNobody) {
    auto request = service->getMobileVersion(responder, 5);
    // The reply's properties are taken from the request before it is destroyed. Both later
    // triggers, the reply and the time-out, then have to stay silent.
    const MessageProperties late = replyTo(*request);
    request->destroy();
    provider->onMessage(late, R"({"mobileVersionDTO":[]})", std::nullopt);
    runtime.advance(60000);
    EXPECT_EQ(responder->total(), 0u);
}

TEST(ApplicationService, NeedsAProvider) {
    EXPECT_THROW(ApplicationService(std::shared_ptr<IPokerUserProvider>()), ArgumentError);
    inject::Injector empty;
    empty.map<ApplicationService>().toSingleton();
    // Mapping without a provider passes; the failure comes when the instance is asked for.
    EXPECT_THROW(empty.getInstance<ApplicationService>(), inject::InjectionError)
        << "no IPokerUserProvider mapping";
}

}  // namespace
}  // namespace qx::server
