#pragma once

#include <memory>
#include <optional>

#include "core/logging/ILogger.h"
#include "core/utils/URLRequestToString.h"
#include "platform/inject/Command.h"
#include "platform/inject/InjectFwd.h"

namespace qx {
class ApplicationProperties;
}
namespace qx::net {
class IHttpClient;
}
namespace qx::runtime {
class IRuntime;
}

namespace qx::server {

class RemoteService;
class ServerAuthModel;
class ISocialService;

// Asks the server's web endpoint for the personal reply queue's name and keeps it in
// the server-auth model. Fails without an error on a blank answer, an I/O or
// security error, or no answer within LOOKUP_TIME_OUT_MS.
class PrepareRemoteServiceCommand final : public inject::AsyncCommand {
public:
    static constexpr std::int64_t LOOKUP_TIME_OUT_MS = 10'000;

    explicit PrepareRemoteServiceCommand(inject::Injector& injector);
    void execute() override;

private:
    void fail(const char* line, const std::string& what);

    std::shared_ptr<ISocialService> social_;
    std::shared_ptr<ServerAuthModel> authModel_;
    std::shared_ptr<RemoteService> remote_;
    std::shared_ptr<ApplicationProperties> properties_;
    std::shared_ptr<net::IHttpClient> http_;
    logging::LoggerPtr log_;
    URLRequestFields logged_;
};

}  // namespace qx::server
