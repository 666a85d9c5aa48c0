#pragma once

#include <sigc++/signal.h>

#include <memory>
#include <utility>

namespace qx {

// A change signal made on first use: changes before anybody asked for it are
// announced to nobody and cost nothing.
template <class... Args>
class LazySignal {
public:
    using Signal = sigc::signal<void(Args...)>;

    Signal& get() {
        if (!signal_) {
            signal_ = std::make_unique<Signal>();
        }
        return *signal_;
    }
    bool exists() const { return signal_ != nullptr; }
    template <class... A>
    void emit(A&&... args) {
        if (signal_) {
            signal_->emit(std::forward<A>(args)...);
        }
    }
    // Drops every callback. The object stays, so a holder of a reference to it
    // sees no callbacks left rather than a freed signal.
    void reset() {
        if (signal_) {
            signal_->clear();
        }
    }

private:
    std::unique_ptr<Signal> signal_;
};

}  // namespace qx
