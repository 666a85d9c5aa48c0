#pragma once

#include <sigc++/connection.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/runtime/IRuntime.h"

namespace qx::media {

// Runs codec jobs off the loop, one at a time in order, and hands each job's
// completion back to the loop, where it runs on the next frame. Inline mode runs
// the job at once on the loop (tests under ManualRuntime); Manual mode keeps jobs
// until runQueued() (tests that need a backlog). Completions always wait for the
// next frame, so every mode reports in the same way. A job may submit the next one.
//
// Destroying the worker waits for the job that runs and drops the rest, completions
// included: nothing runs after the owner is gone.
class CodecWorker {
public:
    enum class Mode { Thread, Inline, Manual };
    // A job returns its completion (or an empty function).
    using Job = std::function<std::function<void()>()>;

    explicit CodecWorker(runtime::IRuntime& runtime, Mode mode = Mode::Thread);
    ~CodecWorker();
    CodecWorker(const CodecWorker&) = delete;
    CodecWorker& operator=(const CodecWorker&) = delete;

    void submit(Job job);
    // Jobs queued or running.
    std::size_t backlog() const;
    // Waits until every submitted job has run (its completion may still wait for a frame);
    // Manual mode runs them.
    void waitIdle();
    // Runs the completions that are in now (the frame does this by itself).
    void deliver();
    // Manual mode: runs the queued jobs, and those they submit, on the calling thread.
    void runQueued();

private:
    void run();

    Mode mode_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    std::size_t running_ = 0;
    std::vector<std::function<void()>> done_;
    bool stopping_ = false;
    std::thread thread_;
    sigc::connection frame_;
};

}  // namespace qx::media
