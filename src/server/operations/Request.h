/*
 * Declares the request, which joins the shared logic of Operation to the IRequest interface that
 * callers hold. Settings are stored until execute() and send() read them, and the callbacks wait
 * in three lists, one for each kind of outcome. After an outcome the request can be executed
 * again, as long as it has not been disposed.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "server/operations/IRequest.h"
#include "server/operations/Operation.h"

namespace qx::server {

class Request final : public Operation, public IRequest {
public:
    // In seconds, counted from send(), so a delay comes on top of it.
    static constexpr double DEFAULT_TIME_OUT = 30;

    Request(runtime::IRuntime& runtime, OperationHost host, std::string correlationID,
            std::string destination, SendHeaders headers, nlohmann::json message);

    bool isListener() const override { return false; }

    void execute() override;
    void addResponder(std::shared_ptr<IResponder> responder) override;
    void addResultHandler(ResultHandler handler) override;
    void addErrorHandler(ErrorCallback handler) override;
    void addTimeOutHandler(TimeOutCallback handler) override;
    // Stores only the address, so the type object must outlive its use here. A later call replaces
    // the type, where a listener would throw.
    void setResultClassType(const ResultType& type) override { resultType_ = &type; }
    void setResultProcessor(std::shared_ptr<IResultProcessor> processor) override {
        processor_ = std::move(processor);
    }
    void delay(double seconds) override { delay_ = seconds; }
    // Read once by send(); a change after that does not move the running timer.
    void timeOut(double seconds) override { timeOut_ = seconds; }
    void isDisposable(bool flag) override { disposable_ = flag; }
    void destroy() override;

    bool isExecuting() const override { return executing_; }
    bool isDisposed() const override { return Operation::isDisposed(); }
    bool disposable() const override { return disposable_; }
    const nlohmann::json& message() const override { return message_; }
    // The version in Operation is not virtual, so the interface needs this forwarder, as it does
    // for isDisposed().
    const std::string& correlationID() const override { return Operation::correlationID(); }
    const std::string& destination() const override { return destination_; }
    const SendHeaders* headers() const override { return headers_.get(); }
    double timeOutSeconds() const override { return timeOut_; }

    std::int64_t timeRequest() const override { return timeRequest_; }
    void setTimeRequest(std::int64_t ms) override { timeRequest_ = ms; }
    std::int64_t timeResponse() const override { return timeResponse_; }
    // Not part of IRequest, so it takes the concrete class to set it.
    void setTimeResponse(std::int64_t ms);
    std::int64_t totalTime() const override { return totalTime_; }

    void onError(const OperationError& error) override;
    void dispose() override;
    nlohmann::json toJson() const override;

private:
    void send();
    void onTimeOutTick();
    // Used on error and time-out: the times then read 0, while after a result they stay.
    void resetTimes() { timeRequest_ = timeResponse_ = totalTime_ = 0; }
    void beginResult() override;
    void runResultCallbacks(const Result& value) override;

    std::string destination_;
    // A pointer, so that dispose() can free the headers and headers() returns nullptr from then
    // on.
    std::unique_ptr<SendHeaders> headers_;
    nlohmann::json message_;
    std::vector<ResultHandler> results_;
    std::vector<ErrorCallback> errors_;
    std::vector<TimeOutCallback> timeOuts_;
    double timeOut_ = DEFAULT_TIME_OUT;
    runtime::ScopedTimer timeOutTimer_;
    // A flag for others to read; this class does not dispose itself because of it.
    bool disposable_ = true;
    // True from execute() through the delay and the wait, until a result, an error, a time-out or
    // disposal.
    bool executing_ = false;
    std::int64_t timeRequest_ = 0;
    std::int64_t timeResponse_ = 0;
    std::int64_t totalTime_ = 0;
};

}  // namespace qx::server
