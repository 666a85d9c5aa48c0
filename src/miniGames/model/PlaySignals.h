#pragma once

#include <sigc++/signal.h>

namespace qx::miniGames {

// Why a play ended without an outcome.
enum class PlayFailure {
    Error,         // the server refused or the reply was unreadable
    NoConnection,  // not connected: failed at once
    TimeOut,       // no reply in time
    InvalidReply,  // a reply that cannot be shown
    Busy,          // a play of this game is still out: nothing was sent
};

const char* playFailureName(PlayFailure failure);

// The two ways a command answers its page; the page drops its connections when it ends,
// so that a late answer reaches nothing.
template <class Launch>
struct PlaySignals {
    sigc::signal<void(const Launch&)> resultSignal;
    sigc::signal<void(PlayFailure)> failSignal;
};

}  // namespace qx::miniGames
