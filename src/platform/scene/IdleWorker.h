#pragma once

// For the scene's helper threads: the ones that only take the time a processor would idle.

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#endif

namespace qx::scene {

// The processors this process may run on: fewer than the machine's when it is pinned
// (taskset, a container's share), and threads beyond them only take turns on one.
inline std::size_t usableCores() {
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) {
        return static_cast<std::size_t>(CPU_COUNT(&set));
    }
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

// Lowers the calling thread to the idle priority: the loop never shares a core with it.
inline void lowerToIdlePriority() {
#ifdef __linux__
    const sched_param idle{};
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &idle);
#endif
}

// A worker's wait, under its lock, for work or the stop: false once it is to stop.
template <class HasWork>
bool waitForWork(std::condition_variable& wake, std::unique_lock<std::mutex>& lock, const bool& stopping,
                 HasWork hasWork) {
    wake.wait(lock, [&] { return stopping || hasWork(); });
    return !stopping;
}

// Tells the workers to stop, drops the work not yet taken and waits for the work under way.
template <class DropWaiting>
void stopWorkers(std::mutex& mutex, bool& stopping, std::condition_variable& wake,
                 std::vector<std::thread>& threads, DropWaiting dropWaiting) {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
        dropWaiting();
    }
    wake.notify_all();
    for (auto& thread : threads) {
        thread.join();
    }
}

}  // namespace qx::scene
