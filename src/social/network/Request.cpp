/*
 * Carries a single GET from execute to its answer, and keeps queued requests alive in the
 * meantime. execute checks the address, starts the load and leaves two continuations; a status
 * from 200 to 299 goes to the parser, anything else through failed. finished_ marks the end on
 * both paths, which is also what lets APIManager drop the request at a later append.
 */
#include "social/network/Request.h"

#include <algorithm>
#include <stdexcept>

#include "platform/net/IHttpClient.h"
#include "platform/sdk/OAuthImplicitGrant.h"
#include "social/network/IResponseDataParser.h"

namespace qx::social {

namespace {

constexpr int kStatusOkMin = 200;
constexpr int kStatusOkMax = 299;

}  // namespace

Request::Request(net::IHttpClient& http, std::string url, Variables variables, logging::LoggerPtr logger)
    : http_(http), url_(std::move(url)), variables_(std::move(variables)), logger_(std::move(logger)) {}

Request& Request::onResultHandler(Handler<nlohmann::json> handler) {
    handler_ = std::move(handler);
    return *this;
}

void Request::execute() {
    // executing_ is never set back, so a finished request cannot be run again either.
    if (executing_) {
        throw std::logic_error(ALREADY_EXECUTING);
    }
    executing_ = true;
    const std::optional<sdk::UrlParts> parts = sdk::parseUrl(url_);
    // A refused address is reported from inside execute, before it returns.
    if (!parts || !sdk::isTransportAllowed(*parts)) {
        failed("insecure or invalid address");
        return;
    }
    net::HttpRequest load;
    load.url = url_;
    load.query = variables_;
    // The continuations own nothing: if the last owner drops the request during the load, the
    // reply is discarded. This needs the request to be held by a shared_ptr, as makeRequest does.
    std::weak_ptr<Request> self = weak_from_this();
    http_.get(load)
        .then([self](const net::HttpResponse& response) {
            const auto request = self.lock();
            if (!request || request->finished_) {
                return;
            }
            if (response.status < kStatusOkMin || response.status > kStatusOkMax) {
                request->failed("status " + std::to_string(response.status));
                return;
            }
            // The order matters: parser and handler are copied out because dispose clears both,
            // and finished_ is set before the handler runs, so code in it already sees the request
            // as ended.
            request->finished_ = true;
            auto parser = request->parser_;
            const Handler<nlohmann::json> handler = request->handler_;
            request->dispose();
            if (!parser) {
                return;
            }
            try {
                parser->parse(response.body, handler);
            } catch (const std::exception& error) {
                // The answer was given; what its handler threw is no second answer.
                if (request->logger_) {
                    request->logger_->error("Result handling failed: {0}", error.what());
                }
            }
        })
        .fail([self](const async::Error& error) {
            const auto request = self.lock();
            if (!request || request->finished_) {
                return;
            }
            std::string kind = "io error";
            try {
                // Rethrowing is the way to learn the type behind the error; a timeout ends as
                // "request error handler: timeout", everything else as "io error".
                std::rethrow_exception(error);
            } catch (const net::HttpError& http) {
                kind = http.kind() == net::HttpError::Kind::Timeout ? "timeout" : "io error";
            } catch (...) {
            }
            request->failed(kind);
        });
}

void Request::failed(const std::string& kind) {
    finished_ = true;
    const Handler<nlohmann::json> handler = handler_;
    dispose();
    if (logger_) {
        logger_->warn("Request failed: {0}, {1}", kind, sdk::withoutQuery(url_));
    }
    if (handler.hasError()) {
        handler.onError(std::make_exception_ptr(std::runtime_error(REQUEST_ERROR + kind)));
    }
}

// Called before the reply arrives, this leaves the load running; a good status then finds no
// parser and ends without an answer.
void Request::dispose() {
    handler_ = Handler<nlohmann::json>();
    parser_.reset();
}

void APIManager::appendRequest(std::shared_ptr<Request> request) {
    // Finished requests are swept out only here, so size() still counts them until the next
    // append.
    requests_.erase(std::remove_if(requests_.begin(), requests_.end(),
                                   [](const std::shared_ptr<Request>& r) { return r->finished(); }),
                    requests_.end());
    requests_.push_back(std::move(request));
}

std::shared_ptr<Request> APIManager::makeRequest(net::IHttpClient& http, std::string url,
                                                 Request::Variables variables,
                                                 std::shared_ptr<IResponseDataParser> parser,
                                                 logging::LoggerPtr logger) {
    auto request = std::make_shared<Request>(http, std::move(url), std::move(variables), std::move(logger));
    request->setResponseDataParser(std::move(parser));
    appendRequest(request);
    return request;
}

std::size_t APIManager::size() {
    return requests_.size();
}

}  // namespace qx::social
