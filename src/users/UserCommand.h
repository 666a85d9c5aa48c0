#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/errors/Error.h"
#include "core/events/EventDataOf.h"
#include "core/logging/ILogger.h"
#include "platform/inject/Injector.h"
#include "server/IResponder.h"
#include "server/RetryingRequestCommand.h"

namespace qx {

class UserBaseModel;

// The base of the user data's commands: the logger of the class, the data of the
// event that started it (or the payload of its sequence step), and responders
// that reach the command only while it runs. A command takes what it needs from
// the injector in its constructor.
class UserCommand : public server::RetryingRequestCommand {
public:
    explicit UserCommand(inject::Injector& injector);

protected:
    // The event's data as a T, or nullptr.
    template <class T>
    const T* eventData() const {
        return event_ ? dataOf<T>(*event_) : nullptr;
    }
    // onError gets the error; a connection error ends the command at once when
    // connectionEndsAtOnce. A time-out counts as a failed attempt after onTimeOut.
    std::shared_ptr<server::IResponder> responder(std::function<void(const server::Result&)> onResult,
                                                  std::function<void(const server::OperationError&)> onError,
                                                  std::function<void()> onTimeOut, bool connectionEndsAtOnce);

    // A result handler for a reply that must be a Record: anything else is a failed
    // attempt; after use the command completes.
    template <class Record>
    std::function<void(const server::Result&)> onRecord(std::function<void(const Record&)> use) {
        return [this, use = std::move(use)](const server::Result& r) {
            const auto* record = r.get<Record>();
            if (record == nullptr) {
                dispatchFail();
                return;
            }
            use(*record);
            dispatchComplete(true);
        };
    }

    // Starts the attempts, at most limit; a final failure tells the listener once
    // with text. The listener is let go either way.
    template <class Listener>
    void executeForListener(int limit, std::shared_ptr<Listener>& listener,
                            void (Listener::*onError)(const Error&), const char* text) {
        setLimit(limit);
        registerCompleteCallback([&listener, onError, text](const inject::CommandOutcome& outcome) {
            if (!outcome.success && listener) {
                ((*listener).*onError)(Error(text));
            }
            listener.reset();
        });
        executeInternal();
    }

    logging::LoggerPtr log_;

private:
    std::shared_ptr<events::Event> event_;
};

}  // namespace qx
