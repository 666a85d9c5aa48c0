#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/logging/ILogger.h"
#include "platform/amqp/Types.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/ListenerGroup.h"
#include "platform/inject/InjectFwd.h"
#include "server/connection/IConnectionService.h"

namespace qx {
class ApplicationProperties;
}
namespace qx::logging {
class LocaleLogManager;
}

namespace qx::server {

class ServerAuthModel;
class ISocialService;

// Opens and closes the broker connection for the run. Raises "connected" (open,
// headers set, providers registered), "connection_error" or "connection_time_out"
// for each connect; after the first of them it no longer listens to the connection.
class RemoteService final : public events::EventDispatcher {
public:
    // The client token the server expects in "magic_prop", a property.
    static constexpr const char* MAGIC_PROP_KEY = "magicProp";

    explicit RemoteService(inject::Injector& injector);
    ~RemoteService() override;

    // Throws "Invalid replyQueue: " and the name when the lookup left none.
    void connect();
    void disconnect();
    // The broker connection opened ahead while the reply queue is looked up; connect()
    // takes it over. dropPrepared() closes one no connect() will take.
    void prepare();
    void dropPrepared();

    bool listening() const { return !listeners_.empty(); }

private:
    amqp::ConnectionParameters parameters() const;
    void listen();
    void onConnected();
    void registerProviders();
    void pass(const char* type);

    inject::Injector& injector_;
    std::shared_ptr<IConnectionService> connection_;
    std::shared_ptr<ServerAuthModel> authModel_;
    std::shared_ptr<ApplicationProperties> properties_;
    logging::LoggerPtr log_;
    events::ListenerGroup listeners_;  // on the connection
};

}  // namespace qx::server
