#include "notifications/service/push/InitPushNotificationsCommand.h"

#include <stdexcept>

#include "server/OperationError.h"
#include "server/Result.h"
#include "server/providers/IPokerUserProvider.h"

namespace qx::notifications {

void InitPushNotificationsCommand::execute() {
    auto& log = *services_.logger;
    log.debug("execute");
    if (!services_.firebaseInit) {
        log.error("Firebase init error: {0}", "Firebase is not available");
        dispatchFailure(async::makeError<std::runtime_error>("Firebase is not available"));
        return;
    }
    auto start = services_.firebaseInit();
    start.then([g = guarded([this] {
                    services_.logger->debug("Firebase init complete");
                    services_.manager->init();
                    auto request = services_.manager->requestTokenId();
                    request.then([g = guarded([this](const PushToken& token) {
                                      if (!token) {
                                          services_.logger->error("get token error");
                                          dispatchComplete(true);
                                          return;
                                      }
                                      services_.logger->info("push token received");
                                      sendToken(*token);
                                  })](const PushToken& token) mutable { g(token); });
                    request.fail([g = guarded([this](const async::Error& e) {
                                      services_.logger->error("get token error: {0}", async::describe(e));
                                      dispatchFailure(e);
                                  })](const async::Error& e) mutable { g(e); });
                })]() mutable { g(); });
    start.fail([g = guarded([this](const async::Error& e) {
                    services_.logger->error("Firebase init error: {0}", async::describe(e));
                    dispatchFailure(e);
                })](const async::Error& e) mutable { g(e); });
}

void InitPushNotificationsCommand::sendToken(const std::string& token) {
    const std::string realm = services_.realm ? services_.realm() : std::string();
    services_.provider->updateToken(realm, token, services_.mobileOS)
        .addResultHandler([g = guarded([this] {
                               services_.logger->debug("complete");
                               services_.manager->subscribeToTopics(TOPIC);
                               dispatchComplete(true);
                           })](const server::Result&) mutable { g(); })
        .addErrorHandler([g = guarded([this](const server::OperationError& e) {
                              services_.logger->error("error: {0}", e.message());
                              dispatchFailure(async::makeError<std::runtime_error>(e.message()));
                          })](const server::OperationError& e) mutable { g(e); })
        .addTimeOutHandler([g = guarded([this] {
                                services_.logger->error("time out");
                                dispatchFailure(async::makeError<std::runtime_error>("time out"));
                            })]() mutable { g(); })
        .timeOut(TIME_OUT_SECONDS)
        .execute();
}

}  // namespace qx::notifications
