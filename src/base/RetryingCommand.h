#pragma once

#include <exception>
#include <utility>

#include "base/ExecuteLimitCommand.h"
#include "platform/inject/Command.h"

namespace qx {

// How a failed request counts, and what the final failure carries.
struct RetryFailure {
    bool connectionEndsAtOnce = true;
    // The error the command fails with; none when empty.
    async::Error error = {};
    // An error reply fails the command with the reply itself instead of error.
    bool withReplyError = false;
};

// The base of commands that send a request and retry it. Each attempt sends once; the
// handlers below count its failure: an error reply or a time-out costs one attempt and
// the request goes out again at once until the limit is spent, then the command fails
// once. A connection error ends the command at once unless the caller counts it as an
// attempt (another attempt would meet the same closed connection). The handlers reach
// the command only while it runs: a reply after the end, a cancel or the command's
// destruction changes nothing and sends nothing more.
class RetryingCommand : public ExecuteLimitCommand {
public:
    // Outside the class: a default argument of the class's own functions may not use
    // the default member initializers of a type nested in it.
    using Failure = RetryFailure;

    // The handler of an error reply of type Reply (any type with isConnectionError()):
    // say(reply) tells why (a log line, as a rule), then the attempt is counted.
    template <class Reply, class Say>
    auto retryOnError(Say say, Failure failure = {}) {
        return guarded([this, say = std::move(say),
                        failure = std::move(failure)](const Reply& reply) mutable {
            say(reply);
            if (!isRunning()) {
                return;
            }
            dispatchRequestFailure(errorFailure(failure.connectionEndsAtOnce && reply.isConnectionError()),
                                   failure.withReplyError ? std::make_exception_ptr(reply) : failure.error);
        });
    }

    // The handler of a time-out: say() tells why, then the attempt is counted.
    template <class Say>
    auto retryOnTimeOut(Say say, Failure failure = {}) {
        return guarded([this, say = std::move(say), error = std::move(failure.error)]() mutable {
            say();
            if (!isRunning()) {
                return;
            }
            dispatchRequestFailure(RequestFailure::TimeOut, error);
        });
    }
};

}  // namespace qx
