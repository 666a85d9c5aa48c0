#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/StartupErrors.h"
#include "platform/inject/Injector.h"
#include "server/IResponder.h"
#include "server/providers/IPokerUserProvider.h"
#include "users/UserCommand.h"
#include "users/UserEvent.h"
#include "users/profile/UserBaseModel.h"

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

// One user's list from a rewards service: three attempts; a reply without the list is a
// failed attempt. The listener hears the list, or once the attempts are spent the failure.
template <class Listener, class List>
class UserListCommand : public UserCommand {
public:
    struct Calls {
        void (Listener::*complete)(const List*);
        void (Listener::*error)(const Error&);
        const char* failure;  // the error's text
    };

    UserListCommand(inject::Injector& injector, Calls calls) : UserCommand(injector), calls_(calls) {
        if (const auto* data = eventData<UserRequestData<Listener>>()) {
            globalUserId_ = data->user ? data->user->globalUserId() : data->globalUserId;
            listener_ = data->listener;
        }
    }

    void execute() override {
        log_->debug("execute, guid {0}", globalUserId_);
        executeForListener(3, listener_, calls_.error, calls_.failure);
    }

    void executeInternal() override {
        load(globalUserId_, retryingResponder(
                                [this](const server::Result& r) {
                                    const auto* list = r.get<List>();
                                    if (list == nullptr) {
                                        log_->warn("complete with fail data, guid: {0}", globalUserId_);
                                        dispatchFail();
                                        return;
                                    }
                                    log_->debug("complete, guid: {0}", globalUserId_);
                                    if (listener_) {
                                        std::invoke(calls_.complete, *listener_, list);
                                    }
                                    dispatchComplete(true);
                                },
                                [this](const server::OperationError& e) {
                                    log_->error("error: {0}, guid: {1}", e.what(), globalUserId_);
                                },
                                [this] { log_->error("time out, guid: {0}", globalUserId_); }));
    }

protected:
    virtual void load(const std::string& globalUserId, std::shared_ptr<server::IResponder> responder) = 0;

private:
    Calls calls_;
    std::string globalUserId_;
    std::shared_ptr<Listener> listener_;
};

}  // namespace qx::rewards
