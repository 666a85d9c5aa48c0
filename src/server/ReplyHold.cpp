/*
 * Delays the callbacks of wrapped responders until their turn comes. hold() wraps a responder,
 * each callback of the wrapper goes through pass(), and the state decides there whether it waits,
 * runs or is discarded.
 */
#include "server/ReplyHold.h"

#include <utility>

namespace qx::server {

class ReplyHold::HeldResponder final : public IResponder {
public:
    HeldResponder(std::shared_ptr<ReplyHold> owner, std::shared_ptr<IResponder> inner)
        : owner_(std::move(owner)), inner_(std::move(inner)) {}

    void resultHandler(const Result& data) override {
        // Captures the result by value: the reference may be gone by the time a waiting callback
        // runs.
        owner_->pass([inner = inner_, data] { inner->resultHandler(data); });
    }
    void errorHandler(const OperationError& error) override {
        owner_->pass([inner = inner_, error] { inner->errorHandler(error); });
    }
    void timeOutHandler() override {
        owner_->pass([inner = inner_] { inner->timeOutHandler(); });
    }

private:
    std::shared_ptr<ReplyHold> owner_;
    std::shared_ptr<IResponder> inner_;
};

std::shared_ptr<IResponder> ReplyHold::hold(std::shared_ptr<IResponder> responder) {
    // shared_from_this() requires the hold itself to be owned by a shared_ptr. The wrapper then
    // keeps it alive until the reply arrives.
    return std::make_shared<HeldResponder>(shared_from_this(), std::move(responder));
}

void ReplyHold::open() {
    if (state_ != State::Held) {
        return;
    }
    // Set before the callbacks run, so a nested open() returns at once and a reply arriving
    // meanwhile is not queued on a list that nobody would run.
    state_ = State::Open;
    // A callback may complete its step and so open the next step's hold: it runs on a list
    // of its own.
    const auto waiting = std::move(waiting_);
    // A moved-from vector has unspecified content, so it is emptied explicitly.
    waiting_.clear();
    for (const auto& callback : waiting) {
        callback();
    }
}

// Final from either state: a later open() finds the state is not Held and returns.
void ReplyHold::drop() {
    state_ = State::Dropped;
    waiting_.clear();
}

void ReplyHold::pass(std::function<void()> callback) {
    switch (state_) {
        case State::Held:
            waiting_.push_back(std::move(callback));
            break;
        case State::Open:
            callback();
            break;
        case State::Dropped:
            break;
    }
}

}  // namespace qx::server
