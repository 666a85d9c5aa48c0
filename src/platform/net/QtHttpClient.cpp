#include "platform/net/QtHttpClient.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace qx::net {

struct QtHttpClient::Impl {
    explicit Impl(runtime::IRuntime& rt) : runtime(rt) {}
    runtime::IRuntime& runtime;
    QNetworkAccessManager manager;
};

QtHttpClient::QtHttpClient(runtime::IRuntime& runtime) : impl_(std::make_unique<Impl>(runtime)) {}

QtHttpClient::~QtHttpClient() {
    // Requests still running end now, rejected, rather than never.
    for (QNetworkReply* reply : impl_->manager.findChildren<QNetworkReply*>()) {
        reply->setProperty("qxCancelled", true);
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
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty()) {
        deferred.reject(HttpError(HttpError::Kind::InvalidUrl, "invalid URL: " + request.url));
        return deferred.promise();
    }
    QNetworkRequest qrequest(url);
    for (const auto& [name, value] : request.headers) {
        qrequest.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    }
    if (request.timeoutMs > 0) {
        qrequest.setTransferTimeout(static_cast<int>(request.timeoutMs));
    }
    if (!request.followRedirects) {
        qrequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                              QNetworkRequest::ManualRedirectPolicy);
    }
    QNetworkReply* reply = impl_->manager.get(qrequest);
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, deferred]() mutable {
        reply->deleteLater();
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid()) {
            HttpResponse response;
            response.status = status.toInt();
            for (const auto& [name, value] : reply->rawHeaderPairs()) {
                response.headers[name.toLower().toStdString()] = value.toStdString();
            }
            response.body = reply->readAll().toStdString();
            deferred.resolve(std::move(response));
            return;
        }
        const std::string message = reply->errorString().toStdString();
        if (reply->property("qxCancelled").toBool()) {
            deferred.reject(HttpError(HttpError::Kind::Network, "cancelled: the HTTP client was destroyed"));
            return;
        }
        switch (reply->error()) {
            case QNetworkReply::SslHandshakeFailedError:
            case QNetworkReply::InsecureRedirectError:
                deferred.reject(HttpError(HttpError::Kind::Security, message));
                break;
            case QNetworkReply::TimeoutError:
            case QNetworkReply::OperationCanceledError:
                deferred.reject(HttpError(HttpError::Kind::Timeout, message));
                break;
            default:
                deferred.reject(HttpError(HttpError::Kind::Network, message));
                break;
        }
    });
    return deferred.promise();
}

}  // namespace qx::net
