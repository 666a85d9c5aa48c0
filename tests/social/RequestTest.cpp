/*
 * Checks that a reply from each of three networks becomes either one result or one error, first on
 * the parsers alone and then through a Request on a fake HTTP client. Parsers and requests answer
 * through a two-sided handler, and an Outcome gathers both sides, so comparing its vectors catches
 * a second answer as well as a wrong one. In the fixture a reply is enqueued before execute, and
 * the manual runtime is advanced before a loaded reply is checked.
 */
#include <gtest/gtest.h>

#include "core/logging/CapturingLogger.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/runtime/ManualRuntime.h"
#include "social/network/FBResponseDataParser.h"
#include "social/network/OKResponseDataParser.h"
#include "social/network/Request.h"
#include "social/network/VKResponseDataParser.h"

namespace qx::social {
namespace {

// The error is an exception pointer, so its text can be read only by rethrowing and catching it.
// It must not be null, and an exception not derived from std::exception leaves this function.
std::string messageOf(const async::Error& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

struct Outcome {
    std::vector<nlohmann::json> results;
    std::vector<std::string> errors;
    // Both lambdas hold this, so the Outcome must stay at its address while a handler may still be
    // called. Assigning a fresh Outcome to the same variable clears the vectors and keeps those
    // handlers valid.
    Handler<nlohmann::json> handler() {
        return Handler<nlohmann::json>([this](const nlohmann::json& r) { results.push_back(r); },
                                       [this](const async::Error& e) { errors.push_back(messageOf(e)); });
    }
};

enum class Network { VK, OK, FB };

std::unique_ptr<IResponseDataParser> parserFor(Network network) {
    switch (network) {
        case Network::VK:
            return std::make_unique<VKResponseDataParser>();
        case Network::OK:
            return std::make_unique<OKResponseDataParser>();
        // FB leaves the switch for the return below it, which gives the function a return on every
        // path.
        case Network::FB:
            break;
    }
    return std::make_unique<FBResponseDataParser>();
}

TEST(ResponseDataParserTest, EachNetworksReplyGivesOneResultOrItsError) {
    struct Case {
        Network network;
        const char* reply;
        // A filled result means error is ignored and may be null. Without a result, error must be
        // set, because a std::string is built from it.
        std::optional<nlohmann::json> result;
        const char* error;
    };
    const nlohmann::json users = nlohmann::json::parse(R"([{"id":1}])");
    // An empty VK error object still counts as an error and reads as code 0, while a reply with
    // neither field gives the bare parser name. OK takes a plain array as a result and knows an
    // error by its top-level error_code. FB reports the message, not the code 190.
    for (const Case& c : {
             Case{Network::VK, R"({"response":[{"id":1}]})", users, nullptr},
             Case{Network::VK, R"({"response":1})", nlohmann::json(1), nullptr},
             Case{Network::VK, R"({"error":{"error_code":5,"error_msg":"User authorization failed"}})",
                  std::nullopt, "VKResponseDataParser 5"},
             Case{Network::VK, R"({"error":{}})", std::nullopt, "VKResponseDataParser 0"},
             Case{Network::VK, R"({"other":1})", std::nullopt, "VKResponseDataParser"},
             Case{Network::VK, R"([1])", std::nullopt, "VKResponseDataParser"},
             Case{Network::OK, R"({"uid":"9"})", nlohmann::json::parse(R"({"uid":"9"})"), nullptr},
             Case{Network::OK, R"([{"status":"ACTIVE"}])", nlohmann::json::parse(R"([{"status":"ACTIVE"}])"),
                  nullptr},
             Case{Network::OK, R"({"error_code":102,"error_msg":"PARAM_SESSION_EXPIRED"})", std::nullopt,
                  "OKResponseDataParser 102"},
             Case{Network::OK, "null", std::nullopt, "OKResponseDataParser null"},
             Case{Network::FB, R"({"id":"5","first_name":"A"})",
                  nlohmann::json::parse(R"({"id":"5","first_name":"A"})"), nullptr},
             Case{Network::FB, R"({"error":{"message":"Error validating access token","code":190}})",
                  std::nullopt, "FBResponseDataParser Error validating access token"},
             Case{Network::FB, "null", std::nullopt, "FBResponseDataParser null"},
         }) {
        SCOPED_TRACE(c.reply);
        Outcome outcome;
        parserFor(c.network)->parse(c.reply, outcome.handler());
        if (c.result) {
            EXPECT_EQ(outcome.results, std::vector<nlohmann::json>{*c.result});
            EXPECT_TRUE(outcome.errors.empty());
        } else {
            EXPECT_TRUE(outcome.results.empty());
            EXPECT_EQ(outcome.errors, std::vector<std::string>{c.error});
        }
    }
    for (Network network : {Network::VK, Network::OK, Network::FB}) {
        Outcome broken;
        // The message of a malformed reply ends with the raw text after " | data: ". Only the
        // parser name's ending and that tail are matched, so the wording between them may change.
        parserFor(network)->parse("not json", broken.handler());
        ASSERT_EQ(broken.errors.size(), 1u);
        EXPECT_NE(broken.errors[0].find("ResponseDataParser "), std::string::npos);
        EXPECT_NE(broken.errors[0].find(" | data: not json"), std::string::npos);
    }
}

TEST(VKResponseDataParserTest, AThrowingResultHandlerIsNoSecondAnswer) {
    int errors = 0;
    // The exception has to leave parse. A parser that called the result handler inside its own try
    // block would catch it and report an error too, making errors 1.
    Handler<nlohmann::json> handler([](const nlohmann::json&) { throw std::runtime_error("handler broke"); },
                                    [&](const async::Error&) { ++errors; });
    EXPECT_THROW(VKResponseDataParser().parse(R"({"response":1})", handler), std::runtime_error);
    EXPECT_EQ(errors, 0);
}

class RequestTest : public ::testing::Test {
protected:
    std::shared_ptr<Request> make(const std::string& url, Request::Variables variables = {}) {
        auto request = std::make_shared<Request>(http, url, std::move(variables), log);
        // Replies in the fixture's tests therefore need the VK envelope with a response field.
        request->setResponseDataParser(std::make_shared<VKResponseDataParser>());
        manager.appendRequest(request);
        return request;
    }

    runtime::ManualRuntime runtime;
    // Takes the runtime by reference, so it must be declared after it.
    net::FakeHttpClient http{runtime};
    std::shared_ptr<logging::CapturingLogger> log = std::make_shared<logging::CapturingLogger>();
    APIManager manager;
    Outcome outcome;
};

TEST_F(RequestTest, GetsTheQueryAndHandsTheReplyToTheParserOnce) {
    http.enqueue(net::HttpResponse{200, {}, R"({"response":[7]})"});
    auto request =
        make("https://api.vk.example/method/friends.getAppUsers", {{"access_token", "s"}, {"v", "5.52"}});
    request->onResultHandler(outcome.handler()).execute();
    // Refused while the first call is still waiting for its reply. The single recorded request
    // below shows that this call sent nothing.
    EXPECT_THROW(request->execute(), std::logic_error);
    runtime.advance(0);
    EXPECT_EQ(outcome.results, std::vector<nlohmann::json>{nlohmann::json::array({7})});
    ASSERT_EQ(http.requests().size(), 1u);
    EXPECT_EQ(net::FakeHttpClient::fullUrl(http.requests()[0]),
              "https://api.vk.example/method/friends.getAppUsers?access_token=s&v=5.52");
    try {
        // The reply has arrived by now and the request still refuses with the same text, so each
        // further call needs a new Request.
        request->execute();
        ADD_FAILURE() << "a request serves one call";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Request already executing");
    }
}

TEST_F(RequestTest, AFailedLoadIsOneErrorAndNeverReachesTheParser) {
    struct Case {
        net::FakeHttpClient::Answer answer;
        const char* error;
    };
    // The 500 reply carries a body the VK parser would accept, so a result of 1 would appear if
    // the status were not checked first.
    for (Case& c : std::vector<Case>{
             {net::HttpResponse{500, {}, R"({"response":1})"}, "request error handler: status 500"},
             {net::HttpError(net::HttpError::Kind::Network, "down"), "request error handler: io error"}}) {
        outcome = Outcome();
        http.enqueue(c.answer);
        make("https://api.vk.example/method/users.get")->onResultHandler(outcome.handler()).execute();
        runtime.advance(0);
        EXPECT_TRUE(outcome.results.empty());
        EXPECT_EQ(outcome.errors, std::vector<std::string>{c.error});
    }
    outcome = Outcome();
    // The runtime is not advanced after this execute, so the refusal must arrive before execute
    // returns. The log may name the address but not the query, which holds the token.
    make("http://api.vk.example/method/users.get?access_token=secret")
        ->onResultHandler(outcome.handler())
        .execute();
    EXPECT_EQ(outcome.errors, std::vector<std::string>{"request error handler: insecure or invalid address"});
    EXPECT_TRUE(log->contains(logging::LogLevel::Warn, "http://api.vk.example/method/users.get"));
    EXPECT_FALSE(log->contains(logging::LogLevel::Warn, "secret"));
}

}  // namespace
}  // namespace qx::social
