#pragma once

#include <sigc++/connection.h>
#include <sigc++/signal.h>

#include <cstdint>

namespace qx {

// Listeners of the scene stage's per-frame notice (milliseconds since the last
// frame). Built on the frame signal the stage gives; the connection removes one.
class EnterFrameUtil {
public:
    using FrameSignal = sigc::signal<void(std::int64_t)>;
    using Listener = sigc::slot<void(std::int64_t)>;

    explicit EnterFrameUtil(FrameSignal& frames) : frames_(frames) {}

    sigc::connection addEnterFrameListener(Listener listener) { return frames_.connect(std::move(listener)); }
    // Removing a listener that is gone already does nothing.
    void removeEnterFrameListener(sigc::connection& connection) { connection.disconnect(); }

private:
    FrameSignal& frames_;
};

}  // namespace qx
