/*
 * Stands in for a network client: get() records the request, picks an answer from the handler or
 * the queue at once, and settles the promise later through the runtime's loop.
 */
#include "platform/net/FakeHttpClient.h"

namespace qx::net {

std::string FakeHttpClient::fullUrl(const HttpRequest& request) {
    if (request.query.empty()) {
        return request.url;
    }
    // An address that already has a "?" gets its query joined with "&".
    return request.url + (request.url.find('?') == std::string::npos ? "?" : "&") +
           encodeQuery(request.query);
}

async::Promise<HttpResponse> FakeHttpClient::get(const HttpRequest& request) {
    requests_.push_back(request);
    async::Deferred<HttpResponse> deferred(runtime_);
    // Stays in place when there is neither a handler nor a queued answer, so an unscripted request
    // fails with its URL in the message. While a handler is set, the queue is not used.
    Answer answer = HttpError(HttpError::Kind::Network, "no answer scripted for " + fullUrl(request));
    if (handler_) {
        answer = handler_(request);
    } else if (!queue_.empty()) {
        answer = std::move(queue_.front());
        queue_.pop_front();
    }
    // A limit of 0 means none, and a body exactly at the limit passes.
    if (auto* response = std::get_if<HttpResponse>(&answer);
        response && request.maxBodyBytes > 0 && response->body.size() > request.maxBodyBytes) {
        answer = HttpError(HttpError::Kind::TooLarge, "the body is over the size limit");
    }
    // Settle on the loop, as a real reply would; an abort before then wins.
    if (request.abort) {
        request.abort->setHandler(
            [deferred]() mutable { deferred.reject(HttpError(HttpError::Kind::Aborted, "aborted")); });
    }
    // Comes after the abort handler is set, since an abort is then all that can settle the
    // promise.
    if (std::holds_alternative<NoAnswer>(answer)) {
        return deferred.promise();
    }
    runtime_.post([deferred, answer = std::move(answer)]() mutable {
        if (auto* response = std::get_if<HttpResponse>(&answer)) {
            deferred.resolve(std::move(*response));
        } else {
            // NoAnswer has returned above, so what is left here is an HttpError.
            deferred.reject(std::get<HttpError>(answer));
        }
    });
    return deferred.promise();
}

}  // namespace qx::net
