#pragma once

#include <memory>
#include <string>

namespace qx::server {

class Operation;
class OperationError;

// How an operation reaches its provider: to be sent or registered (executor)
// and to report how it ended (owner). The provider implements both.
class IOperationExecutor {
public:
    virtual ~IOperationExecutor() = default;
    virtual void executeOperation(const std::shared_ptr<Operation>& operation) = 0;
};

class IOperationListener {
public:
    virtual ~IOperationListener() = default;
    virtual void onOperationPreResult(Operation& operation) = 0;
    virtual void onOperationPostResult(Operation& operation) = 0;
    virtual void onOperationPreError(Operation& operation) = 0;
    virtual void onOperationPostError(Operation& operation) = 0;
    virtual void onOperationPreTimeOut(Operation& operation) = 0;
    virtual void onOperationPostTimeOut(Operation& operation) = 0;
    virtual void onOperationDestroy(Operation& operation) = 0;
    // A callback of an operation (named by its correlation id or topic) threw; the
    // operation has had its outcome all the same.
    virtual void onOperationCallbackFailed(const std::string& operation, const std::string& what) = 0;
    // A listener's push could not be delivered (unreadable body, failing processor):
    // a listener has no error callbacks, so the provider tells it here.
    virtual void onListenerFailed(Operation& operation, const OperationError& error) = 0;
};

// A subscription or unsubscription as the broker channel sees it.
class ISubscribe {
public:
    virtual ~ISubscribe() = default;
    virtual const std::string& destination() const = 0;
    virtual void onSubscribeComplete() = 0;
    virtual void onSubscribeError(const OperationError& error) = 0;
};

class IUnSubscribe {
public:
    virtual ~IUnSubscribe() = default;
    virtual const std::string& destination() const = 0;
    virtual void onUnSubscribeComplete() = 0;
    virtual void onUnSubscribeError(const OperationError& error) = 0;
};

class ISubscribeExecutor {
public:
    virtual ~ISubscribeExecutor() = default;
    virtual void executeSubscribe(const std::shared_ptr<ISubscribe>& subscribe) = 0;
};

class IUnSubscribeExecutor {
public:
    virtual ~IUnSubscribeExecutor() = default;
    virtual void executeUnSubscribe(const std::shared_ptr<IUnSubscribe>& unSubscribe) = 0;
};

// The provider an operation belongs to, and whether it still exists: operations
// may outlive their provider in a caller's hands, and then do nothing.
struct OperationHost {
    IOperationExecutor* executor = nullptr;
    IOperationListener* owner = nullptr;
    ISubscribeExecutor* subscribeExecutor = nullptr;
    IUnSubscribeExecutor* unSubscribeExecutor = nullptr;
    std::weak_ptr<void> alive;

    bool present() const { return !alive.expired(); }
};

}  // namespace qx::server
