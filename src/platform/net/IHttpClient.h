#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/async/Promise.h"

namespace qx::net {

// Lets the caller stop a request: the request's promise is then rejected with
// HttpError Kind::Aborted (unless it has settled already). One handle per request.
class HttpAbort {
public:
    void abort() {
        if (aborted_) {
            return;
        }
        aborted_ = true;
        if (auto handler = std::move(handler_)) {
            handler();
        }
    }
    bool aborted() const { return aborted_; }
    // For clients: what abort() does to the running request.
    void setHandler(std::function<void()> handler) { handler_ = std::move(handler); }

private:
    bool aborted_ = false;
    std::function<void()> handler_;
};

struct HttpRequest {
    std::string url;
    // Query fields, appended URL-encoded in this order.
    std::vector<std::pair<std::string, std::string>> query;
    std::map<std::string, std::string> headers;
    // Inactivity time-out: the request fails with Kind::Timeout once no byte has come
    // for this long (a slow but steady answer goes on). 0 keeps the platform's own.
    std::int64_t timeoutMs = 0;
    // A body longer than this (by its Content-Length or as it arrives) stops the
    // request with Kind::TooLarge; 0 for no cap.
    std::uint64_t maxBodyBytes = 0;
    // Set to stop the request from outside.
    std::shared_ptr<HttpAbort> abort;
    // false hands a 3xx answer back as it came, Location header included.
    bool followRedirects = true;
};

struct HttpResponse {
    int status = 0;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
};

// Why a request got no HTTP answer at all.
class HttpError : public std::runtime_error {
public:
    // Network: refused, reset and other transport failures.
    enum class Kind { Network, Security, Timeout, InvalidUrl, HostNotFound, TooLarge, Aborted };
    HttpError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

// HTTP(S) on the runtime's loop. The promise resolves with every answer the server
// gave, error statuses included (the caller judges the status), and rejects with
// HttpError when there was no answer (also when the client goes first).
class IHttpClient {
public:
    virtual ~IHttpClient() = default;
    virtual async::Promise<HttpResponse> get(const HttpRequest& request) = 0;
};

// "a=1&b=x%20y": the query as it goes on the wire.
std::string encodeQuery(const std::vector<std::pair<std::string, std::string>>& query);
std::string percentEncode(const std::string& text);

}  // namespace qx::net
