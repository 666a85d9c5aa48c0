#pragma once

#include <memory>

#include "server/IResponder.h"
#include "server/IResultProcessor.h"
#include "server/Result.h"
#include "server/operations/IListener.h"

namespace qx::server {

// What every push-listener operation returns, pointed at the one listener of
// its key and topic.
//
//     gameProvider.gameUpdateListener(tableId).addResultHandler(onGameUpdate)
//         .setResultClassType<GameContractWrapper>().execute();
class IListenerBuilder {
public:
    virtual ~IListenerBuilder() = default;

    virtual IListenerBuilder& addResponder(std::shared_ptr<IResponder> responder) = 0;
    virtual IListenerBuilder& removeResponder(const std::shared_ptr<IResponder>& responder) = 0;
    virtual IListenerBuilder& addResultHandler(ResultHandler handler) = 0;
    virtual IListenerBuilder& removeResultHandler(const ResultHandler& handler) = 0;
    virtual IListenerBuilder& setResultClassType(const ResultType& type) = 0;
    virtual IListenerBuilder& setResultProcessor(std::shared_ptr<IResultProcessor> processor) = 0;
    // With true, executing also hands over the pushes of the key stored meanwhile.
    virtual IListenerBuilder& fromCache(bool flag = false) = 0;
    virtual IListenerBuilder& delay(double seconds) = 0;
    virtual std::shared_ptr<IListener> execute() = 0;
    // Unregisters the listener with the handlers of all its users.
    virtual void destroy() = 0;

    template <class T>
    IListenerBuilder& setResultClassType() {
        return setResultClassType(ResultType::of<T>());
    }
};

}  // namespace qx::server
