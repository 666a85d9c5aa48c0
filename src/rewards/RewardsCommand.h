#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/StartupErrors.h"
#include "platform/inject/Injector.h"
#include "server/IResponder.h"
#include "server/providers/IPokerUserProvider.h"
#include "users/UserCommand.h"

namespace qx::rewards {

// Sends what build makes of the provider; without a provider (a run without a server)
// the responder hears "not connected" at once, as a closed connection would answer.
void sendRequest(const std::shared_ptr<server::IPokerUserProvider>& provider,
                 const std::shared_ptr<server::IResponder>& responder,
                 const std::function<server::RequestBuilder(server::IPokerUserProvider&)>& build);

// The failure of a configuration load, which ends the start-up.
inline async::Error configError() {
    return std::make_exception_ptr(ServerError(ServerError::GET_CONFIG));
}

// A configuration load of the start-up: three attempts; a valid reply is applied, a
// refused one, an error or a time-out is a failed attempt with ServerError 10, and a
// connection error ends the load at once with it.
template <class Record>
class ConfigLoadCommand : public UserCommand {
public:
    // The log lines of one load, as its feature words them.
    struct Texts {
        const char* invalid;  // {0}: the reply
        const char* error;    // {0}: the error
        const char* timeOut;
    };

    ConfigLoadCommand(inject::Injector& injector, Texts texts, double timeOutSeconds)
        : UserCommand(injector), texts_(texts), timeOut_(timeOutSeconds) {}

    void execute() override {
        log_->debug("execute");
        setLimit(3);
        executeInternal();
    }

    void executeInternal() override {
        load(timeOut_, retryingResponder(
                           [this](const server::Result& r) {
                               const auto* record = r.get<Record>();
                               if (record == nullptr || !isValid(*record)) {
                                   log_->error(texts_.invalid, r.toString());
                                   dispatchFail(configError());
                                   return;
                               }
                               log_->debug("complete");
                               apply(*record);
                               dispatchComplete(true);
                           },
                           [this](const server::OperationError& e) { log_->error(texts_.error, e.what()); },
                           [this] { log_->error(texts_.timeOut, timeOut_); }, {.error = configError()}));
    }

protected:
    virtual void load(double timeOutSeconds, std::shared_ptr<server::IResponder> responder) = 0;
    virtual bool isValid(const Record& record) const = 0;
    virtual void apply(const Record& record) = 0;

private:
    Texts texts_;
    double timeOut_;
};

}  // namespace qx::rewards
