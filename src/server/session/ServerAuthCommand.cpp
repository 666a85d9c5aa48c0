/*
 * Sends the user's social sign-in data to the auth service and turns the answer into one outcome
 * for the command's caller. execute() makes the request with three callbacks; a reply goes to
 * onReply(), which stores it in the shared ServerAuthModel and lets the model's queries pick the
 * outcome. Success passes through signedIn(), which also puts the session id into the connection's
 * send headers. A refusal, an error or a time-out ends in failWith().
 */
#include "server/session/ServerAuthCommand.h"

#include "base/StartupErrors.h"
#include "core/utils/Environment.h"
#include "core/utils/SystemUtil.h"
#include "platform/inject/Injector.h"
#include "server/connection/IConnectionService.h"
#include "server/records/Record.h"
#include "server/session/AuthContract.h"
#include "server/session/AuthService.h"
#include "server/session/Neighbours.h"
#include "server/session/ServerAuthModel.h"

namespace qx::server {

ServerAuthCommand::ServerAuthCommand(inject::Injector& injector)
    : social_(injector.getInstance<ISocialService>()),
      authService_(injector.getInstance<AuthService>()),
      authModel_(injector.getInstance<ServerAuthModel>()),
      connection_(injector.getInstance<IConnectionService>()),
      tracker_(injector.tryGetInstance<ISignInTracker>()),
      log_(injector.getInstance<logging::ILogger>()) {
    // An injected stage wins over the one releaseStage() returns. Without a SystemUtil the
    // application counts as installed, so isMobile is sent as true.
    auto stage = injector.tryGetInstance<std::string>(RELEASE_STAGE);
    releaseStage_ = stage ? *stage : std::string(releaseStage());
    auto system = injector.tryGetInstance<SystemUtil>();
    installed_ = system ? system->isInstalledApplication() : true;
}

void ServerAuthCommand::execute() {
    AuthData auth = social_->authData();
    auth.isMobile = installed_;
    log_->debug("auth: {0}", records::toJson(auth).dump());
    // Error and time-out both become INVALID_SESSION_ID, so only the log tells them apart.
    authService_->auth(auth,
                       Responder::make(guarded([this](const Result& data) { onReply(data); }),
                                       guarded([this](const OperationError& error) {
                                           log_->error("user auth error, {0}", error.toString());
                                           failWith(ServerError::INVALID_SESSION_ID);
                                       }),
                                       guarded([this] {
                                           log_->error("time out");
                                           failWith(ServerError::INVALID_SESSION_ID);
                                       })),
                       TIME_OUT_SECONDS);
}

void ServerAuthCommand::onReply(const Result& data) {
    const AuthContract* contract = data.get<AuthContract>();
    if (contract == nullptr) {
        log_->fatal("invalid result contract: {0}", data.toString());
        failWith(ServerError::INVALID_SESSION_ID);
        return;
    }
    // Stored before it is judged, because the queries below read the model. A refused reply stays
    // there too, so its ban attributes can still be read after the failure.
    authModel_->setAuthContract(*contract);
    const std::string text = records::toJson(*contract).dump();
    // A usable session id wins: status and ban are looked at only without one. Status
    // "technical_work" with a blank id and a ban gives TECHNICAL_WORK, not USER_GAME_BANNED.
    if (authModel_->isUserAuthentication()) {
        log_->info("user auth: {0}", text);
        signedIn();
    } else if (authModel_->serverTechnicalWorks()) {
        log_->warn("technical works: {0}", text);
        failWith(ServerError::TECHNICAL_WORK);
    } else if (authModel_->isUserBanned()) {
        log_->warn("user game banned: {0}", text);
        failWith(ServerError::USER_GAME_BANNED);
    } else {
        log_->error("user auth error: {0}", text);
        failWith(ServerError::INVALID_SESSION_ID);
    }
}

void ServerAuthCommand::signedIn() {
    // onReply() has just stored the contract, so the dereference holds here. The header is set
    // before dispatchComplete(), so whatever the completion starts finds the session id in place.
    const AuthContract& contract = *authModel_->authContract();
    connection_->sendHeaders().sessionId(contract.sessionId);
    if (tracker_) {
        tracker_->signedIn(contract.globalUserId, {{"stage_version", releaseStage_},
                                                   {"social_net_type", social_->socialNetType()},
                                                   {"realm", social_->realm()},
                                                   {"social_id", social_->userIdSocial()}});
    }
    dispatchComplete(true);
}

void ServerAuthCommand::failWith(int id) {
    dispatchFailure(std::make_exception_ptr(ServerError(id)));
}

}  // namespace qx::server
