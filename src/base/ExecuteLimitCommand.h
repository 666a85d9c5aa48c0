#pragma once

#include <any>
#include <cstddef>
#include <utility>

#include "core/errors/DataError.h"
#include "platform/inject/Command.h"

namespace qx {

// The base of asynchronous commands that repeat their work after a failure. A
// subclass makes one attempt in executeInternal() and sets the limit when it starts
// (usually 3). dispatchFail counts a failed attempt: while the count stays below the
// limit the work runs again at once, else the command fails with that error; with a
// limit of 0 or 1 the first failure ends it. A success sets the limit to 0, so a late
// failure report completes nothing more. A cancelled command neither repeats nor
// completes.
class ExecuteLimitCommand : public inject::AsyncCommand {
public:
    // Why an attempt's request got no reply.
    enum class RequestFailure { Error, ConnectionError, TimeOut };

    // Makes the first attempt.
    void execute() override { executeInternal(); }

    // One attempt; the base throws "Override this method".
    virtual void executeInternal();

    void setLimit(int limit) { limit_ = limit; }
    int attempts() const { return attempts_; }

    // Reports one failed attempt.
    void dispatchFail(async::Error error = {});
    // The same, with a DataError of the given id and data as the error.
    template <class T = std::nullptr_t>
    void dispatchFailWithErrorCode(int errorCode = 0, T&& data = nullptr) {
        dispatchFail(std::make_exception_ptr(DataError(errorCode, std::forward<T>(data))));
    }
    // Reports an attempt whose request failed: a connection error ends the command at once
    // (another attempt would meet the same closed connection); any other error and a
    // time-out count as one failed attempt. error is what the command fails with.
    void dispatchRequestFailure(RequestFailure failure, async::Error error = {});
    // The failure of an error reply.
    static RequestFailure errorFailure(bool connectionError) {
        return connectionError ? RequestFailure::ConnectionError : RequestFailure::Error;
    }
    // Completes at once, with success or failure, whatever the count.
    void dispatchComplete(bool success, std::any data = {}, async::Error error = {}) override;

private:
    int limit_ = 0;
    int attempts_ = 0;
};

}  // namespace qx
