#include "server/session/RemoteService.h"

#include <cmath>
#include <stdexcept>

#include "base/ApplicationProperties.h"
#include "core/logging/ConnectionLoggerWrapper.h"
#include "core/logging/LocaleLogManager.h"
#include "core/utils/StringUtil.h"
#include "platform/inject/Injector.h"
#include "server/connection/ConnectionError.h"
#include "server/connection/ConnectionEvent.h"
#include "server/providers/AuthProvider.h"
#include "server/providers/BillingProvider.h"
#include "server/providers/ChatProvider.h"
#include "server/providers/GameProvider.h"
#include "server/providers/MediaProvider.h"
#include "server/providers/PokerUserProvider.h"
#include "server/providers/UserProvider.h"
#include "server/session/Neighbours.h"
#include "server/session/ServerAuthModel.h"

namespace qx::server {

namespace {

constexpr std::size_t kRecentLogChars = 1000;

double numberProperty(const ApplicationProperties& properties, const char* key) {
    try {
        return std::stod(properties.getProperty(key));
    } catch (const std::invalid_argument&) {
        return std::nan("");
    } catch (const std::out_of_range&) {
        return std::nan("");
    }
}

template <class I, class P>
void registerOnce(inject::Injector& injector, IConnectionService& connection) {
    if (!connection.hasProvider(P::NAME)) {
        connection.addProvider<I>(std::shared_ptr<P>(injector.instantiate<P>()));
    }
}

}  // namespace

RemoteService::RemoteService(inject::Injector& injector)
    : injector_(injector),
      connection_(injector.getInstance<IConnectionService>()),
      authModel_(injector.getInstance<ServerAuthModel>()),
      properties_(injector.getInstance<ApplicationProperties>()),
      log_(injector.getInstance<logging::ILogger>()) {}

RemoteService::~RemoteService() = default;

amqp::ConnectionParameters RemoteService::parameters() const {
    amqp::ConnectionParameters parameters;
    parameters.host = properties_->getProperty("serverPath");
    parameters.port = static_cast<std::uint16_t>(numberProperty(*properties_, "serverPort"));
    parameters.login = properties_->getProperty("login");
    parameters.password = properties_->getProperty("passCode");
    parameters.virtualHost = properties_->getProperty("virtualHost");
    parameters.heartbeatSeconds = 0;
    return parameters;
}

void RemoteService::prepare() {
    if (!connection_->isConnected()) {
        connection_->prepare(parameters());
    }
}

void RemoteService::dropPrepared() {
    connection_->dropPrepared();
}

void RemoteService::connect() {
    log_->info("connect");
    const amqp::ConnectionParameters parameters = this->parameters();

    if (auto wrapper = injector_.tryGetInstance<logging::ConnectionLoggerWrapper>()) {
        connection_->setLogger(wrapper);
    }
    listeners_.clear();
    listen();
    connection_->setConnectionTimeOutSeconds(numberProperty(*properties_, "connectionTimeOutSeconds"));

    const std::string& replyQueue = authModel_->replyQueue();
    if (!StringUtil::isTextValid(replyQueue)) {
        listeners_.clear();
        throw std::runtime_error("Invalid replyQueue: " + replyQueue);
    }
    try {
        connection_->connect(parameters, replyQueue);
    } catch (const ConnectionError&) {
        std::string recent;
        if (auto logs = injector_.tryGetInstance<logging::LocaleLogManager>()) {
            recent = logs->getLastLogs(kRecentLogChars);
        }
        log_->fatal("Already connected, logs: {0}", recent);
        listeners_.clear();
        pass(ConnectionEvent::CONNECTION_ERROR);
    }
}

void RemoteService::disconnect() {
    log_->info("disconnect");
    listeners_.clear();
    authModel_->dispose();
    connection_->disconnect();
}

void RemoteService::listen() {
    auto on = [this](const char* type, events::Listener listener) {
        listeners_.add(*connection_, type, std::move(listener));
    };
    on(ConnectionEvent::CONNECTED, [this](events::Event&) { onConnected(); });
    on(ConnectionEvent::CONNECTION_ERROR, [this](events::Event& event) {
        log_->error("connection error: {0}", event.type());
        listeners_.clear();
        pass(ConnectionEvent::CONNECTION_ERROR);
    });
    on(ConnectionEvent::CONNECTION_TIME_OUT, [this](events::Event&) {
        log_->error("connection time out: {0}", properties_->getProperty("connectionTimeOutSeconds"));
        listeners_.clear();
        pass(ConnectionEvent::CONNECTION_TIME_OUT);
    });
    on(ConnectionEvent::CONNECTION_CLOSE, [this](events::Event&) {
        log_->error("connection close");
        listeners_.clear();
        pass(ConnectionEvent::CONNECTION_ERROR);
    });
    on(ConnectionEvent::PROVIDER_NOT_FOUND, [this](events::Event& event) {
        std::string data;
        if (const auto* e = dynamic_cast<const ConnectionEvent*>(&event)) {
            if (const auto* missing = e->data().get<ProviderNotFound>()) {
                data = missing->toString();
            }
        }
        log_->error("provider not found: {0}", data);
    });
}

void RemoteService::onConnected() {
    log_->info("connected");
    listeners_.clear();
    auto social = injector_.tryGetInstance<ISocialService>();
    if (!social || !social->isAuthorized()) {
        pass(ConnectionEvent::CONNECTION_ERROR);
        return;
    }
    SendHeaders& headers = connection_->sendHeaders();
    headers.addHeader("social_net_type", social->realm());
    headers.addHeader("magic_prop", properties_->hasProperty(MAGIC_PROP_KEY)
                                        ? properties_->getProperty(MAGIC_PROP_KEY)
                                        : std::string());
    registerProviders();
    pass(ConnectionEvent::CONNECTED);
}

void RemoteService::registerProviders() {
    registerOnce<IAuthProvider, AuthProvider>(injector_, *connection_);
    registerOnce<IGameProvider, GameProvider>(injector_, *connection_);
    registerOnce<IUserProvider, UserProvider>(injector_, *connection_);
    registerOnce<IPokerUserProvider, PokerUserProvider>(injector_, *connection_);
    registerOnce<IChatProvider, ChatProvider>(injector_, *connection_);
    registerOnce<IBillingProvider, BillingProvider>(injector_, *connection_);
    registerOnce<IMediaProvider, MediaProvider>(injector_, *connection_);
}

void RemoteService::pass(const char* type) {
    ConnectionEvent event(type);
    dispatchEvent(event);
}

}  // namespace qx::server
