#include "server/session/PrepareRemoteServiceCommand.h"

#include <exception>

#include "base/ApplicationProperties.h"
#include "core/utils/StringUtil.h"
#include "platform/inject/Injector.h"
#include "platform/net/IHttpClient.h"
#include "server/session/Neighbours.h"
#include "server/session/RemoteService.h"
#include "server/session/ServerAuthModel.h"

namespace qx::server {

namespace {

std::string describe(const async::Error& error) {
    try {
        if (error) {
            std::rethrow_exception(error);
        }
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "unknown error";
}

bool isSecurityError(const async::Error& error) {
    try {
        if (error) {
            std::rethrow_exception(error);
        }
    } catch (const net::HttpError& e) {
        return e.kind() == net::HttpError::Kind::Security;
    } catch (...) {
    }
    return false;
}

}  // namespace

PrepareRemoteServiceCommand::PrepareRemoteServiceCommand(inject::Injector& injector)
    : social_(injector.getInstance<ISocialService>()),
      authModel_(injector.getInstance<ServerAuthModel>()),
      remote_(injector.tryGetInstance<RemoteService>()),
      properties_(injector.getInstance<ApplicationProperties>()),
      http_(injector.getInstance<net::IHttpClient>()),
      log_(injector.getInstance<logging::ILogger>()) {}

void PrepareRemoteServiceCommand::execute() {
    const AuthData auth = social_->authData();
    net::HttpRequest request;
    request.url = properties_->getProperty("remoteService");
    request.query = {{"realm", auth.realm},
                     {"socialId", auth.socialId},
                     {"authKey", auth.authKey},
                     {"sessionKey", auth.sessionKey.value_or("null")}};
    logged_ = URLRequestFields{request.url, request.query};
    // The broker's handshake needs no reply queue: it runs beside the lookup.
    if (remote_) {
        remote_->prepare();
    }

    auto answer = http_->get(request).timeout(LOOKUP_TIME_OUT_MS);
    answer.then(guarded([this](const net::HttpResponse& response) {
        if (response.status < 200 || response.status > 299) {
            fail("get reply queue IOError: {0}, url: {1}", "HTTP status " + std::to_string(response.status));
            return;
        }
        if (!StringUtil::isTextValid(response.body)) {
            fail("reply queue is not valid. ReplyQueue: {0}, url: {1}", response.body);
            return;
        }
        // Kept as answered: the connection trims it.
        authModel_->setReplyQueue(response.body);
        log_->debug("complete, {0}", response.body);
        dispatchComplete(true);
    }));
    answer.fail(guarded([this](const async::Error& error) {
        if (isSecurityError(error)) {
            fail("get reply queue security error: {0}, url: {1}", describe(error));
        } else {
            fail("get reply queue IOError: {0}, url: {1}", describe(error));
        }
    }));
}

void PrepareRemoteServiceCommand::fail(const char* line, const std::string& what) {
    log_->error(line, what, URLRequestToString(logged_));
    if (remote_) {
        remote_->dropPrepared();
    }
    dispatchComplete(false);
}

}  // namespace qx::server
