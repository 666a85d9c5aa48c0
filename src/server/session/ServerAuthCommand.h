#pragma once

#include <memory>

#include "core/logging/ILogger.h"
#include "platform/inject/Command.h"
#include "platform/inject/InjectFwd.h"
#include "server/Result.h"

namespace qx::server {

class AuthService;
class IConnectionService;
class ISignInTracker;
class ISocialService;
class ServerAuthModel;

// Signs in to the game server and keeps the reply. Fails with ServerError 2
// (maintenance), 3 (banned) or 4 (anything else); no retry.
class ServerAuthCommand final : public inject::AsyncCommand {
public:
    static constexpr double TIME_OUT_SECONDS = 5;
    // A named std::string mapping: the release stage analytics reports.
    static constexpr const char* RELEASE_STAGE = "releaseStage";

    explicit ServerAuthCommand(inject::Injector& injector);
    void execute() override;

private:
    void onReply(const Result& data);
    void signedIn();
    void failWith(int id);

    std::shared_ptr<ISocialService> social_;
    std::shared_ptr<AuthService> authService_;
    std::shared_ptr<ServerAuthModel> authModel_;
    std::shared_ptr<IConnectionService> connection_;
    std::shared_ptr<ISignInTracker> tracker_;
    std::string releaseStage_;
    bool installed_ = true;
    logging::LoggerPtr log_;
};

}  // namespace qx::server
