#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/async/Promise.h"

namespace qx::net {

struct HttpRequest {
    std::string url;
    // Query fields, appended URL-encoded in this order.
    std::vector<std::pair<std::string, std::string>> query;
    std::map<std::string, std::string> headers;
    // 0 keeps the platform's own time-out.
    std::int64_t timeoutMs = 0;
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
    enum class Kind { Network, Security, Timeout, InvalidUrl };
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
