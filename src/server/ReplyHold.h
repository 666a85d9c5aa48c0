#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "server/IResponder.h"

namespace qx::server {

// Keeps back what the server says to a step's requests while the step's turn has not come:
// steps whose requests go out together still see their replies one step after another.
// A retrying request command made under an injector that maps one holds each attempt's
// responder here. Until open() the callbacks wait in the order they came; open() runs them
// and lets every later one through at once; after drop() none runs.
class ReplyHold final : public std::enable_shared_from_this<ReplyHold> {
public:
    enum class State { Held, Open, Dropped };

    std::shared_ptr<IResponder> hold(std::shared_ptr<IResponder> responder);
    void open();
    void drop();
    State state() const { return state_; }

private:
    class HeldResponder;
    void pass(std::function<void()> callback);

    State state_ = State::Held;
    std::vector<std::function<void()>> waiting_;
};

}  // namespace qx::server
