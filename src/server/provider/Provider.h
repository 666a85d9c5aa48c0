#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/logging/ILogger.h"
#include "platform/runtime/IRuntime.h"
#include "server/operations/Builders.h"
#include "server/operations/OperationContracts.h"
#include "server/provider/IProvider.h"
#include "server/provider/IProviderClient.h"
#include "server/provider/ListenerMessageStorage.h"
#include "server/provider/Message.h"
#include "server/provider/OperationFactory.h"
#include "server/provider/OperationManager.h"
#include "server/serialization/OperationDeserializer.h"

namespace qx::server {

// The base of the seven providers: makes the operations for its destination,
// sends them through the connection's current client, keeps what is pending,
// routes every delivered message to its request or listeners, stores pushes
// that nobody listens to, and fails everything pending when the connection goes.
class Provider : public virtual IProvider,
                 public IOperationExecutor,
                 public IOperationListener,
                 public ISubscribeExecutor,
                 public IUnSubscribeExecutor {
public:
    Provider(runtime::IRuntime& runtime, std::string name, std::string destination);
    ~Provider() override;
    Provider(const Provider&) = delete;
    Provider& operator=(const Provider&) = delete;

    RequestBuilder send(const std::string& method, const nlohmann::json& message = nullptr,
                        const Headers* headers = nullptr) override;
    ListenerBuilder getListener(std::int32_t subscriptionKey, const std::string& topic = {}) override;
    SubscribeBuilder subscribe(const std::string& topic) override;
    UnSubscribeBuilder unSubscribe(const std::string& topic) override;
    const std::string& name() const override { return name_; }
    const std::string& destination() const { return destination_; }

    // A message whose "providerName" names this provider; routing is the topic it
    // came through, none when it came straight to the reply queue.
    void onMessage(const MessageProperties& properties, std::string_view body,
                   const std::optional<std::string>& routing);
    std::shared_ptr<Operation> getOperationByCorrelationId(const std::string& id) const {
        return pending_.getOperationById(id);
    }
    // Drops the stored pushes, then fails every pending operation with error 2.
    void disconnect();

    void setOperationErrorListener(IProviderErrorListener* listener) { errorListener_ = listener; }
    void setProviderClientFactory(ProviderClientFactory factory) { clientFactory_ = std::move(factory); }
    void setLogger(logging::LoggerPtr logger);
    // The message-by-message debug lines.
    void setDebug(bool on) { debug_ = on; }

    const OperationManager& pending() const { return pending_; }
    const ListenerMessageStorage& storedPushes() const { return storage_; }

    // Executor and owner roles, called by the operations.
    void executeOperation(const std::shared_ptr<Operation>& operation) override;
    void executeSubscribe(const std::shared_ptr<ISubscribe>& subscribe) override;
    void executeUnSubscribe(const std::shared_ptr<IUnSubscribe>& unSubscribe) override;
    void onOperationPreResult(Operation& operation) override { takeOutIfDisposable(operation); }
    void onOperationPostResult(Operation& operation) override { disposeIfDisposable(operation); }
    void onOperationPreError(Operation& operation) override { takeOutIfDisposable(operation); }
    void onOperationPostError(Operation& operation) override { disposeIfDisposable(operation); }
    void onOperationPreTimeOut(Operation& operation) override { takeOutIfDisposable(operation); }
    void onOperationPostTimeOut(Operation& operation) override { disposeIfDisposable(operation); }
    void onOperationDestroy(Operation& operation) override;
    void onOperationCallbackFailed(const std::string& operation, const std::string& what) override;
    void onListenerFailed(Operation& operation, const OperationError& error) override;

    // The key a push's "method_name" holds: an integer, or a text of one; else 0.
    static std::int32_t pushKeyOf(const Headers& headers);

protected:
    // A request of this provider with a body of fields.
    RequestBuilder request(const std::string& method, nlohmann::json body = nlohmann::json::object(),
                           const Headers* headers = nullptr) {
        return send(method, body, headers);
    }

private:
    IProviderClient* client() const;
    void takeOutIfDisposable(Operation& operation);
    void disposeIfDisposable(Operation& operation);
    void onRequestError(const OperationError& error);
    void deliverPush(Listener& listener, const MessageProperties& properties, std::string_view body);

    runtime::IRuntime& runtime_;
    std::string name_;
    std::string destination_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    logging::LoggerPtr logger_;
    ProviderClientFactory clientFactory_;
    IProviderErrorListener* errorListener_ = nullptr;
    bool debug_ = false;

    OperationManager pending_;
    OperationFactory factory_;
    RequestDeserializer replies_;
    ListenerDeserializer pushes_;
    ListenerMessageStorage storage_;
};

}  // namespace qx::server
