#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace qx::runtime {
class IRuntime;
}

namespace qx::resources {

// Runs file work away from the loop. A job runs on the worker and returns the
// continuation that then runs on the loop; jobs run one at a time in the order given.
class IFileWorker {
public:
    using Done = std::function<void()>;
    using Job = std::function<Done()>;

    virtual ~IFileWorker() = default;
    virtual void run(Job job) = 0;
};

// Runs the job at once and posts its continuation: for tests on a ManualRuntime, whose
// post() is not safe from another thread.
class InlineFileWorker final : public IFileWorker {
public:
    explicit InlineFileWorker(runtime::IRuntime& runtime) : runtime_(runtime) {}
    void run(Job job) override;

private:
    runtime::IRuntime& runtime_;
};

// One background thread. Needs a runtime whose post() may be called from any thread
// (the Qt runtime). Jobs still queued when it goes are dropped; the running one finishes.
class ThreadFileWorker final : public IFileWorker {
public:
    explicit ThreadFileWorker(runtime::IRuntime& runtime);
    ~ThreadFileWorker() override;
    ThreadFileWorker(const ThreadFileWorker&) = delete;
    ThreadFileWorker& operator=(const ThreadFileWorker&) = delete;

    void run(Job job) override;

private:
    void loop();

    runtime::IRuntime& runtime_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace qx::resources
