/*
 * Runs a connection attempt over an adapter and passes its outcome on as events of its own.
 * connect() hooks up the delivery handler and the listeners, starts the adapter and arms an
 * optional timer, which a connected, error or close event clears. When the connection is lost, the
 * registry is disconnected before outside listeners are told. Errors of single operations come in
 * through onOperationError and leave as events too.
 */
#include "server/connection/ConnectionService.h"

#include <cmath>

#include "core/errors/ArgumentError.h"
#include "core/logging/NullLogger.h"
#include "server/connection/ConnectionError.h"
#include "server/connection/ConnectionEvent.h"

namespace qx::server {

ConnectionService::ConnectionService(runtime::IRuntime& runtime, std::unique_ptr<IConnectionAdapter> adapter,
                                     std::unique_ptr<ProviderManager> registry)
    : runtime_(runtime),
      adapter_(std::move(adapter)),
      registry_(std::move(registry)),
      handler_(*registry_, *this),
      logger_(logging::NullLogger::shared()) {}

ConnectionService::~ConnectionService() {
    listeners_.clear();
}

void ConnectionService::setLogger(logging::LoggerPtr logger) {
    logger_ = logger ? std::move(logger) : logging::NullLogger::shared();
    handler_.setLogger(logger_);
    adapter_->setLogger(logger_);
}

void ConnectionService::setDebug(bool on) {
    debug_ = on;
    handler_.setDebug(on);
    // Reaches the providers already registered; later ones get debug_ in addProvider.
    for (const auto& [name, provider] : registry_->providers()) {
        provider->setDebug(on);
    }
}

void ConnectionService::connect(const amqp::ConnectionParameters& parameters, const std::string& replyQueue) {
    if (adapter_->isConnected()) {
        throw ConnectionError();
    }
    handler_.setLogger(logger_);
    adapter_->setLogger(logger_);
    adapter_->setMessageDeliverHandler(&handler_);
    // The listeners are in place before the adapter starts, so an event raised inside its
    // connect() is not missed.
    listen();
    adapter_->connect(parameters, replyQueue);
    timeOut_.clear();
    // Whole seconds only: 2.9 gives 2 ticks and 2000 ms, while 0.5, NaN and infinity give 0 and no
    // timer.
    const double ticks = std::isfinite(timeOutSeconds_) ? std::floor(timeOutSeconds_) : 0;
    if (ticks > 0) {
        timeOut_ = runtime::ScopedTimer(runtime_,
                                        runtime_.setTimeout(static_cast<std::int64_t>(ticks) * 1000, [this] {
                                            logger_->warn("connectionTimeOut");
                                            // Given up before the dispatch below, where a listener
                                            // may call connect() and arm a new timer.
                                            timeOut_ = runtime::ScopedTimer();
                                            // The attempt is over: nothing of it follows this event.
                                            adapter_->close();
                                            dispatch(ConnectionEvent::CONNECTION_TIME_OUT);
                                        }));
    }
}

void ConnectionService::prepare(const amqp::ConnectionParameters& parameters) {
    if (adapter_->isConnected()) {
        return;
    }
    adapter_->setLogger(logger_);
    adapter_->prepare(parameters);
}

void ConnectionService::listen() {
    // Drops the listeners of the last attempt; otherwise each reconnect would add another set and
    // events would be handled several times.
    listeners_.clear();
    listeners_.add(*adapter_, ConnectionEvent::CONNECTED, [this](events::Event&) {
        logger_->info("connectionConnected");
        timeOut_.clear();
        dispatch(ConnectionEvent::CONNECTED);
    });
    listeners_.add(*adapter_, ConnectionEvent::CONNECTION_ERROR,
                   [this](events::Event& event) { onLost(event, ConnectionEvent::CONNECTION_ERROR); });
    listeners_.add(*adapter_, ConnectionEvent::CONNECTION_CLOSE,
                   [this](events::Event& event) { onLost(event, ConnectionEvent::CONNECTION_CLOSE); });
}

void ConnectionService::onLost(const events::Event& event, const char* type) {
    // Compared as std::string, since == on two char pointers compares addresses.
    if (std::string(type) == ConnectionEvent::CONNECTION_CLOSE) {
        logger_->warn("connectionClose");
    } else {
        logger_->error("connectionError: {0}", event.toString());
    }
    // The timer and the registry are settled before the event goes out, so a listener that
    // reconnects from it does not have its new timer cleared.
    timeOut_.clear();
    registry_->disconnect();
    dispatch(type);
}

void ConnectionService::disconnect() {
    logger_->info("disconnect");
    if (adapter_->isConnected()) {
        // The listeners go first, so closing on purpose does not reach onLost or raise
        // connection_close.
        listeners_.clear();
        adapter_->close();
    }
    adapter_->dropPrepared();
    timeOut_.clear();
    registry_->disconnect();
}

void ConnectionService::addProvider(std::shared_ptr<Provider> provider, const ProviderType* type) {
    if (!provider) {
        throw ArgumentError("Argument can not be null");
    }
    IConnectionAdapter* adapter = adapter_.get();
    // Asks the adapter at each call, so after a reconnect the provider gets the new client and not
    // one kept from before.
    provider->setProviderClientFactory([adapter] { return adapter->getProviderClientFactory(); });
    provider->setLogger(logger_);
    provider->setOperationErrorListener(this);
    provider->setDebug(debug_);
    // Registered last, since the move leaves provider empty.
    registry_->addProvider(std::move(provider), type);
}

void ConnectionService::onOperationError(const OperationError& error) {
    ConnectionEvent event(ConnectionEvent::OPERATION_ERROR, error);
    dispatchEvent(event);
}

void ConnectionService::dispatch(const char* type) {
    ConnectionEvent event(type);
    dispatchEvent(event);
}

}  // namespace qx::server
