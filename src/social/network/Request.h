#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "core/errors/Handler.h"
#include "core/logging/ILogger.h"

namespace qx::net {
class IHttpClient;
}

namespace qx::social {

class IResponseDataParser;

// One GET of a network's web API, its variables URL-encoded as the query; the reply
// text goes to the parser, a failed load to the handler's error. Serves one call.
class Request : public std::enable_shared_from_this<Request> {
public:
    static constexpr const char* ALREADY_EXECUTING = "Request already executing";
    static constexpr const char* REQUEST_ERROR = "request error handler: ";

    using Variables = std::vector<std::pair<std::string, std::string>>;

    Request(net::IHttpClient& http, std::string url, Variables variables,
            logging::LoggerPtr logger = nullptr);

    Request& onResultHandler(Handler<nlohmann::json> handler);
    void setResponseDataParser(std::shared_ptr<IResponseDataParser> parser) { parser_ = std::move(parser); }
    // Throws ALREADY_EXECUTING on a second call.
    void execute();
    void dispose();

    bool executing() const { return executing_; }
    bool finished() const { return finished_; }

private:
    void failed(const std::string& kind);

    net::IHttpClient& http_;
    std::string url_;
    Variables variables_;
    logging::LoggerPtr logger_;
    Handler<nlohmann::json> handler_;
    std::shared_ptr<IResponseDataParser> parser_;
    bool executing_ = false;
    bool finished_ = false;
};

// The request queue of one API connector: holds each appended request until its
// load has ended. Appending does not start a request.
class APIManager {
public:
    void appendRequest(std::shared_ptr<Request> request);
    // A request with its parser, appended and not yet running.
    std::shared_ptr<Request> makeRequest(net::IHttpClient& http, std::string url,
                                         Request::Variables variables,
                                         std::shared_ptr<IResponseDataParser> parser,
                                         logging::LoggerPtr logger);
    std::size_t size();

private:
    std::vector<std::shared_ptr<Request>> requests_;
};

}  // namespace qx::social
