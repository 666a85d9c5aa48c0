/*
 * Passes work from the loop to a worker thread and back: submit() queues a job, run() or
 * runQueued() executes it, and deliver() calls the completions it left in done_. One mutex guards
 * the queues, the running count and the stop flag, but jobs and completions run with it released,
 * so they may call submit() themselves.
 */
#include "platform/media/CodecWorker.h"

namespace qx::media {

CodecWorker::CodecWorker(runtime::IRuntime& runtime, Mode mode) : mode_(mode) {
    frame_ = runtime.frame().connect([this](std::int64_t) { deliver(); });
    if (mode_ == Mode::Thread) {
        thread_ = std::thread([this] { run(); });
    }
}

CodecWorker::~CodecWorker() {
    // Disconnected first, so that no frame delivers completions while the worker is shut down.
    frame_.disconnect();
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void CodecWorker::submit(Job job) {
    if (mode_ == Mode::Inline) {
        auto completion = job();
        if (completion) {
            std::lock_guard lock(mutex_);
            done_.push_back(std::move(completion));
        }
        return;
    }
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    if (mode_ == Mode::Thread) {
        wake_.notify_one();
    }
}

std::size_t CodecWorker::backlog() const {
    std::lock_guard lock(mutex_);
    return jobs_.size() + running_;
}

void CodecWorker::waitIdle() {
    if (mode_ == Mode::Manual) {
        runQueued();
        return;
    }
    std::unique_lock lock(mutex_);
    // In Inline mode the queue is never filled, so this returns at once.
    idle_.wait(lock, [this] { return (jobs_.empty() && running_ == 0) || stopping_; });
}

void CodecWorker::runQueued() {
    for (;;) {
        Job job;
        {
            std::lock_guard lock(mutex_);
            if (jobs_.empty()) {
                return;
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        auto completion = job();
        if (completion) {
            std::lock_guard lock(mutex_);
            done_.push_back(std::move(completion));
        }
    }
}

void CodecWorker::deliver() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard lock(mutex_);
        // Completions added while these run go into the emptied done_ and wait for the next call.
        ready.swap(done_);
    }
    for (auto& completion : ready) {
        completion();
    }
}

void CodecWorker::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) {
            return;
        }
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // The job has left the queue but still counts, so backlog() and waitIdle() do not miss it.
        ++running_;
        lock.unlock();
        auto completion = job();
        lock.lock();
        --running_;
        // Stopping may have begun while the job ran unlocked; its completion is then dropped.
        if (completion && !stopping_) {
            done_.push_back(std::move(completion));
        }
        if (jobs_.empty() && running_ == 0) {
            idle_.notify_all();
        }
    }
}

}  // namespace qx::media
