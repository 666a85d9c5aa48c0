/*
 * Runs jobs either on the spot or one by one on a background thread, and posts what each returns
 * to the runtime; a job that returns an empty function posts nothing.
 */
#include "resources/FileWorker.h"

#include "platform/runtime/IRuntime.h"

namespace qx::resources {

void InlineFileWorker::run(Job job) {
    if (Done done = job()) {
        runtime_.post(std::move(done));
    }
}

// thread_ is the last member, so the queue, mutex and flag exist before loop() starts.
ThreadFileWorker::ThreadFileWorker(runtime::IRuntime& runtime)
    : runtime_(runtime), thread_([this] { loop(); }) {}

ThreadFileWorker::~ThreadFileWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void ThreadFileWorker::run(Job job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void ThreadFileWorker::loop() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) {
                return;
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // The mutex is free by now, so run() can queue more while a job works.
        if (Done done = job()) {
            runtime_.post(std::move(done));
        }
    }
}

}  // namespace qx::resources
