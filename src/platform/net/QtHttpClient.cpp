/*
 * Runs HTTP GET requests on a QNetworkAccessManager and turns each reply into a settled promise.
 * get() checks the URL and the abort handle, starts the reply and connects its signals; body bytes
 * gather in a buffer shared by the readyRead and finished handlers. Whatever ends a request early
 * (the abort handle, the size cap, the destructor) first notes its reason in a property on the
 * reply and then aborts it. The finished handler is where a started request settles: it reads that
 * reason before it looks at Qt's own status and error.
 */
#include "platform/net/QtHttpClient.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>

namespace qx::net {

namespace {

// Why the client itself ended a reply; read when the reply finishes.
constexpr const char* kEndedBy = "qxEndedBy";
// Starts at 1 because an unset property reads as 0 through toInt(), which the finished handler
// takes as "not ended by us".
enum EndedBy { kDestroyed = 1, kAborted, kTooLarge };
// What Qt's network thread may hold ahead of readyRead. Unbounded (Qt's default),
// it reads a fast answer whole while the loop is busy, past any cap.
constexpr qint64 kReadBufferBytes = 256 * 1024;

}  // namespace

// The manager is the parent of the replies it makes, which is how the destructor finds those still
// alive.
struct QtHttpClient::Impl {
    explicit Impl(runtime::IRuntime& rt) : runtime(rt) {}
    runtime::IRuntime& runtime;
    QNetworkAccessManager manager;
};

QtHttpClient::QtHttpClient(runtime::IRuntime& runtime) : impl_(std::make_unique<Impl>(runtime)) {}

QtHttpClient::~QtHttpClient() {
    // Requests still running end now, rejected, rather than never.
    for (QNetworkReply* reply : impl_->manager.findChildren<QNetworkReply*>()) {
        // The reason goes in before abort(), since abort() makes the reply emit finished() and the
        // handler there reads it.
        reply->setProperty(kEndedBy, kDestroyed);
        reply->abort();
    }
}

async::Promise<HttpResponse> QtHttpClient::get(const HttpRequest& request) {
    async::Deferred<HttpResponse> deferred(impl_->runtime);
    std::string address = request.url;
    if (!request.query.empty()) {
        address += (address.find('?') == std::string::npos ? '?' : '&');
        address += encodeQuery(request.query);
    }
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    // Only the network: the access manager would also read file: and other local schemes.
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != "http" && scheme != "https") || url.host().isEmpty()) {
        // Bad input is told through the promise, like later failures, so callers have one error
        // path. The message holds the URL without the query fields.
        deferred.reject(HttpError(HttpError::Kind::InvalidUrl, "invalid URL: " + request.url));
        return deferred.promise();
    }
    // A handle aborted beforehand would never call a handler set now, as its abort() returns early
    // the second time; hence the check before anything is sent.
    if (request.abort && request.abort->aborted()) {
        deferred.reject(HttpError(HttpError::Kind::Aborted, "aborted"));
        return deferred.promise();
    }
    QNetworkRequest qrequest(url);
    for (const auto& [name, value] : request.headers) {
        qrequest.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    }
    if (request.timeoutMs > 0) {
        // Qt's transfer time-out restarts with every byte: an inactivity time-out.
        qrequest.setTransferTimeout(static_cast<int>(request.timeoutMs));
    }
    if (!request.followRedirects) {
        qrequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                              QNetworkRequest::ManualRedirectPolicy);
    }
    QNetworkReply* reply = impl_->manager.get(qrequest);
    reply->setReadBufferSize(kReadBufferBytes);
    const std::uint64_t cap = request.maxBodyBytes;
    // Shared because both lambdas below need the same bytes and outlive this call.
    auto body = std::make_shared<QByteArray>();
    auto stop = [reply](EndedBy why) {
        // The first reason stays: an abort that comes after the cap was hit still reports
        // TooLarge.
        if (!reply->property(kEndedBy).isValid()) {
            reply->setProperty(kEndedBy, why);
        }
        reply->abort();
    };
    if (request.abort) {
        // The handle belongs to the caller and may outlive the reply. The QPointer turns null once
        // the reply is deleted, so a late abort() does nothing; isRunning() covers a reply that
        // has finished but is not deleted yet.
        QPointer<QNetworkReply> guard(reply);
        request.abort->setHandler([guard, stop] {
            if (guard && guard->isRunning()) {
                stop(kAborted);
            }
        });
    }
    if (cap > 0) {
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, cap, stop] {
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            // Stops early when the header already announces too much. A missing length passes here
            // and is left to the count in readyRead.
            if (length.isValid() && length.toULongLong() > cap) {
                stop(kTooLarge);
            }
        });
    }
    // Read as it arrives, so a cap holds whatever the server claims; bytes past
    // the cap are never taken in.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, body, cap, stop] {
        if (reply->property(kEndedBy).isValid()) {
            return;
        }
        const auto held = static_cast<std::uint64_t>(body->size());
        // The body never grows past cap, so cap - held cannot wrap. With a cap of 1000 and 900
        // held, 100 more bytes are taken and 101 stop the request.
        if (cap > 0 && static_cast<std::uint64_t>(reply->bytesAvailable()) > cap - held) {
            *body = QByteArray();
            stop(kTooLarge);
            return;
        }
        body->append(reply->readAll());
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, deferred, body, cap]() mutable {
        // Deferred deletion, since the reply is still emitting this signal.
        reply->deleteLater();
        switch (reply->property(kEndedBy).toInt()) {
            case kDestroyed:
                deferred.reject(
                    HttpError(HttpError::Kind::Network, "cancelled: the HTTP client was destroyed"));
                return;
            case kAborted:
                deferred.reject(HttpError(HttpError::Kind::Aborted, "aborted"));
                return;
            case kTooLarge:
                deferred.reject(HttpError(HttpError::Kind::TooLarge, "the body is over the size limit"));
                return;
            default:
                break;
        }
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const std::string message = reply->errorString().toStdString();
        // An HTTP error such as 404 also sets reply->error(), so a known status counts as an
        // answer. The three errors excluded here can strike after the headers came, when the body
        // may be cut short; those reject below instead.
        if (status.isValid() && reply->error() != QNetworkReply::TimeoutError &&
            reply->error() != QNetworkReply::OperationCanceledError &&
            reply->error() != QNetworkReply::RemoteHostClosedError) {
            HttpResponse response;
            response.status = status.toInt();
            for (const auto& [name, value] : reply->rawHeaderPairs()) {
                response.headers[name.toLower().toStdString()] = value.toStdString();
            }
            // Bytes may still wait unread at the end, so the cap is checked once more before the
            // last read.
            if (cap > 0 && static_cast<std::uint64_t>(reply->bytesAvailable()) >
                               cap - static_cast<std::uint64_t>(body->size())) {
                deferred.reject(HttpError(HttpError::Kind::TooLarge, "the body is over the size limit"));
                return;
            }
            body->append(reply->readAll());
            response.body = body->toStdString();
            deferred.resolve(std::move(response));
            return;
        }
        switch (reply->error()) {
            case QNetworkReply::SslHandshakeFailedError:
            case QNetworkReply::InsecureRedirectError:
                deferred.reject(HttpError(HttpError::Kind::Security, message));
                break;
            case QNetworkReply::TimeoutError:
            // Our own aborts returned above, so a cancel that gets here comes from Qt's transfer
            // time-out.
            case QNetworkReply::OperationCanceledError:
                deferred.reject(HttpError(HttpError::Kind::Timeout, message));
                break;
            case QNetworkReply::HostNotFoundError:
                deferred.reject(HttpError(HttpError::Kind::HostNotFound, message));
                break;
            default:
                deferred.reject(HttpError(HttpError::Kind::Network, message));
                break;
        }
    });
    return deferred.promise();
}

}  // namespace qx::net
