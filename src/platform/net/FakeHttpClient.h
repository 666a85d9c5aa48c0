#pragma once

#include <deque>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/net/IHttpClient.h"

namespace qx::net {

// A scripted HTTP client for tests: answers come from a handler, or from a queue of
// canned answers in order; every request is recorded with its full URL.
class FakeHttpClient final : public IHttpClient {
public:
    // The server never answers: the request stays open until it is aborted.
    struct NoAnswer {};
    using Answer = std::variant<HttpResponse, HttpError, NoAnswer>;
    using Handler = std::function<Answer(const HttpRequest&)>;

    explicit FakeHttpClient(runtime::IRuntime& runtime) : runtime_(runtime) {}

    async::Promise<HttpResponse> get(const HttpRequest& request) override;

    void setHandler(Handler handler) { handler_ = std::move(handler); }
    void enqueue(Answer answer) { queue_.push_back(std::move(answer)); }

    const std::vector<HttpRequest>& requests() const { return requests_; }
    // The URL as it would go out: the address, "?" and the encoded query.
    static std::string fullUrl(const HttpRequest& request);

private:
    runtime::IRuntime& runtime_;
    Handler handler_;
    std::deque<Answer> queue_;
    std::vector<HttpRequest> requests_;
};

}  // namespace qx::net
