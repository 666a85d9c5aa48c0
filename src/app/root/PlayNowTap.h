#pragma once

#include <cstdint>

namespace qx::scene {
class Stage;
}

namespace qx::app {

class ApplicationContext;

// A player's way from the first lobby to a table where nobody can tap (a headless run,
// a whole-client test): polled, it taps the lobby's play-now button once the strip is
// laid out and the lobby has stood free for a moment. A popup the lobby opened first
// (the daily bonus) is closed, as the player would close it.
class PlayNowTap {
public:
    // How long the lobby stands uncovered before the tap: its first popups open on its
    // first frames.
    static constexpr std::int64_t SETTLE_MS = 600;

    // True once the tap went in.
    bool poll(ApplicationContext& context, scene::Stage& stage, std::int64_t now);

private:
    std::int64_t freeSince_ = -1;
};

}  // namespace qx::app
