#pragma once

#include <sigc++/connection.h>
#include <sigc++/signal.h>

#include <optional>
#include <tuple>
#include <utility>

namespace qx {

// A one-shot callback list that remembers its dispatch: the first dispatch
// records its values and calls every waiting listener once; a listener added
// afterwards is called at once with the recorded values and not kept. Later
// dispatches do nothing. Slots bound to a sigc::trackable go with their object.
template <class... Args>
class PromiseSignal {
public:
    using Slot = sigc::slot<void(const Args&...)>;

    // The handle disconnects a listener that still waits; it is empty for a
    // listener that was called at once.
    sigc::connection addOnce(Slot listener) {
        if (values_) {
            std::apply([&](const Args&... values) { listener(values...); }, *values_);
            return {};
        }
        return signal_.connect(std::move(listener));
    }

    void dispatch(Args... values) {
        if (values_) {
            return;
        }
        values_.emplace(std::move(values)...);
        // The waiting listeners leave the list before they are called, so each is called once.
        auto waiting = std::move(signal_);
        signal_ = {};
        std::apply([&](const Args&... recorded) { waiting.emit(recorded...); }, *values_);
    }

    bool isDispatched() const { return values_.has_value(); }
    void remove(sigc::connection& handle) { handle.disconnect(); }
    void removeAll() { signal_.clear(); }
    std::size_t numListeners() const { return signal_.size(); }

private:
    sigc::signal<void(const Args&...)> signal_;
    std::optional<std::tuple<Args...>> values_;
};

}  // namespace qx
