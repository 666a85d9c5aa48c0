/*
 * Declares the listener, which joins the delivery, delay and disposal logic of Operation to the
 * IListener interface. Handlers can be added and removed between pushes, and each push goes
 * through all that are registered when its callbacks start, unless the listener is disposed on the
 * way.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "server/operations/IListener.h"
#include "server/operations/Operation.h"

namespace qx::server {

class Listener final : public Operation, public IListener {
public:
    // "listener.19", or "listener.2.chat_board_5" with a topic that is not blank.
    static std::string correlationIdFor(std::int32_t key, const std::string& topic = {});

    Listener(runtime::IRuntime& runtime, OperationHost host, std::string correlationID);

    bool isListener() const override { return true; }

    void execute() override;
    void addResponder(std::shared_ptr<IResponder> responder) override;
    void removeResponder(const std::shared_ptr<IResponder>& responder) override;
    void addResultHandler(ResultHandler handler) override;
    void removeResultHandler(const ResultHandler& handler) override;
    void setResultClassType(const ResultType& type) override;
    void setResultProcessor(std::shared_ptr<IResultProcessor> processor) override;
    // Read when execute() runs, so a change during a wait does not alter that wait.
    void delay(double seconds) override { delay_ = seconds; }
    void destroy() override;

    std::int32_t subscriptionKey() const override { return subscriptionKey_; }
    void setSubscriptionKey(std::int32_t key) override { subscriptionKey_ = key; }
    bool fromCache() const override { return fromCache_; }
    void setFromCache(bool flag) override { fromCache_ = flag; }
    // Both bases declare isDisposed(); this override gives the two one answer.
    bool isDisposed() const override { return Operation::isDisposed(); }
    std::size_t handlerCount() const override { return handlers_.size(); }

    // Errors reach no callback of a listener; the provider logs them.
    void onError(const OperationError& error) override;
    void dispose() override;
    nlohmann::json toJson() const override { return {{"base", Operation::toJson()}}; }

private:
    // One callback in call order. A responder is wrapped in a handler and also kept beside it, so
    // that it can be found again for removal and lives as long as the entry.
    struct Entry {
        ResultHandler handler;
        std::shared_ptr<IResponder> responder;  // set for a responder's handler
    };

    void runResultCallbacks(const Result& value) override;

    std::vector<Entry> handlers_;
    // The key and the cache flag are kept for callers; nothing in the listener's own code acts on
    // them.
    std::int32_t subscriptionKey_ = 0;
    bool fromCache_ = false;
};

}  // namespace qx::server
