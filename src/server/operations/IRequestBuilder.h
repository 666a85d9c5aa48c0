#pragma once

#include <memory>

#include "server/IResponder.h"
#include "server/IResultProcessor.h"
#include "server/Result.h"
#include "server/operations/IRequest.h"

namespace qx::server {

// What every provider operation returns: the caller adds its callbacks, a
// time-out and the record type of the reply, then executes.
//
//     gameProvider.getCurrentGame(tableId).addResponder(responder)
//         .setResultClassType<GameContractWrapper>().timeOut(5).execute();
//
// Each provider reuses one builder, so a chain ends before the next operation
// of the same provider is made.
class IRequestBuilder {
public:
    virtual ~IRequestBuilder() = default;

    virtual IRequestBuilder& addResponder(std::shared_ptr<IResponder> responder) = 0;
    virtual IRequestBuilder& addResultHandler(ResultHandler handler) = 0;
    virtual IRequestBuilder& addErrorHandler(ErrorCallback handler) = 0;
    virtual IRequestBuilder& addTimeOutHandler(TimeOutCallback handler) = 0;
    virtual IRequestBuilder& setResultClassType(const ResultType& type) = 0;
    virtual IRequestBuilder& setResultProcessor(std::shared_ptr<IResultProcessor> processor) = 0;
    virtual IRequestBuilder& delay(double seconds) = 0;
    // Whole seconds; 30 unless set, 0 never runs out.
    virtual IRequestBuilder& timeOut(double seconds) = 0;
    virtual IRequestBuilder& isDisposable(bool flag) = 0;
    virtual std::shared_ptr<IRequest> execute() = 0;

    template <class T>
    IRequestBuilder& setResultClassType() {
        return setResultClassType(ResultType::of<T>());
    }
};

}  // namespace qx::server
