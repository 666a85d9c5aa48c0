#pragma once

#include <httplib.h>

#include <chrono>
#include <thread>

namespace qx::testing {

// Listens on a thread of its own and returns once the server listens: a stop()
// that came before the listen would be lost and the join would wait for ever.
inline std::thread listenInThread(httplib::Server& server) {
    std::thread thread([&server] { server.listen_after_bind(); });
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server.is_running() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return thread;
}

}  // namespace qx::testing
